/*
 * Registers one listener per name with the director's dispatcher and appends a record for each
 * event delivered. The queries are plain scans of that list, so they reflect what has arrived
 * since construction or the last clear().
 */
#include "engine/testing/EventRecorder.h"

#include <algorithm>
#include <limits>

#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/scene/Director.h"

namespace engine::testing {

EventRecorder::EventRecorder(const std::vector<std::string>& names) {
    EventDispatcher& dispatcher = Director::instance().getEventDispatcher();
    for (const std::string& name : names) {
        // The callback holds a bare `this`, so the listeners must be removed before the recorder
        // goes away.
        EventListenerCustom* listener = EventListenerCustom::create(name, [this](EventCustom* e) {
            // Only the pointer to the user data is kept; what it points to may be gone by the time
            // a test reads it.
            m_records.push_back(Record{e->getEventName(), e->getUserData()});
        });
        dispatcher.addEventListenerWithFixedPriority(listener, std::numeric_limits<int>::min());
        m_listeners.push_back(listener);
    }
}

EventRecorder::~EventRecorder() {
    EventDispatcher& dispatcher = Director::instance().getEventDispatcher();
    for (const RefPtr<EventListenerCustom>& listener : m_listeners) {
        dispatcher.removeEventListener(listener.get());
    }
}

std::vector<std::string> EventRecorder::names() const {
    std::vector<std::string> result;
    for (const Record& record : m_records) {
        result.push_back(record.name);
    }
    return result;
}

size_t EventRecorder::count(const std::string& name) const {
    return std::count_if(m_records.begin(), m_records.end(),
                         [&](const Record& record) { return record.name == name; });
}

void* EventRecorder::lastUserData(const std::string& name) const {
    // Searched from the newest back. Null can also mean that the last such event carried null;
    // count() tells the two apart.
    for (auto it = m_records.rbegin(); it != m_records.rend(); ++it) {
        if (it->name == name) {
            return it->userData;
        }
    }
    return nullptr;
}

}  // namespace engine::testing
