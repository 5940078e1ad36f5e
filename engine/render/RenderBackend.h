#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/DrawItem.h"

namespace engine {

// Something that shows a frame's draw list.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // Shows `items` of a page of `pagePoints` (the director's window size).
    virtual void draw(const DrawList& items, const Size& pagePoints) = 0;
};

}  // namespace engine
