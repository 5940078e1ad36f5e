#pragma once

namespace engine {

class Node;

// Something the dispatcher delivers to listeners.
class Event {
public:
    // The kinds of event.
    enum class Type { CUSTOM, TOUCH, KEYBOARD };

    explicit Event(Type type) : m_type(type) {}
    virtual ~Event() = default;

    // The kind of event.
    Type getType() const { return m_type; }
    // The node of the listener being called (scene-graph listeners); null otherwise.
    Node* getCurrentTarget() const { return m_currentTarget; }
    // Sets the node of the listener being called (the dispatcher does this).
    void setCurrentTarget(Node* target) { m_currentTarget = target; }
    // Keeps the event from the listeners after the current one.
    void stopPropagation() { m_stopped = true; }
    // Whether stopPropagation was called.
    bool isStopped() const { return m_stopped; }

private:
    Type m_type;
    Node* m_currentTarget = nullptr;
    bool m_stopped = false;
};

}  // namespace engine
