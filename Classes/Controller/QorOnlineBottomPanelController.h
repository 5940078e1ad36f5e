#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/event/EventListenerSet.h"

class QorOnlineBottomPanel;

// Shows the hall's bottom bar on the pop-up layer, its scaled design page on the window's lower
// left corner, and turns the bar's presses into "EVENT_CLICK_ONLINE_BOTTOMMENU_USER_BUTTON",
// "..._DETAILS_BUTTON" and "..._EXIT_BUTTON" for the hall.
class QorOnlineBottomPanelController : public engine::Ref {
public:
    // A new controller (not autoreleased; the caller owns it) with its bar shown and its
    // listener registered.
    static QorOnlineBottomPanelController* create();

    void createOnlineBottomLayer();
    void addEventListener();
    void removeEventListener();
    // Removes the listener and the bar; the controller stays inert afterwards.
    void destroy();
    void destroyOnlineBottomLayer();
    // Rewrites the bar's lines from these values (the rank title follows the score).
    void setLabelText(const std::string& nick, const std::string& stateText, int score,
                      int winRate);

private:
    QorOnlineBottomPanelController();

    engine::EventListenerSet m_listeners;
    engine::EventListenerCustom* m_pListener;
    QorOnlineBottomPanel* m_pBottomPanel;
};
