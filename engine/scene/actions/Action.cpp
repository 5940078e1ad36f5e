/*
 * Stopping clears only the target; the original target stays set.
 */
#include "engine/scene/actions/Action.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    m_target = target;
}

void Action::stop() {
    m_target = nullptr;
}

}  // namespace engine
