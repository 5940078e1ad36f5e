/*
 * Accumulates step times and turns them into a fraction for update; starting again resets the
 * clock.
 */
#include "engine/scene/actions/ActionInterval.h"

#include <algorithm>

namespace engine {

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0;
    m_started = false;
}

void ActionInterval::step(double dt) {
    if (getTarget() == nullptr) {
        return;
    }
    m_started = true;
    m_elapsed += dt;
    double duration = getDuration();
    float fraction = 1;
    // Close to the end the fraction is exactly 1, which also avoids dividing by a zero duration.
    // With duration 2 and 0.5 elapsed it is 0.25.
    if (duration - m_elapsed > TIME_EPSILON) {
        fraction = static_cast<float>(std::max(0.0, m_elapsed / duration));
    }
    update(fraction);
}

bool ActionInterval::isDone() const {
    // Needs a step first, so a zero-length action still applies its end state.
    return m_started && getDuration() - m_elapsed <= TIME_EPSILON;
}

double ActionInterval::getRemaining() const {
    return std::max(0.0, getDuration() - m_elapsed);
}

}  // namespace engine
