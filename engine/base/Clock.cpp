/*
 * Reads the system clocks, or an installed source in their place, through one process-wide
 * pointer.
 */
#include "engine/base/Clock.h"

#include <atomic>
#include <chrono>

namespace engine {
namespace {

std::atomic<ClockSource*>& installedSource() {
    // Atomic, so a source can be swapped while another thread reads the time; the source must
    // outlive its use.
    static std::atomic<ClockSource*> source{nullptr};
    return source;
}

}  // namespace

int64_t Clock::wallMicros() {
    // Loaded once, so the null check and the call use the same pointer.
    if (ClockSource* source = installedSource().load()) {
        return source->wallMicros();
    }
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t Clock::monotonicMicros() {
    if (ClockSource* source = installedSource().load()) {
        return source->monotonicMicros();
    }
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

std::tm Clock::localTime(std::time_t seconds) {
    std::tm result{};
    // Fills the caller's own struct, where localtime would use shared storage.
    localtime_r(&seconds, &result);
    return result;
}

void Clock::setSource(ClockSource* source) {
    installedSource().store(source);
}

}  // namespace engine
