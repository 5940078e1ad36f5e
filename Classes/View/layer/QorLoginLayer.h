#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

// The root layer of the login scene: the full-screen background under the scene's z-order
// layers.
class QorLoginLayer : public engine::Layer {
public:
    // A new layer that the caller owns (not autoreleased); null (logged) when it cannot be built.
    static QorLoginLayer* create();

    void onEnter() override;
    void onExit() override;

    // Puts the background, stretched over the window; false when its picture is missing.
    bool InitLayer();

private:
    QorLoginLayer() = default;

    engine::Sprite* m_pBackground = nullptr;
};
