#include "Classes/Controller/QorOnlineGameLayerController.h"

#include "Classes/App/QorSceneController.h"
#include "Classes/App/QorZorderLayerManager.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

QorOnlineGameLayerController* QorOnlineGameLayerController::create() {
    return new QorOnlineGameLayerController();
}

QorOnlineGameLayerController::~QorOnlineGameLayerController() {
    if (m_pGameLayer != nullptr) {
        m_pGameLayer->release();
    }
}

engine::Layer* QorOnlineGameLayerController::getLayer() {
    addEventListener();
    createLayer();
    QorZorderLayerManager::getInstance()->resetZorderLayers(m_pGameLayer);
    return m_pGameLayer;
}

void QorOnlineGameLayerController::createLayer() {
    if (m_pGameLayer == nullptr) {
        m_pGameLayer = engine::Layer::create();
        m_pGameLayer->retain();
    }
}

void QorOnlineGameLayerController::destroyLayer() {
    removeEventListener();
}

void QorOnlineGameLayerController::addEventListener() {
    m_pLeaveListener = engine::Director::instance().getEventDispatcher().addCustomEventListener(
        "EVENT_CLICK_DESK_MATCH_LEAVE", [this](engine::EventCustom*) { levelGame(); });
}

void QorOnlineGameLayerController::removeEventListener() {
    engine::Director::instance().getEventDispatcher().removeEventListener(m_pLeaveListener);
    m_pLeaveListener = nullptr;
}

void QorOnlineGameLayerController::levelGame() {
    destroyLayer();
    QorSceneController::getInstance()->gotoSceneByType(SCENE_ONLINE_HALL);
    // Nothing refers to this controller once its listeners are gone.
    release();
}
