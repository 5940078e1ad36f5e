#pragma once

#include "Classes/Controller/QorLoadingPanelController.h"
#include "engine/base/Ref.h"
#include "engine/event/EventListenerSet.h"

namespace engine {
class EventCustom;
}  // namespace engine

class QorLoginPanel;

// Drives the login form on the pop-up layer: checks the typed account before it logs in, logs
// in as the guest, keeps the automatic-login choice until a login is sent, and turns the login
// reply into "EVENT_CLICK_ONLINE_LOGIN_SUCCESS" or an error. Register and back are passed on to
// the scene as "EVENT_CLICK_ONLINE_LOGIN_REGISTER" and "EVENT_CLICK_ONLINE_LOGIN_CANCEL".
class QorLoginPanelController : public engine::Ref {
public:
    // A new controller (not autoreleased; the caller owns it) with its form shown.
    static QorLoginPanelController* create();

    void createLoginLayer();
    void destroyLoginLayer();
    void addEventListener();
    void removeEventListener();
    // Removes the listeners and the form. A pending time-out still holds the controller.
    void destroy();

    // Checks the name and password in order; the first failure is shown and nothing is sent.
    void onLoginClick();
    // Shows the overlay, stores the automatic-login choice and sends the login.
    void sendLoginMsg(bool isGuest);
    void onGuestLoginClick();
    void onAutoLogin();
    void onLoadingTimeOut();

private:
    QorLoginPanelController();
    void onButton(engine::EventCustom* event);
    void onNetLogin(engine::EventCustom* event);

    engine::EventListenerSet m_listeners;
    engine::EventListenerCustom* m_pButtonListener = nullptr;
    engine::EventListenerCustom* m_pNetLoginListener = nullptr;
    QorLoginPanel* m_pLoginPanel = nullptr;
    bool m_bAutoLogin = false;
    // The overlay of the login out, which only its own reply or time-out takes down.
    QorLoadingPanelController::Ticket m_nLoadingTicket = 0;
};
