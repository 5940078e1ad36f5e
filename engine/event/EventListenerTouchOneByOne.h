#pragma once

#include <functional>

#include "engine/event/Event.h"
#include "engine/event/EventListener.h"
#include "engine/event/Touch.h"

namespace engine {

// Listens to the one touch in progress. onTouchBegan claims the touch by returning true; only
// claimers receive its moved, ended and cancelled phases. A swallowing claim keeps the touch
// from the listeners below.
class EventListenerTouchOneByOne : public EventListener {
public:
    // Asked when a touch begins; true claims it.
    std::function<bool(Touch*, Event*)> onTouchBegan;
    // Told of a claimed touch's moves.
    std::function<void(Touch*, Event*)> onTouchMoved;
    // Told when a claimed touch ends.
    std::function<void(Touch*, Event*)> onTouchEnded;
    // Told when a claimed touch is cancelled.
    std::function<void(Touch*, Event*)> onTouchCancelled;

    // A new, autoreleased listener without callbacks, not swallowing.
    static EventListenerTouchOneByOne* create();

    // Makes claims keep the touch from the listeners below.
    void setSwallowTouches(bool swallow) { m_swallow = swallow; }
    // Whether claims keep the touch from the listeners below.
    bool isSwallowTouches() const { return m_swallow; }

private:
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}
    bool m_swallow = false;
};

}  // namespace engine
