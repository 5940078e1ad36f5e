#pragma once

#include "engine/scene/actions/FiniteTimeAction.h"

namespace engine {

// An action that does its work at once, at its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    bool isDone() const override { return m_done; }
    double getRemaining() const override { return 0; }

protected:
    ActionInstant() : FiniteTimeAction(0) {}
    // Does the action's work on the target.
    virtual void execute() = 0;

private:
    bool m_done = false;
};

}  // namespace engine
