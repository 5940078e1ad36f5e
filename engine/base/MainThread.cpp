#include "engine/base/MainThread.h"

#include <atomic>
#include <thread>

namespace engine {

namespace {

// Atomic: any thread may ask while the first use of the director fixes it.
std::atomic<std::thread::id>& mainThreadId() {
    static std::atomic<std::thread::id> id{std::thread::id()};
    return id;
}

}  // namespace

void MainThread::fix() {
    std::thread::id none;
    mainThreadId().compare_exchange_strong(none, std::this_thread::get_id());
}

bool MainThread::isCurrent() {
    std::thread::id fixed = mainThreadId().load();
    return fixed == std::thread::id() || fixed == std::this_thread::get_id();
}

}  // namespace engine
