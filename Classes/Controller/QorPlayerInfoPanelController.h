#pragma once

#include "engine/base/Ref.h"
#include "engine/event/EventListenerSet.h"

class QorPlayerInfoPanel;

// Shows the account page on the pop-up layer and turns its presses into
// "EVENT_CLICK_PLAYERINFO_MODIFY_PWD", "..._LOGOUT" and "..._BACK"; the hall closes the page.
class QorPlayerInfoPanelController : public engine::Ref {
public:
    // A new controller (not autoreleased; the caller owns it) with its page shown and its
    // listener registered.
    static QorPlayerInfoPanelController* create();

    ~QorPlayerInfoPanelController() override;

    void createPlayerInfoPanel();
    void addEventListener();
    void removeEventListener();
    // Removes the listener and the page; the controller stays inert afterwards.
    void destroy();
    void destroyPlayerInfoPanel();

private:
    QorPlayerInfoPanelController();

    engine::EventListenerSet m_listeners;
    engine::EventListenerCustom* m_pListener;
    QorPlayerInfoPanel* m_pPlayerInfoPanel;
};
