#pragma once

#include "engine/scene/actions/FadeTo.h"

namespace engine {

// Fades the target to clear (opacity 0) from its current opacity.
class FadeOut : public FadeTo {
public:
    // A new, autoreleased fade-out over `duration` seconds.
    static FadeOut* create(float duration);

private:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

}  // namespace engine
