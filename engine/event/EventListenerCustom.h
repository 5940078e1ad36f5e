#pragma once

#include <functional>
#include <string>

#include "engine/event/EventCustom.h"
#include "engine/event/EventListener.h"

namespace engine {

// Listens to custom events of one name.
class EventListenerCustom : public EventListener {
public:
    // The callback given each matching event.
    using Callback = std::function<void(EventCustom*)>;

    // A new, autoreleased listener for events named `eventName`.
    static EventListenerCustom* create(const std::string& eventName, Callback callback);

    // The event name listened to.
    const std::string& getEventName() const { return m_eventName; }
    // Calls the callback with `event`.
    void invoke(EventCustom* event) const;

private:
    EventListenerCustom(const std::string& eventName, Callback callback);
    std::string m_eventName;
    Callback m_callback;
};

}  // namespace engine
