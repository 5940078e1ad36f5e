#pragma once

#include "engine/base/Seconds.h"
#include "engine/scene/actions/FiniteTimeAction.h"

namespace engine {

// An action spread over its duration: each step calls update with the fraction done, 0 to 1.
// A duration of 0 finishes at its first step.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    bool isDone() const override;
    double getRemaining() const override;
    // Seconds run so far.
    double getElapsed() const { return m_elapsed; }

protected:
    // `duration` is read to the nearest microsecond, so that frame times add up to it.
    explicit ActionInterval(float duration) : FiniteTimeAction(secondsFromFloat(duration)) {}
    // Applies the state at `fraction` (0 start, 1 end) of the duration.
    virtual void update(float fraction) = 0;

private:
    double m_elapsed = 0;
    bool m_started = false;
};

}  // namespace engine
