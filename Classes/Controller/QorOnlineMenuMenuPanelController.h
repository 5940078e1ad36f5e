#pragma once

#include "engine/base/Ref.h"
#include "engine/event/EventListenerSet.h"

namespace engine {
class EventCustom;
}  // namespace engine

class QorOnlineMenuMenuPanel;

// Shows the in-game menu on the pop-up layer and answers its choices: take back, give up and
// draw ask for confirmation (answered as "EVENT_CLICK_ONLINE_MENU_REGRET", "_GIVEUP" and
// "_DRAW" + "_TIPPANEL_CONFIRM"), settings and close post "EVENT_CLICK_ONLINE_MENU_FUNCTION_SET"
// and "EVENT_CLICK_ONLINE_MENU_CLOSE". The table scene closes the menu.
class QorOnlineMenuMenuPanelController : public engine::Ref {
public:
    // A new controller (not autoreleased; the caller owns it) with its menu shown.
    static QorOnlineMenuMenuPanelController* create();

    void createOnlineMenuMenuPanel();
    void addEventListener();
    void removeEventListener();
    // Stops listening and takes the menu off its layer; the controller is not used again.
    void destroy();
    void destroyOnlineMenuMenuPanel();

private:
    QorOnlineMenuMenuPanelController();
    void onMenuChoice(engine::EventCustom* event);

    engine::EventListenerSet m_listeners;
    engine::EventListenerCustom* m_pListener;
    QorOnlineMenuMenuPanel* m_pMenuPanel;
};
