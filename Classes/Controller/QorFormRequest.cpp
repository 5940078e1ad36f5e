#include "Classes/Controller/QorFormRequest.h"

#include <cstdint>
#include <utility>

#include "Classes/Controller/QorTipPanelController.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/scene/Director.h"

namespace {

const float kToastSeconds = 1.0f;

engine::EventDispatcher& dispatcher() {
    return engine::Director::instance().getEventDispatcher();
}

}  // namespace

engine::EventListenerCustom* QorFormRequest::listen(const char* buttonEvent, const char* backEvent,
                                                    std::function<void()> confirm) {
    engine::EventListenerCustom* listener = engine::EventListenerCustom::create(
        buttonEvent, [backEvent, confirm = std::move(confirm)](engine::EventCustom* event) {
            switch (reinterpret_cast<intptr_t>(event->getUserData())) {
                case 0:
                    confirm();
                    break;
                case 1:
                    dispatcher().dispatchCustomEvent(backEvent);
                    break;
                default:
                    break;
            }
        });
    dispatcher().addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void QorFormRequest::unlisten(engine::EventListenerCustom*& slot) {
    if (slot != nullptr) {
        dispatcher().removeEventListener(slot);
        slot = nullptr;
    }
}

void QorFormRequest::timedOut(QorLoadingPanelController::Ticket ticket) {
    toast("请检查网络后重试");
    QorLoadingPanelController::getInstance()->clear(ticket);
}

void QorFormRequest::confirm(bool formShown, const char* confirmEvent) {
    if (formShown) {
        dispatcher().dispatchCustomEvent(confirmEvent);
    }
}

void QorFormRequest::toast(const std::string& text) {
    QorTipPanelController::getInstance()->showBlackPanel(text, kToastSeconds);
}
