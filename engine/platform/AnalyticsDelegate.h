#pragma once

#include "engine/base/Ref.h"

namespace engine {

// The analytics kit's per-frame object: the application schedules mainloop every frame.
class AnalyticsDelegate : public Ref {
public:
    AnalyticsDelegate() = default;

    // Gives the analytics stand-in its per-frame update; `dt` is the frame's length in seconds.
    void mainloop(float dt);
};

}  // namespace engine
