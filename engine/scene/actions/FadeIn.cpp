/*
 * Builds autoreleased fades whose end opacity is fixed at 255.
 */
#include "engine/scene/actions/FadeIn.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
    auto* action = new FadeIn(duration);
    action->autorelease();
    return action;
}

}  // namespace engine
