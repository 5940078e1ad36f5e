#pragma once

#include "engine/base/Ref.h"

namespace engine {

// Holds one reference to an object (null allowed) for the length of a scope, so that it
// outlives a handler that may drop every other reference to it.
class KeepAlive {
public:
    // Retains `object` until the end of the scope.
    explicit KeepAlive(Ref* object) : m_object(object) {
        if (m_object != nullptr) {
            m_object->retain();
        }
    }
    ~KeepAlive() {
        if (m_object != nullptr) {
            m_object->release();
        }
    }
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;

private:
    Ref* m_object;
};

}  // namespace engine
