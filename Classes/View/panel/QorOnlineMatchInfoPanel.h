#pragma once

#include "Classes/View/panel/USERINFO.h"
#include "engine/scene/Layer.h"

namespace engine {
class EventListenerTouchOneByOne;
class Label;
}  // namespace engine

// A player's card at the table: id, nickname, score, record, win rate, break rate and rank
// title. It is not modal: any touch that begins while it is shown posts
// "EVENT_CLICK_ONLINE_MATCH_PANEL_UNDISPLAY" and still reaches what lies beneath.
class QorOnlineMatchInfoPanel : public engine::Layer {
public:
    // A new, autoreleased card, low on the screen for the player (`who` other than 0) and high
    // for the player at the other seat (0); null when its layout cannot be used.
    static QorOnlineMatchInfoPanel* create(int who);

    void onEnter() override;
    void onExit() override;

    bool InitLayer(int who);
    // Shows the seven lines of `info`.
    void updatePanelLabel(USERINFO info);

    static const int LINE_COUNT = 7;

    QorOnlineMatchInfoPanel();

private:
    bool initPanel(int who);

    engine::Node* m_pPanel;
    int m_nWho;
    engine::Label* m_pLabels[LINE_COUNT];
    engine::Node* m_pLabelSlots[LINE_COUNT];
    engine::EventListenerTouchOneByOne* m_pTouchListener;
};
