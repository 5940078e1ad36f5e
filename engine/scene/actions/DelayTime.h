#pragma once

#include "engine/scene/actions/ActionInterval.h"

namespace engine {

// Waits; a step of a sequence that does nothing for its duration.
class DelayTime : public ActionInterval {
public:
    // A new, autoreleased wait of `duration` seconds.
    static DelayTime* create(float duration);

protected:
    explicit DelayTime(float duration) : ActionInterval(duration) {}
    void update(float) override {}
};

}  // namespace engine
