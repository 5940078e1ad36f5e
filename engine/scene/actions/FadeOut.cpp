/*
 * Builds autoreleased fades whose end opacity is fixed at 0.
 */
#include "engine/scene/actions/FadeOut.h"

namespace engine {

FadeOut* FadeOut::create(float duration) {
    auto* action = new FadeOut(duration);
    action->autorelease();
    return action;
}

}  // namespace engine
