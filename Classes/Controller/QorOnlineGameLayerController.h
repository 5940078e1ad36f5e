#pragma once

#include "engine/base/Ref.h"

namespace engine {
class EventListenerCustom;
class Layer;
}  // namespace engine

// The online table, made fresh at every entry. Leaving the table returns to the hall and frees
// the controller.
class QorOnlineGameLayerController : public engine::Ref {
public:
    // A new controller; it gives up its one reference itself when the scene is left.
    static QorOnlineGameLayerController* create();

    ~QorOnlineGameLayerController() override;

    // Registers the listeners, builds the root layer with its z-order layers and returns it.
    engine::Layer* getLayer();
    void createLayer();
    void destroyLayer();
    void addEventListener();
    void removeEventListener();

private:
    QorOnlineGameLayerController() = default;
    // The desk bar's leave button: back to the hall.
    void levelGame();

    engine::EventListenerCustom* m_pLeaveListener = nullptr;
    engine::Layer* m_pGameLayer = nullptr;  // retained
};
