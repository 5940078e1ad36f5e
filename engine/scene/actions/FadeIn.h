#pragma once

#include "engine/scene/actions/FadeTo.h"

namespace engine {

// Fades the target to solid (opacity 255) from its current opacity.
class FadeIn : public FadeTo {
public:
    // A new, autoreleased fade-in over `duration` seconds.
    static FadeIn* create(float duration);

private:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

}  // namespace engine
