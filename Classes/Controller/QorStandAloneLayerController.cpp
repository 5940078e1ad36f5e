#include "Classes/Controller/QorStandAloneLayerController.h"

#include "Classes/App/QorSceneController.h"
#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Data/QorLocalDataIO.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

QorStandAloneLayerController* QorStandAloneLayerController::create() {
    return new QorStandAloneLayerController();
}

QorStandAloneLayerController::~QorStandAloneLayerController() {
    if (m_pRootLayer != nullptr) {
        m_pRootLayer->release();
    }
}

engine::Layer* QorStandAloneLayerController::getLayer() {
    createLayer();
    addEventListener();
    QorZorderLayerManager::getInstance()->resetZorderLayers(m_pRootLayer);
    return m_pRootLayer;
}

void QorStandAloneLayerController::createLayer() {
    if (m_pRootLayer == nullptr) {
        m_pRootLayer = engine::Layer::create();
        m_pRootLayer->retain();
    }
}

void QorStandAloneLayerController::destroyLayer() {
    removeEventListener();
}

void QorStandAloneLayerController::addEventListener() {
    m_pBackListener = engine::Director::instance().getEventDispatcher().addCustomEventListener(
        "EVENT_CLICK_HUMAN_COMPUTER_SCENE_BACK", [this](engine::EventCustom*) { onBack(); });
}

void QorStandAloneLayerController::removeEventListener() {
    engine::Director::instance().getEventDispatcher().removeEventListener(m_pBackListener);
    m_pBackListener = nullptr;
}

void QorStandAloneLayerController::onBack() {
    QorGlobalDefine::shared()->exportData();
    QorLocalDataIO::getInstance()->exportManual();
    QorSceneController::getInstance()->gotoSceneByType(SCENE_MAIN_MENU);
    destroyLayer();
    // Nothing refers to this controller once its listeners are gone.
    release();
}
