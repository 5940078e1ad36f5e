#include "Classes/App/QorEventHolder.h"

#include <utility>

#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

QorEventHolder::QorEventHolder(float retrySeconds) : m_fRetrySeconds(retrySeconds) {}

QorEventHolder::~QorEventHolder() {
    clearWait();
}

void QorEventHolder::dispatchEvent(const std::string& name, void* data, Discard discard) {
    engine::Director& director = engine::Director::instance();
    if (director.getEventDispatcher().isEnabled() && m_heldEvents.empty()) {
        deliver(HeldEvent{name, data, std::move(discard)});
        return;
    }
    m_heldEvents.push_back(HeldEvent{name, data, std::move(discard)});
    director.getScheduler().schedule(this, &QorEventHolder::doWaitEvent, m_fRetrySeconds, false);
}

void QorEventHolder::clearWait() {
    engine::Director::instance().getScheduler().unschedule(this, &QorEventHolder::doWaitEvent);
    std::deque<HeldEvent> dropped;
    dropped.swap(m_heldEvents);
    for (HeldEvent& event : dropped) {
        if (event.discard) {
            event.discard(event.data);
        }
    }
}

void QorEventHolder::doWaitEvent(float) {
    engine::Director& director = engine::Director::instance();
    engine::EventDispatcher& dispatcher = director.getEventDispatcher();
    // A listener may start a new fade (and switch the dispatcher off) or post again; what is
    // still held then waits for the next retry, still ahead of anything posted later.
    while (dispatcher.isEnabled() && !m_heldEvents.empty()) {
        HeldEvent event = std::move(m_heldEvents.front());
        m_heldEvents.pop_front();
        deliver(event);
    }
    if (m_heldEvents.empty()) {
        director.getScheduler().unschedule(this, &QorEventHolder::doWaitEvent);
    }
}

void QorEventHolder::deliver(const HeldEvent& event) {
    engine::EventDispatcher& dispatcher = engine::Director::instance().getEventDispatcher();
    // The listener that was there when the event was posted may have gone while it was held
    // (its scene was left during the fade): the data would then belong to nobody.
    if (event.discard && dispatcher.countCustomEventListeners(event.name) == 0) {
        event.discard(event.data);
        return;
    }
    dispatcher.dispatchCustomEvent(event.name, event.data);
}
