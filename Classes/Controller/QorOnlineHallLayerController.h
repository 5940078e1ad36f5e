#pragma once

#include "engine/base/Ref.h"

namespace engine {
class EventCustom;
class EventListenerCustom;
class Layer;
}  // namespace engine

// The online hall, made fresh at every entry. Its exit asks for a confirmation and, once
// confirmed, returns to the main menu and frees the controller.
class QorOnlineHallLayerController : public engine::Ref {
public:
    // A new controller; it gives up its one reference itself when the scene is left.
    static QorOnlineHallLayerController* create();

    ~QorOnlineHallLayerController() override;

    // Registers the listeners, builds the root layer with its z-order layers, takes the main
    // menu's automatic-login request, and returns the layer.
    engine::Layer* getLayer();
    void createLayer();
    void destroyLayer();
    void addEventListener();
    void removeEventListener();

private:
    QorOnlineHallLayerController() = default;
    // The answer of the exit dialog: 0 confirms.
    void onExitAnswer(engine::EventCustom* event);

    engine::EventListenerCustom* m_pExitListener = nullptr;
    engine::EventListenerCustom* m_pExitConfirmListener = nullptr;
    engine::Layer* m_pHallLayer = nullptr;  // retained
};
