#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/actions/ActionInterval.h"

namespace engine {

// Moves the target in a straight line to a position.
class MoveTo : public ActionInterval {
public:
    // A new, autoreleased move to `position` over `duration` seconds.
    static MoveTo* create(float duration, const Vec2& position);

    void startWithTarget(Node* target) override;

protected:
    MoveTo(float duration, const Vec2& position) : ActionInterval(duration), m_end(position) {}
    void update(float fraction) override;

private:
    Vec2 m_start;
    Vec2 m_end;
};

}  // namespace engine
