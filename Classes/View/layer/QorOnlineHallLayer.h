#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

// The root layer of the online hall: the hall's background stretched over the window. The
// hall's z-order layers and panels go on top of it.
class QorOnlineHallLayer : public engine::Layer {
public:
    // A new, autoreleased layer; null when the background picture cannot be made.
    static QorOnlineHallLayer* create();

    bool InitLayer();

    engine::Sprite* getBackground() const { return m_pBackground; }

private:
    bool initHall();

    engine::Sprite* m_pBackground = nullptr;
};
