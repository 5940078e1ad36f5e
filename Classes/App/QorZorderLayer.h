#pragma once

#include "engine/scene/LayerColor.h"

// One of the five transparent design-page layers of a scene root. It tells the layer manager
// when it enters and leaves the running scene, so the manager only ever names live layers.
class QorZorderLayer : public engine::LayerColor {
public:
    // A new, autoreleased layer for local z `z`.
    static QorZorderLayer* create(int z);

    void onEnter() override;
    void onExit() override;

private:
    bool initWithZ(int z);

    int m_nZ = 0;
};
