/*
 * Runs the work once per start; the done flag is set first, so a nested step cannot repeat it.
 */
#include "engine/scene/actions/ActionInstant.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step(double) {
    if (m_done || getTarget() == nullptr) {
        return;
    }
    m_done = true;
    execute();
}

}  // namespace engine
