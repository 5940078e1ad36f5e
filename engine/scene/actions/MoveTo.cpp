/*
 * Sets the target to a point between its position at start and the end.
 */
#include "engine/scene/actions/MoveTo.h"

#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* action = new MoveTo(duration, position);
    action->autorelease();
    return action;
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void MoveTo::update(float fraction) {
    // From x 10 to x 30, a fraction of 0.5 gives 20.
    getTarget()->setPosition(m_start + (m_end - m_start) * fraction);
}

}  // namespace engine
