#pragma once

#include <string>

#include "engine/event/Event.h"

namespace engine {

// A named event with a pointer of user data (often a small integer carried in the pointer).
class EventCustom : public Event {
public:
    // An event named `name` carrying `userData`.
    EventCustom(const std::string& name, void* userData)
        : Event(Type::CUSTOM), m_name(name), m_userData(userData) {}

    // The event name.
    const std::string& getEventName() const { return m_name; }
    // The user data given to the dispatch.
    void* getUserData() const { return m_userData; }
    // Sets the user data.
    void setUserData(void* userData) { m_userData = userData; }

private:
    std::string m_name;
    void* m_userData;
};

}  // namespace engine
