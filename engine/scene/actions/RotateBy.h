#pragma once

#include "engine/scene/actions/ActionInterval.h"

namespace engine {

// Turns the target by an angle in degrees, clockwise; a duration of 0 turns it at once.
class RotateBy : public ActionInterval {
public:
    // A new, autoreleased turn by `degrees` over `duration` seconds.
    static RotateBy* create(float duration, float degrees);

    void startWithTarget(Node* target) override;

protected:
    RotateBy(float duration, float degrees) : ActionInterval(duration), m_angle(degrees) {}
    void update(float fraction) override;

private:
    float m_start = 0;
    float m_angle;
};

}  // namespace engine
