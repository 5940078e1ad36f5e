#pragma once

#include "Classes/Controller/QorLoadingPanelController.h"
#include "engine/base/Ref.h"
#include "engine/event/EventListenerSet.h"

namespace engine {
class EventCustom;
}  // namespace engine

class QorRegisterPanel;

// Drives the register form on the pop-up layer: checks the four fields in order before it
// registers, and reports the server's answer. Back, and a registration that succeeded, ask the
// scene for the login form with "EVENT_CLICK_ONLINE_REGISTER_CANCEL".
class QorRegisterPanelController : public engine::Ref {
public:
    // A new controller (not autoreleased; the caller owns it) with its form shown.
    static QorRegisterPanelController* create();

    void createLoginLayer();
    void destroyLoginLayer();
    void addEventListener();
    void removeEventListener();
    // Removes the listeners and the form. A pending time-out still holds the controller.
    void destroy();

    // Checks the fields in order; the first failure is shown and nothing is sent.
    void onRegisterClick();
    // Shows the overlay with its time-out and sends the registration.
    void sendRegisterMsg();
    void onLoadingTimeOut();

private:
    QorRegisterPanelController();
    void onButton(engine::EventCustom* event);
    // Fails the press: `text` as a toast, `field` (and `secondField` when not negative) red.
    void reject(const char* text, int field, int secondField = -1);
    static void onNetRegister(engine::EventCustom* event);

    engine::EventListenerSet m_listeners;
    engine::EventListenerCustom* m_pButtonListener = nullptr;
    engine::EventListenerCustom* m_pNetRegisterListener = nullptr;
    QorRegisterPanel* m_pRegisterPanel = nullptr;
    // The overlay of the registration out; its time-out takes down only that overlay.
    QorLoadingPanelController::Ticket m_nLoadingTicket = 0;
};
