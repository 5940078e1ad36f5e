#pragma once

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"

namespace engine {
class EventListenerCustom;
}

namespace engine::testing {

// Records custom events of chosen names, in the order they are delivered. It listens ahead of
// every game listener, so it sees each delivered event even when a listener stops it; dropped
// events (dispatcher off) are not recorded.
class EventRecorder {
public:
    // One recorded event.
    struct Record {
        std::string name;
        void* userData;
    };

    // Starts recording events named in `names`.
    explicit EventRecorder(const std::vector<std::string>& names);
    // Stops recording.
    ~EventRecorder();
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    // Every recorded event, oldest first.
    const std::vector<Record>& records() const { return m_records; }
    // The names of the recorded events, oldest first.
    std::vector<std::string> names() const;
    // How many events named `name` were recorded.
    size_t count(const std::string& name) const;
    // The user data of the last event named `name`; null when none.
    void* lastUserData(const std::string& name) const;
    // Forgets the recorded events.
    void clear() { m_records.clear(); }

private:
    // Held even if the game clears the dispatcher, so that the destructor may remove them.
    std::vector<RefPtr<EventListenerCustom>> m_listeners;
    std::vector<Record> m_records;
};

}  // namespace engine::testing
