/*
 * Collects tasks under a mutex and runs them in batches, with the lock held only to move data,
 * never while a task or the wake-up runs. Either may therefore post again without a deadlock.
 */
#include "engine/base/MainThreadQueue.h"

#include <utility>

namespace engine {

MainThreadQueue& MainThreadQueue::instance() {
    static MainThreadQueue* queue = new MainThreadQueue();
    return *queue;
}

void MainThreadQueue::post(std::function<void()> task) {
    std::function<void()> wakeUp;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_tasks.push_back(std::move(task));
        // Copied under the lock, because setWakeUp may replace it from another thread during the
        // call.
        wakeUp = m_wakeUp;
    }
    if (wakeUp) {
        wakeUp();
    }
}

void MainThreadQueue::setWakeUp(std::function<void()> wakeUp) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_wakeUp = std::move(wakeUp);
}

void MainThreadQueue::drain() {
    std::vector<std::function<void()>> running;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Leaves m_tasks empty, so a task that posts cannot grow the vector being walked.
        running.swap(m_tasks);
    }
    for (auto& task : running) {
        task();
    }
}

void MainThreadQueue::discardPending() {
    // Freed outside the lock: a task's captures may post again when they go.
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        dropped.swap(m_tasks);
    }
}

size_t MainThreadQueue::pending() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_tasks.size();
}

}  // namespace engine
