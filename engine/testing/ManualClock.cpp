/*
 * Serves as the engine's clock source from construction to destruction. Advancing moves both
 * readings by the same amount, so only setWallMicros() changes the gap between them.
 */
#include "engine/testing/ManualClock.h"

#include <cmath>

namespace engine::testing {

ManualClock::ManualClock(int64_t wallMicros) : m_wall(wallMicros) {
    Clock::setSource(this);
}

ManualClock::~ManualClock() {
    Clock::setSource(nullptr);
}

void ManualClock::advanceMicros(int64_t micros) {
    m_wall += micros;
    m_monotonic += micros;
}

void ManualClock::advanceSeconds(double seconds) {
    advanceMicros(static_cast<int64_t>(std::llround(seconds * 1e6)));
}

}  // namespace engine::testing
