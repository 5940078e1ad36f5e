/*
 * Turns the target's visible flag on when executed and leaves its opacity alone.
 */
#include "engine/scene/actions/Show.h"

#include "engine/scene/Node.h"

namespace engine {

Show* Show::create() {
    auto* action = new Show();
    action->autorelease();
    return action;
}

void Show::execute() {
    getTarget()->setVisible(true);
}

}  // namespace engine
