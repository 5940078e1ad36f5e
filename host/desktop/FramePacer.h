#pragma once

#include <cstdint>

// Paces the game's frames by a monotonic clock: frame k after a start is due k frame intervals
// after it, so game time keeps the clock's pace however rarely the host wakes to run frames.
// Times are in microseconds.
class FramePacer {
public:
    // Starts counting at `nowMicros` with frames of `intervalSeconds` (above 0).
    void restart(int64_t nowMicros, double intervalSeconds);
    // The frame interval in seconds.
    double interval() const { return m_interval; }
    // The frames due by `nowMicros` that were not taken yet, now counted as taken. When more
    // are due than a second holds (the process was stopped or starved), a second's worth is
    // taken and pacing starts afresh from `nowMicros`: that time is lost, not rushed.
    long takeDueFrames(int64_t nowMicros);
    // When the frame `ahead` frames after the last one taken is due (`ahead` at least 1).
    int64_t dueMicros(long ahead) const;
    // How many frames from now a frame must run for `seconds` of game time to have passed:
    // at least 1. A timer due in `seconds` fires in that frame.
    long framesFor(double seconds) const;

private:
    int64_t m_origin = 0;
    long m_taken = 0;
    double m_interval = 1.0 / 60;
};
