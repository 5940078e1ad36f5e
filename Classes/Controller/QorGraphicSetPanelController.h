#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/event/EventListenerSet.h"

namespace engine {
class EventCustom;
}  // namespace engine

class QorGraphicSetPanel;

// Posted when the graphics page closes: user data 1 after "确定", 0 after "取消".
const char* const EVENT_CLICK_GRAPHICSET_CONFIRM = "EVENT_CLICK_GRAPHICSET_CONFIRM";

// Drives the graphics page: option presses only cycle pending choices here; "确定" writes them to
// the settings store and asks the scene to save them, "取消" drops them. The page is shown on the
// pop-up z-order layer for as long as the controller lives; its opener destroys and frees it on
// "EVENT_CLICK_GRAPHICSET_CONFIRM". Main thread only.
class QorGraphicSetPanelController : public engine::Ref {
public:
    // A new controller with its page shown; the caller owns it.
    static QorGraphicSetPanelController* create();

    ~QorGraphicSetPanelController() override;

    // Makes the page with the store's current values and puts it on the pop-up layer.
    void createPanel();
    void addEventListener();
    void removeEventListener();
    // Removes the listener and the page; harmless when done already.
    void destroy();
    void destroyPanel();
    // Writes the pending choices to the store, then asks the scene to save the settings.
    void saveData();

private:
    QorGraphicSetPanelController();
    // Acts on a press of page button `index`.
    void onGraphicSet(engine::EventCustom* event);
    // Shows the new choice of `row` on the page, when there is one.
    void showChoice(int row, int index);

    engine::EventListenerSet m_listeners;
    engine::EventListenerCustom* m_pGraphicSetListener = nullptr;
    engine::RefPtr<QorGraphicSetPanel> m_pGraphicSetPanel;  // while shown
    int m_nFlushRate = 0;
    int m_nAnimate = 0;  // 0 animation on, 1 off
    int m_nShowScale = 0;
};
