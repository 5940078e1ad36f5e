#pragma once

#include "engine/scene/actions/Action.h"

namespace engine {

// An action with a known length; can be a step of a sequence.
class FiniteTimeAction : public Action {
public:
    // The length in seconds (0 for an instant action).
    double getDuration() const { return m_duration; }
    // Seconds still to run before the action is done.
    virtual double getRemaining() const = 0;

protected:
    explicit FiniteTimeAction(double duration) : m_duration(duration < 0 ? 0 : duration) {}
    void setDuration(double duration) { m_duration = duration < 0 ? 0 : duration; }

private:
    double m_duration;
};

}  // namespace engine
