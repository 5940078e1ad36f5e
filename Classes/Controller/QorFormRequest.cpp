/*
 * Supplies the shared steps of the account forms: reacting to the two buttons, reporting a
 * time-out, finishing a reply and showing toasts. It keeps no state; the caller passes in the
 * ticket and whether its form is shown.
 */
#include "Classes/Controller/QorFormRequest.h"

#include <cstdint>
#include <utility>

#include "Classes/Controller/QorTipPanelController.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace {

const float kToastSeconds = 1.0f;

}  // namespace

engine::EventListenerCustom::Callback QorFormRequest::buttonHandler(const char* backEvent,
                                                                    std::function<void()> confirm) {
    // The callback owns `confirm` but stores `backEvent` as a bare pointer, so that text must
    // outlive the listener, as a literal does.
    return [backEvent, confirm = std::move(confirm)](engine::EventCustom* event) {
        // The press number is the pointer value itself; null user data counts as press 0 and
        // confirms.
        switch (reinterpret_cast<intptr_t>(event->getUserData())) {
            case 0:
                confirm();
                break;
            case 1:
                engine::Director::instance().getEventDispatcher().dispatchCustomEvent(backEvent);
                break;
            default:
                break;
        }
    };
}

void QorFormRequest::timedOut(QorLoadingPanelController::Ticket ticket) {
    toast("请检查网络后重试");
    QorLoadingPanelController::getInstance()->clear(ticket);
}

void QorFormRequest::confirm(bool formShown, const char* confirmEvent) {
    if (formShown) {
        engine::Director::instance().getEventDispatcher().dispatchCustomEvent(confirmEvent);
    }
}

void QorFormRequest::toast(const std::string& text) {
    QorTipPanelController::getInstance()->showBlackPanel(text, kToastSeconds);
}
