#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work handed to the main thread from any thread; the director drains it once per frame.
class MainThreadQueue {
public:
    // The one queue of the process.
    static MainThreadQueue& instance();

    // Queues `task` to run on the main thread at the next drain, then calls the wake-up. Safe
    // from any thread.
    void post(std::function<void()> task);
    // Sets what a post calls, on the posting thread, so that a host waiting for input learns
    // that work is queued; empty for nothing. Safe from any thread.
    void setWakeUp(std::function<void()> wakeUp);
    // Runs every task queued before the call, in order; tasks they queue wait for the next drain.
    void drain();
    // Number of tasks waiting.
    size_t pending() const;
    // Drops every task waiting, unrun.
    void discardPending();

private:
    MainThreadQueue() = default;
    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_tasks;
    std::function<void()> m_wakeUp;
};

}  // namespace engine
