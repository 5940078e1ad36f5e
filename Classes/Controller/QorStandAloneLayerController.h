#pragma once

#include "engine/base/Ref.h"

namespace engine {
class EventListenerCustom;
class Layer;
}  // namespace engine

// The scene of the two offline modes, made fresh at every entry. Leaving it stores the mode's
// settings and game record, returns to the main menu and frees the controller.
class QorStandAloneLayerController : public engine::Ref {
public:
    // A new controller; the caller takes the one reference (the controller gives it up itself
    // when the player leaves the scene).
    static QorStandAloneLayerController* create();

    ~QorStandAloneLayerController() override;

    // Registers the listeners, builds the root layer with its z-order layers and returns it.
    engine::Layer* getLayer();
    void createLayer();
    void destroyLayer();
    void addEventListener();
    void removeEventListener();

private:
    QorStandAloneLayerController() = default;
    // The back button: store, go to the main menu, let go of this controller.
    void onBack();

    engine::EventListenerCustom* m_pBackListener = nullptr;
    engine::Layer* m_pRootLayer = nullptr;  // retained
};
