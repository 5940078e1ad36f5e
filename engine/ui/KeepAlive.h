#pragma once

#include "engine/base/Ref.h"

namespace engine {
namespace ui {

// Holds one reference for the length of a scope, so a widget outlives the notices it sends
// outside a touch handler (typed text, focus changes) even when they remove it from the scene.
class KeepAlive {
public:
    explicit KeepAlive(Ref* object) : m_object(object) { m_object->retain(); }
    ~KeepAlive() { m_object->release(); }
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;

private:
    Ref* m_object;
};

}  // namespace ui
}  // namespace engine
