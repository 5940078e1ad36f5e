#pragma once

#include <cstdint>

#include "engine/scene/actions/ActionInterval.h"

namespace engine {

// Changes the target's opacity from its current value to a given one.
class FadeTo : public ActionInterval {
public:
    // A new, autoreleased fade to `opacity` over `duration` seconds.
    static FadeTo* create(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;

protected:
    FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), m_end(opacity) {}
    void update(float fraction) override;

private:
    uint8_t m_start = 255;
    uint8_t m_end;
};

}  // namespace engine
