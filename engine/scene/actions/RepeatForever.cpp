/*
 * Drives one inner action round after round by cutting each frame's time into slices. A slice
 * never exceeds what the inner action has left, so one frame can finish several rounds.
 */
#include "engine/scene/actions/RepeatForever.h"

#include <algorithm>

#include "engine/scene/actions/FiniteTimeAction.h"

namespace engine {

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    if (action == nullptr) {
        return nullptr;
    }
    auto* repeat = new RepeatForever(action);
    repeat->autorelease();
    return repeat;
}

RepeatForever::RepeatForever(FiniteTimeAction* action) : m_inner(action) {}

RepeatForever::~RepeatForever() = default;

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    m_inner->stop();
    Action::stop();
}

void RepeatForever::step(double dt) {
    double left = dt;
    while (getTarget() != nullptr) {
        // With a 1 s action and a dt of 2.5, the slices are 1, 1 and 0.5.
        double slice = std::min(left, m_inner->getRemaining());
        m_inner->step(slice);
        if (getTarget() == nullptr || !m_inner->isDone()) {
            return;
        }
        left -= slice;
        m_inner->stop();
        // Restarted before the length check, so an action of length 0 is ready for the next frame.
        m_inner->startWithTarget(getTarget());
        // An action of length 0 would otherwise repeat without end within one frame.
        if (m_inner->getDuration() <= 0) {
            return;
        }
    }
}

}  // namespace engine
