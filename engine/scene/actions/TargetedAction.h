#pragma once

#include "engine/base/RefPtr.h"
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
    RefPtr<Node> m_forcedTarget;
    RefPtr<FiniteTimeAction> m_inner;
};

}  // namespace engine
