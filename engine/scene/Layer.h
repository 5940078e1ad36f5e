#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A full-window container. Its origin sits at its position; it scales and turns around
// its centre.
class Layer : public Node {
public:
    Layer();

    // A new, autoreleased layer.
    static Layer* create();
    // Sizes the layer to the window.
    bool init() override;
};

}  // namespace engine
