#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Something that changes a node over time, run by the action manager.
class Action : public Ref {
public:
    // Binds the action to `target` and starts it from the target's current state.
    virtual void startWithTarget(Node* target);
    // Ends the action early or after it is done; it no longer touches the target.
    virtual void stop();
    // Advances the action by `dt` seconds.
    virtual void step(double dt) = 0;
    // Whether the action has run to its end.
    virtual bool isDone() const = 0;

    // The node the action acts on; null when stopped.
    Node* getTarget() const { return m_target; }
    // The node the action was run on (differs from the target for a targeted action).
    Node* getOriginalTarget() const { return m_originalTarget; }
    // Sets the original target (the action manager does this when it runs the action).
    void setOriginalTarget(Node* target) { m_originalTarget = target; }

protected:
    Action() = default;

private:
    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
};

}  // namespace engine
