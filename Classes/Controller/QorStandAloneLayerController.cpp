/*
 * Runs an offline game's screen by linking shared services to a few custom events. Construction
 * initialises the game, and getLayer then builds the view, registers the listeners, resets the
 * z-order layers and creates the button bar. After that, control enters through the event handlers
 * at the end. Leaving the screen stores the data, changes the scene, drops the bar, clears the
 * listeners and last gives up the controller's reference.
 */
#include "Classes/Controller/QorStandAloneLayerController.h"

#include <cstdint>

#include "Classes/App/QorSceneController.h"
#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Controller/QorButtonPanelController.h"
#include "Classes/Controller/QorControllerSlot.h"
#include "Classes/Controller/QorResultPanelController.h"
#include "Classes/Controller/QorRootLayer.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Data/QorLocalDataIO.h"
#include "Classes/Data/QorMusicUtil.h"
#include "Classes/Game/GameController.h"
#include "Classes/View/layer/HumanComputerLayer.h"
#include "engine/event/EventCustom.h"

namespace {

const char* const kBackEvent = "EVENT_CLICK_HUMAN_COMPUTER_SCENE_BACK";
const char* const kSaveDataEvent = "EVENT_CLICK_HUMAN_COMPUTER_SCENE_SAVE_DATA";
const char* const kPopupResultEvent = "EVENT_POPUP_RESULT_PANEL";
const char* const kResultConfirmEvent = "EVENT_CLICK_RESULT_CONFIRM_MENU";

}  // namespace

QorStandAloneLayerController* QorStandAloneLayerController::create() {
    return new QorStandAloneLayerController();
}

QorStandAloneLayerController::QorStandAloneLayerController() {
    GameController::getInstance()->InitGame();
}

QorStandAloneLayerController::~QorStandAloneLayerController() = default;

engine::Layer* QorStandAloneLayerController::getLayer() {
    createLayer();
    // Without a layer there is nothing to hang the z-order layers on and no UI parameters for the
    // bar. Returning before addEventListener also means that a failed build registers no handlers.
    if (m_pRootLayer == nullptr) {
        return nullptr;
    }
    addEventListener();
    QorZorderLayerManager::getInstance()->resetZorderLayers(m_pRootLayer.get());
    m_pButtonPanelController = QorButtonPanelController::create();
    m_pButtonPanelController->setAdaptation(m_pRootLayer->getUIParam());
    return m_pRootLayer.get();
}

void QorStandAloneLayerController::createLayer() {
    QorRootLayer::make(m_pRootLayer);
}

void QorStandAloneLayerController::destroyLayer() {
    removeEventListener();
}

void QorStandAloneLayerController::addEventListener() {
    // The handlers capture a plain this, which does not keep the controller alive, so the
    // listeners have to be cleared before the controller is released.
    m_listeners.add(&m_pBackListener, kBackEvent, [this](engine::EventCustom*) { onBack(); });
    m_listeners.add(&m_pSaveDataListener, kSaveDataEvent,
                    [this](engine::EventCustom*) { onSaveData(); });
    m_listeners.add(&m_pPopupResultListener, kPopupResultEvent,
                    [this](engine::EventCustom* event) { onPopupResult(event); });
    m_listeners.add(&m_pResultConfirmListener, kResultConfirmEvent,
                    [this](engine::EventCustom*) { onResultConfirm(); });
}

void QorStandAloneLayerController::removeEventListener() {
    m_listeners.clear();
}

void QorStandAloneLayerController::onBack() {
    // Both exports pick what to write from the scene type in QorGlobalDefine, so they run before
    // the switch to the main menu.
    QorGlobalDefine::shared()->exportData();
    QorLocalDataIO::getInstance()->exportManual();
    QorSceneController::getInstance()->gotoSceneByType(SCENE_MAIN_MENU);
    QorControllerSlot::drop(m_pButtonPanelController);
    destroyLayer();
    // Nothing refers to this controller once its listeners are gone.
    release();
}

void QorStandAloneLayerController::onSaveData() {
    QorGlobalDefine::shared()->exportCommonData();
    QorMusicUtil::doExportMusicSetting();
}

void QorStandAloneLayerController::onPopupResult(engine::EventCustom* event) {
    // A result event that arrives while a panel is held is ignored, so the first result stays up.
    if (m_pResultPanelController == nullptr) {
        // The user data pointer carries the result code itself and is not an address to read from;
        // a pointer value of 2 gives code 2.
        const int code = static_cast<int>(reinterpret_cast<intptr_t>(event->getUserData()));
        m_pResultPanelController = QorResultPanelController::create(code);
    }
}

void QorStandAloneLayerController::onResultConfirm() {
    QorControllerSlot::drop(m_pResultPanelController);
}
