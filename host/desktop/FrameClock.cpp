/*
 * Drives the engine's clock from two counters that move only in advance().
 */
#include "FrameClock.h"

#include <cmath>

FrameClock::FrameClock()
    : m_wall(engine::Clock::wallMicros()), m_monotonic(engine::Clock::monotonicMicros()) {
    engine::Clock::setSource(this);
}

FrameClock::~FrameClock() {
    engine::Clock::setSource(nullptr);
}

void FrameClock::advance(double seconds) {
    // Rounded to whole microseconds: 1/60 s adds 16667.
    auto micros = static_cast<int64_t>(std::llround(seconds * 1e6));
    m_wall += micros;
    m_monotonic += micros;
}
