#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/event/EventListenerSet.h"

namespace engine {
class EventCustom;
class Layer;
}  // namespace engine

class HumanComputerLayer;
class QorButtonPanelController;
class QorResultPanelController;

// The scene of the two offline modes, made fresh at every entry: it starts or resumes the game
// of the mode at once, builds the game layer with the button bar, raises and drops the result
// pop-up, writes the common and sound settings when a settings page saves them, and on leaving
// stores the mode's settings and game record and returns to the main menu.
class QorStandAloneLayerController : public engine::Ref {
public:
    // A new controller; the caller takes the one reference (the controller gives it up itself
    // when the player leaves the scene).
    static QorStandAloneLayerController* create();

    ~QorStandAloneLayerController() override;

    // Builds the root layer with its z-order layers and the bar, registers the listeners and
    // returns the layer; null when the layer cannot be made.
    engine::Layer* getLayer();
    void createLayer();
    // Stops listening (the scene's layers go with the scene).
    void destroyLayer();
    void addEventListener();
    void removeEventListener();

    HumanComputerLayer* getRootLayer() const { return m_pRootLayer.get(); }
    QorButtonPanelController* getButtonPanelController() const { return m_pButtonPanelController; }
    QorResultPanelController* getResultPanelController() const { return m_pResultPanelController; }

private:
    QorStandAloneLayerController();
    // Store, go to the main menu, drop the bar and the listeners, let go of this controller.
    void onBack();
    void onSaveData();
    void onPopupResult(engine::EventCustom* event);
    void onResultConfirm();

    engine::EventListenerCustom* m_pBackListener = nullptr;
    engine::EventListenerCustom* m_pSaveDataListener = nullptr;
    engine::RefPtr<HumanComputerLayer> m_pRootLayer;
    engine::EventListenerCustom* m_pPopupResultListener = nullptr;
    QorResultPanelController* m_pResultPanelController = nullptr;
    QorButtonPanelController* m_pButtonPanelController = nullptr;
    engine::EventListenerCustom* m_pResultConfirmListener = nullptr;
    engine::EventListenerSet m_listeners;
};
