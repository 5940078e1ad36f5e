#pragma once

#include "engine/base/Ref.h"

namespace engine {

class EventDispatcher;
class Node;

// Base of the listeners the dispatcher calls. A listener is registered either at a fixed
// priority or at the scene-graph priority of a node; the dispatcher retains it while registered.
class EventListener : public Ref {
public:
    // The kinds of listener.
    enum class Type { CUSTOM, TOUCH_ONE_BY_ONE, KEYBOARD };

    // The kind of listener.
    Type getType() const { return m_type; }
    // Lets the listener be called or not (a disabled listener is skipped).
    void setEnabled(bool enabled) { m_enabled = enabled; }
    // Whether the listener may be called.
    bool isEnabled() const { return m_enabled; }
    // Whether the dispatcher holds it now.
    bool isRegistered() const { return m_registered; }
    // Whether it is paused (its node paused or out of the stage).
    bool isPaused() const { return m_paused; }
    // The node of a scene-graph listener; null for a fixed-priority one.
    Node* getSceneGraphNode() const { return m_node; }
    // The fixed priority; 0 for a scene-graph listener.
    int getFixedPriority() const { return m_priority; }

protected:
    explicit EventListener(Type type) : m_type(type) {}

private:
    friend class EventDispatcher;

    Type m_type;
    bool m_enabled = true;
    bool m_registered = false;
    bool m_paused = false;
    Node* m_node = nullptr;
    int m_priority = 0;
    unsigned long m_serial = 0;  // registration order
};

}  // namespace engine
