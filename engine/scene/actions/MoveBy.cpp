/*
 * Sets the target to its position at start plus a share of the offset.
 */
#include "engine/scene/actions/MoveBy.h"

#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* action = new MoveBy(duration, delta);
    action->autorelease();
    return action;
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void MoveBy::update(float fraction) {
    // Based on the saved start, so rounding does not build up over frames.
    getTarget()->setPosition(m_start + m_delta * fraction);
}

}  // namespace engine
