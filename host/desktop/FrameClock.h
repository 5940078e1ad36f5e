#pragma once

#include <cstdint>

#include "engine/base/Clock.h"

// Game time for a screenshot run, where frames run as fast as they can: both readings start
// at the system's and move only by the frame time, so timers and clock reads of the game agree.
class FrameClock : public engine::ClockSource {
public:
    // Starts at the system clock's readings and installs itself as the clock's source.
    FrameClock();
    // Restores the system clock.
    ~FrameClock() override;
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;

    int64_t wallMicros() override { return m_wall; }
    int64_t monotonicMicros() override { return m_monotonic; }
    // Moves both readings by `seconds`.
    void advance(double seconds);

private:
    int64_t m_wall;
    int64_t m_monotonic;
};
