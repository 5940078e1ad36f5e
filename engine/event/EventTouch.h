#pragma once

#include "engine/event/Event.h"
#include "engine/event/Touch.h"

namespace engine {

// The event passed with each touch phase.
class EventTouch : public Event {
public:
    // A `phase` event of `touch`.
    EventTouch(TouchPhase phase, Touch* touch)
        : Event(Type::TOUCH), m_phase(phase), m_touch(touch) {}

    // The phase.
    TouchPhase getPhase() const { return m_phase; }
    // The touch.
    Touch* getTouch() const { return m_touch; }

private:
    TouchPhase m_phase;
    Touch* m_touch;
};

}  // namespace engine
