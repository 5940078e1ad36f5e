#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// The phases of a touch, in the order they come.
enum class TouchPhase { BEGAN, MOVED, ENDED, CANCELLED };

// The one touch in progress, in world (window) points.
class Touch {
public:
    // Starts a touch `id` at `location`.
    void begin(int id, const Vec2& location);
    // Moves the touch to `location`.
    void moveTo(const Vec2& location);

    // Where the touch is now.
    const Vec2& getLocation() const { return m_location; }
    // Where the touch was before its last move.
    const Vec2& getPreviousLocation() const { return m_previous; }
    // Where the touch began.
    const Vec2& getStartLocation() const { return m_start; }
    // The movement of the last move.
    Vec2 getDelta() const { return m_location - m_previous; }
    // The touch's id; each touch gets a new one.
    int getId() const { return m_id; }

private:
    int m_id = 0;
    Vec2 m_start;
    Vec2 m_previous;
    Vec2 m_location;
};

}  // namespace engine
