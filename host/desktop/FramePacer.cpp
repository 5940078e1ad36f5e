#include "FramePacer.h"

#include <algorithm>
#include <cmath>

namespace {

// Slack for the rounding of sums of frame times (a timer due in 0.2 s at 1/60 s a frame is due
// in exactly 12 frames, not 13).
constexpr double kFrameSlack = 1e-6;

}  // namespace

void FramePacer::restart(int64_t nowMicros, double intervalSeconds) {
    m_origin = nowMicros;
    m_taken = 0;
    m_interval = intervalSeconds > 0 ? intervalSeconds : 1.0 / 60;
}

int64_t FramePacer::dueMicros(long ahead) const {
    return m_origin + std::llround(static_cast<double>(m_taken + ahead) * m_interval * 1e6);
}

long FramePacer::takeDueFrames(int64_t nowMicros) {
    long maxFrames = std::max(1L, std::lround(1.0 / m_interval));
    long due = 0;
    while (due <= maxFrames && dueMicros(due + 1) <= nowMicros) {
        ++due;
    }
    if (due > maxFrames) {
        restart(nowMicros, m_interval);
        return maxFrames;
    }
    m_taken += due;
    return due;
}

long FramePacer::framesFor(double seconds) const {
    if (!(seconds > 0)) {
        return 1;
    }
    double frames = std::ceil(seconds / m_interval - kFrameSlack);
    return frames < 1 ? 1 : (frames > 1e9 ? 1000000000L : static_cast<long>(frames));
}
