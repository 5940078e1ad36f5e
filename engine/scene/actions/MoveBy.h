#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/actions/ActionInterval.h"

namespace engine {

// Moves the target in a straight line by an offset.
class MoveBy : public ActionInterval {
public:
    // A new, autoreleased move by `delta` over `duration` seconds.
    static MoveBy* create(float duration, const Vec2& delta);

    void startWithTarget(Node* target) override;

protected:
    MoveBy(float duration, const Vec2& delta) : ActionInterval(duration), m_delta(delta) {}
    void update(float fraction) override;

private:
    Vec2 m_start;
    Vec2 m_delta;
};

}  // namespace engine
