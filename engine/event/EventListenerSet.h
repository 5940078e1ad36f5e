#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/event/EventListenerCustom.h"

namespace engine {

// The custom-event listeners of one owner, registered through the set and removed together:
// clear() removes every one of them from the director's dispatcher, and the destructor does the
// same, so an owner that holds its listeners here cannot leave one registered behind it. Each
// listener is registered at fixed priority 1, as EventDispatcher::addCustomEventListener does,
// and is retained by the set until it is removed. Removing follows the dispatcher's rules, also
// from inside one of the set's own callbacks: a removed listener is not called again. Not
// copyable. Main thread only.
class EventListenerSet {
public:
    EventListenerSet() = default;
    // Removes every listener still held, as clear() does, but leaves the handles alone: they
    // belong to the owner that is going.
    ~EventListenerSet();
    EventListenerSet(const EventListenerSet&) = delete;
    EventListenerSet& operator=(const EventListenerSet&) = delete;

    // Registers `callback` for custom events named `eventName` and holds the listener; returns
    // it.
    EventListenerCustom* add(const std::string& eventName, EventListenerCustom::Callback callback);
    // As add, and also keeps the listener in `*handle`, which clear() sets back to null.
    void add(EventListenerCustom** handle, const std::string& eventName,
             EventListenerCustom::Callback callback);
    // As add, with `(target->*handler)(event)` as the callback.
    template <class T, class U>
    EventListenerCustom* add(const std::string& eventName, T* target,
                             void (U::*handler)(EventCustom*)) {
        static_assert(std::is_base_of<U, T>::value, "handler must be a member of target's class");
        U* object = target;
        return add(eventName, [object, handler](EventCustom* event) { (object->*handler)(event); });
    }

    // Removes every listener held, in the order they were added, and sets the handles given to
    // add back to null; harmless when the set is empty.
    void clear();
    // Number of listeners held.
    size_t size() const { return m_held.size(); }

private:
    struct Held {
        RefPtr<EventListenerCustom> listener;
        EventListenerCustom** handle;  // null when none was given
    };

    // Removes and releases every listener held; sets the handles to null when `resetHandles`.
    void removeAll(bool resetHandles);

    std::vector<Held> m_held;
};

}  // namespace engine
