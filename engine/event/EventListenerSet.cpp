#include "engine/event/EventListenerSet.h"

#include <utility>

#include "engine/base/MainThread.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

EventListenerSet::~EventListenerSet() {
    removeAll(false);
}

EventListenerCustom* EventListenerSet::add(const std::string& eventName,
                                           EventListenerCustom::Callback callback) {
    ENGINE_ASSERT_MAIN_THREAD();
    EventListenerCustom* listener =
        Director::instance().getEventDispatcher().addCustomEventListener(eventName,
                                                                         std::move(callback));
    // Held apart from the dispatcher, so that a listener someone else removed is never taken
    // for another one made later at the same address.
    m_held.push_back(Held{RefPtr<EventListenerCustom>(listener), nullptr});
    return listener;
}

void EventListenerSet::add(EventListenerCustom** handle, const std::string& eventName,
                           EventListenerCustom::Callback callback) {
    EventListenerCustom* listener = add(eventName, std::move(callback));
    m_held.back().handle = handle;
    *handle = listener;
}

void EventListenerSet::clear() {
    removeAll(true);
}

void EventListenerSet::removeAll(bool resetHandles) {
    if (m_held.empty()) {
        return;
    }
    ENGINE_ASSERT_MAIN_THREAD();
    // Taken out first: releasing a listener ends its callback's captures, which may reach this
    // set again.
    std::vector<Held> held;
    held.swap(m_held);
    EventDispatcher& dispatcher = Director::instance().getEventDispatcher();
    for (const Held& entry : held) {
        dispatcher.removeEventListener(entry.listener.get());
        if (resetHandles && entry.handle != nullptr) {
            *entry.handle = nullptr;
        }
    }
}

}  // namespace engine
