#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/actions/FiniteTimeAction.h"

namespace engine {

// Runs its steps one after the other on the same target. Time left over when a step ends goes
// to the next one, and instant steps that follow run in the same frame.
class Sequence : public FiniteTimeAction {
public:
    // A new, autoreleased sequence of `steps` (null steps are skipped).
    static Sequence* create(std::initializer_list<FiniteTimeAction*> steps);
    // A new, autoreleased sequence of `steps` (null steps are skipped).
    static Sequence* create(const std::vector<FiniteTimeAction*>& steps);

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(double dt) override;
    bool isDone() const override;
    double getRemaining() const override;

private:
    explicit Sequence(const std::vector<FiniteTimeAction*>& steps);

    std::vector<RefPtr<FiniteTimeAction>> m_steps;
    size_t m_current = 0;
    bool m_currentStarted = false;
};

}  // namespace engine
