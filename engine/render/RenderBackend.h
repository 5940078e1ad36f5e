#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/DrawItem.h"

namespace engine {

// Something that shows a frame's draw list.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // Shows `items` on a window of `windowPoints` points.
    virtual void draw(const DrawList& items, const Size& windowPoints) = 0;
};

}  // namespace engine
