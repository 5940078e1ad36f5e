/*
 * Turns the target's visible flag off when executed and leaves its opacity alone.
 */
#include "engine/scene/actions/Hide.h"

#include "engine/scene/Node.h"

namespace engine {

Hide* Hide::create() {
    auto* action = new Hide();
    action->autorelease();
    return action;
}

void Hide::execute() {
    getTarget()->setVisible(false);
}

}  // namespace engine
