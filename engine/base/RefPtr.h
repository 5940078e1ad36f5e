#pragma once

#include <cstddef>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

// Holds one reference to an engine object (null allowed): whatever it is given is retained,
// and released when the holder lets go of it or is destroyed. A member that keeps an object
// alive is one of these, so that no path can forget the release. It lets go of an object only
// after it already names the new one, so a destructor run by that release that reaches back to
// the holder finds it in its new state. Main thread only, like the reference counts themselves.
template <class T>
class RefPtr {
public:
    // Empty.
    RefPtr() = default;
    // Empty.
    RefPtr(std::nullptr_t) {}
    // Retains `object` (null allowed).
    RefPtr(T* object) : m_object(object) {
        if (m_object != nullptr) {
            m_object->retain();
        }
    }
    // Retains `other`'s object.
    RefPtr(const RefPtr& other) : RefPtr(other.m_object) {}
    // Takes over `other`'s reference and leaves `other` empty.
    RefPtr(RefPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    ~RefPtr() { reset(); }

    // A holder that takes over the caller's reference to `object` (one made with new and not
    // autoreleased, say) instead of adding one.
    static RefPtr adopt(T* object) {
        RefPtr held;
        held.m_object = object;
        return held;
    }

    // Retains `other`'s object, then releases the one held before.
    RefPtr& operator=(const RefPtr& other) {
        reset(other.m_object);
        return *this;
    }
    // Takes over `other`'s reference (leaving `other` empty), then releases the one held before.
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) {
            T* old = std::exchange(m_object, std::exchange(other.m_object, nullptr));
            if (old != nullptr) {
                old->release();
            }
        }
        return *this;
    }
    // Same as reset(object).
    RefPtr& operator=(T* object) {
        reset(object);
        return *this;
    }

    // Holds `object` (retained; null empties the holder), then releases the one held before.
    // Holding the object already held changes nothing.
    void reset(T* object = nullptr) {
        if (object != nullptr) {
            object->retain();
        }
        T* old = std::exchange(m_object, object);
        if (old != nullptr) {
            old->release();
        }
    }
    // Empties the holder without releasing: the caller takes over its reference.
    T* detach() { return std::exchange(m_object, nullptr); }

    // The object held; null when empty.
    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    // Whether an object is held.
    explicit operator bool() const { return m_object != nullptr; }

private:
    T* m_object = nullptr;
};

// Comparisons with raw pointers (null included) compare the object held.
template <class T, class U>
bool operator==(const RefPtr<T>& held, const U* object) {
    return held.get() == object;
}
template <class T, class U>
bool operator==(const U* object, const RefPtr<T>& held) {
    return held.get() == object;
}
template <class T, class U>
bool operator!=(const RefPtr<T>& held, const U* object) {
    return held.get() != object;
}
template <class T, class U>
bool operator!=(const U* object, const RefPtr<T>& held) {
    return held.get() != object;
}
template <class T>
bool operator==(const RefPtr<T>& held, std::nullptr_t) {
    return held.get() == nullptr;
}
template <class T>
bool operator==(std::nullptr_t, const RefPtr<T>& held) {
    return held.get() == nullptr;
}
template <class T>
bool operator!=(const RefPtr<T>& held, std::nullptr_t) {
    return held.get() != nullptr;
}
template <class T>
bool operator!=(std::nullptr_t, const RefPtr<T>& held) {
    return held.get() != nullptr;
}

}  // namespace engine
