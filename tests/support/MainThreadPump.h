#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/base/MainThreadQueue.h"

namespace qor::testing {

// Runs the main thread's queued work (HTTP replies) without moving the clock until `done`
// holds or two seconds of real time pass; whether `done` came to hold.
inline bool pumpUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < deadline) {
        engine::MainThreadQueue::instance().drain();
        if (done()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

}  // namespace qor::testing
