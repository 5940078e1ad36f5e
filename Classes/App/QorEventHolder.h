#pragma once

#include <deque>
#include <functional>
#include <string>

// Posts custom events so that none is lost while the engine's dispatcher is off (it is off for
// the whole of a scene fade): an event posted then is held, and the held events are delivered in
// the order they were posted once the dispatcher is on again. While any event is held, a new one
// queues behind it instead of overtaking it. Main thread only.
class QorEventHolder {
public:
    // Frees the user data of an event that no listener takes: one dropped while held, or one
    // that nobody listens for when it is delivered.
    using Discard = std::function<void(void*)>;

    // Held events are retried every `retrySeconds` (0: every frame).
    explicit QorEventHolder(float retrySeconds);
    ~QorEventHolder();
    QorEventHolder(const QorEventHolder&) = delete;
    QorEventHolder& operator=(const QorEventHolder&) = delete;

    // Posts `name` with `data` now, or holds it; `discard` frees `data` if no listener takes it.
    void dispatchEvent(const std::string& name, void* data, Discard discard = Discard());
    // Drops every held event (each one's discard is called) and stops retrying.
    void clearWait();
    // Number of events held now.
    size_t getHeldCount() const { return m_heldEvents.size(); }

private:
    struct HeldEvent {
        std::string name;
        void* data;
        Discard discard;
    };

    // The retry timer: delivers the held events when the dispatcher is on.
    void doWaitEvent(float dt);
    // Posts `event` now; its data is discarded instead when nobody listens for it.
    static void deliver(const HeldEvent& event);

    float m_fRetrySeconds;
    std::deque<HeldEvent> m_heldEvents;
};
