#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/actions/Action.h"

namespace engine {

class FiniteTimeAction;

// Runs an action again each time it ends, until stopped. Left-over time carries into the next
// round; an action of length 0 runs once per frame.
class RepeatForever : public Action {
public:
    // A new, autoreleased repetition of `action`; null when `action` is null.
    static RepeatForever* create(FiniteTimeAction* action);
    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(double dt) override;
    bool isDone() const override { return false; }

private:
    explicit RepeatForever(FiniteTimeAction* action);
    RefPtr<FiniteTimeAction> m_inner;
};

}  // namespace engine
