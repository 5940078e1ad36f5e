/*
 * Sets the target's rotation to its value at start plus a share of the angle.
 */
#include "engine/scene/actions/RotateBy.h"

#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* action = new RotateBy(duration, degrees);
    action->autorelease();
    return action;
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateBy::update(float fraction) {
    // Not wrapped here: 350 plus half of 20 gives 360.
    getTarget()->setRotation(m_start + m_angle * fraction);
}

}  // namespace engine
