/*
 * Fades in a straight line from the opacity read at start to a fixed end value.
 */
#include "engine/scene/actions/FadeTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* action = new FadeTo(duration, opacity);
    action->autorelease();
    return action;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getOpacity();
}

void FadeTo::update(float fraction) {
    // Worked out in float: from 200 to 0, a fraction of 0.25 gives 150.
    float opacity = m_start + (static_cast<float>(m_end) - m_start) * fraction;
    getTarget()->setOpacity(static_cast<uint8_t>(std::lround(opacity)));
}

}  // namespace engine
