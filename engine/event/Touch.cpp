/*
 * Tracks a touch's start, previous and current points.
 */
#include "engine/event/Touch.h"

namespace engine {

void Touch::begin(int id, const Vec2& location) {
    m_id = id;
    m_start = location;
    m_previous = location;
    m_location = location;
}

void Touch::moveTo(const Vec2& location) {
    // Saved before the overwrite: from (2, 3) to (5, 7), getDelta gives (3, 4).
    m_previous = m_location;
    m_location = location;
}

}  // namespace engine
