#pragma once

#include <signal.h>

#include <atomic>
#include <thread>

// Turns SIGINT, SIGTERM and SIGHUP into a request to close that the main thread handles like a
// closed window. The signals are blocked in the thread that makes this object and so in every
// thread started after it; one watcher thread takes them with sigwait (no signal handler runs),
// notes the request and pushes an SDL_QUIT event, which wakes a host waiting for events.
// Make it first thing in the process, before any other thread starts.
class QuitSignals {
public:
    QuitSignals();
    // Stops the watcher and unblocks the signals in the calling thread.
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // Whether one of the signals arrived.
    bool received() const { return m_received.load(); }

private:
    void watch();

    sigset_t m_signals;
    sigset_t m_previous;
    std::atomic<bool> m_received{false};
    std::atomic<bool> m_stopping{false};
    std::thread m_watcher;
};
