#pragma once

#include <cstdint>

#include "engine/base/Clock.h"

namespace engine::testing {

// A clock that moves only when told; installs itself for its lifetime.
class ManualClock : public ClockSource {
public:
    // Starts at `wallMicros` past the epoch and installs itself as the clock's source.
    explicit ManualClock(int64_t wallMicros = 1'700'000'000'000'000);
    ~ManualClock() override;

    int64_t wallMicros() override { return m_wall; }
    int64_t monotonicMicros() override { return m_monotonic; }

    // Moves both readings forward.
    void advanceMicros(int64_t micros);
    // Moves both readings forward by `seconds`.
    void advanceSeconds(double seconds);
    // Sets the wall reading alone (it may go back); the monotonic one stays.
    void setWallMicros(int64_t micros) { m_wall = micros; }

private:
    int64_t m_wall;
    int64_t m_monotonic = 1'000'000;
};

}  // namespace engine::testing
