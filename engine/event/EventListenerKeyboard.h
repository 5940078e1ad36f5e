#pragma once

#include <functional>

#include "engine/event/Event.h"
#include "engine/event/EventListener.h"
#include "engine/event/KeyCode.h"

namespace engine {

// Listens to keys.
class EventListenerKeyboard : public EventListener {
public:
    // Told when a key goes down.
    std::function<void(KeyCode, Event*)> onKeyPressed;
    // Told when a key comes up.
    std::function<void(KeyCode, Event*)> onKeyReleased;

    // A new, autoreleased listener without callbacks.
    static EventListenerKeyboard* create();

private:
    EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}
};

}  // namespace engine
