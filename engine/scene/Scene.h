#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of a node tree the director runs; as big as the window.
class Scene : public Node {
public:
    Scene();

    // A new, autoreleased scene.
    static Scene* create();
    // Sizes the scene to the window.
    bool init() override;
};

}  // namespace engine
