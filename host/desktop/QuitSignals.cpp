#include "QuitSignals.h"

#include <SDL.h>
#include <pthread.h>

QuitSignals::QuitSignals() {
    sigemptyset(&m_signals);
    sigaddset(&m_signals, SIGINT);
    sigaddset(&m_signals, SIGTERM);
    sigaddset(&m_signals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &m_signals, &m_previous);
    m_watcher = std::thread([this] { watch(); });
}

QuitSignals::~QuitSignals() {
    m_stopping = true;
    // A signal aimed at the watcher itself ends its wait.
    pthread_kill(m_watcher.native_handle(), SIGTERM);
    m_watcher.join();
    pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
}

void QuitSignals::watch() {
    while (true) {
        int signal = 0;
        if (sigwait(&m_signals, &signal) != 0 || m_stopping) {
            return;
        }
        m_received = true;
        // Only wakes the host's wait; the host reads received() to learn why. Before SDL's
        // events are up the push fails, and the flag alone carries the request.
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
}
