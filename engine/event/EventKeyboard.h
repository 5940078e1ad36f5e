#pragma once

#include "engine/event/Event.h"
#include "engine/event/KeyCode.h"

namespace engine {

// The event passed with a key press or release.
class EventKeyboard : public Event {
public:
    // An event for `code`, pressed or released.
    EventKeyboard(KeyCode code, bool pressed)
        : Event(Type::KEYBOARD), m_code(code), m_pressed(pressed) {}

    // The key.
    KeyCode getKeyCode() const { return m_code; }
    // Whether the key went down (false: released).
    bool isPressed() const { return m_pressed; }

private:
    KeyCode m_code;
    bool m_pressed;
};

}  // namespace engine
