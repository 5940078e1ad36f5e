#pragma once

#include "engine/scene/actions/FiniteTimeAction.h"

namespace engine {

// Runs an action on another node than the one it is run on (a step of a sequence that acts on
// a child, say). The other node is retained while the action lives.
class TargetedAction : public FiniteTimeAction {
public:
    // A new, autoreleased action running `action` on `target`; null when either is null.
    static TargetedAction* create(Node* target, FiniteTimeAction* action);
    ~TargetedAction() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(double dt) override;
    bool isDone() const override;
    double getRemaining() const override;

private:
    TargetedAction(Node* target, FiniteTimeAction* action);
    Node* m_forcedTarget;       // retained
    FiniteTimeAction* m_inner;  // retained
};

}  // namespace engine
