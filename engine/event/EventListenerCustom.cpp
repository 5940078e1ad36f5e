/*
 * Builds custom-event listeners and runs their callback. What create returns is autoreleased, so
 * something must retain it, as registering does, before the pool drains.
 */
#include "engine/event/EventListenerCustom.h"

namespace engine {

EventListenerCustom* EventListenerCustom::create(const std::string& eventName, Callback callback) {
    auto* listener = new EventListenerCustom(eventName, std::move(callback));
    listener->autorelease();
    return listener;
}

EventListenerCustom::EventListenerCustom(const std::string& eventName, Callback callback)
    : EventListener(Type::CUSTOM), m_eventName(eventName), m_callback(std::move(callback)) {}

// An empty callback is skipped, since calling an empty std::function throws.
void EventListenerCustom::invoke(EventCustom* event) const {
    if (m_callback) {
        m_callback(event);
    }
}

}  // namespace engine
