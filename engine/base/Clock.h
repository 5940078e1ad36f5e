#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

// Where the clock's readings come from; tests install their own.
class ClockSource {
public:
    virtual ~ClockSource() = default;
    // Microseconds since the Unix epoch.
    virtual int64_t wallMicros() = 0;
    // Microseconds on a clock that never goes back.
    virtual int64_t monotonicMicros() = 0;
};

// Every wall-clock and monotonic reading of the engine and the game goes through here.
class Clock {
public:
    // Microseconds since the Unix epoch.
    static int64_t wallMicros();
    // Milliseconds since the Unix epoch.
    static int64_t wallMillis() { return wallMicros() / 1000; }
    // Whole seconds since the Unix epoch, as time() gives them.
    static std::time_t wallSeconds() { return static_cast<std::time_t>(wallMicros() / 1000000); }
    // The local calendar time of `seconds` since the epoch.
    static std::tm localTime(std::time_t seconds);
    // Microseconds on a clock that never goes back.
    static int64_t monotonicMicros();
    // Replaces the system clock with `source` (not owned); null restores the system clock.
    static void setSource(ClockSource* source);
};

}  // namespace engine
