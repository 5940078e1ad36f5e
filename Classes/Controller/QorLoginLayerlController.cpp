#include "Classes/Controller/QorLoginLayerlController.h"

#include "Classes/App/QorSceneController.h"
#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Data/QorDeviceInfo.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Data/QorSysUtil.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

QorLoginLayerlController* QorLoginLayerlController::create() {
    return new QorLoginLayerlController();
}

QorLoginLayerlController::QorLoginLayerlController() {
    QorDeviceInfo device;
    device.strMobileID = QorSysUtil::GetMobileID();
    device.strMobileModel = QorSysUtil::GetMobileModel();
    QorGlobalDefine::shared()->setDeviceInfo(device);
}

QorLoginLayerlController::~QorLoginLayerlController() {
    if (m_pLoginLayer != nullptr) {
        m_pLoginLayer->release();
    }
}

engine::Layer* QorLoginLayerlController::getLayer() {
    addEventListener();
    createLayer();
    QorZorderLayerManager::getInstance()->resetZorderLayers(m_pLoginLayer);
    return m_pLoginLayer;
}

void QorLoginLayerlController::createLayer() {
    if (m_pLoginLayer == nullptr) {
        m_pLoginLayer = engine::Layer::create();
        m_pLoginLayer->retain();
    }
}

void QorLoginLayerlController::destroyLayer() {
    removeEventListener();
}

void QorLoginLayerlController::addEventListener() {
    engine::EventDispatcher& dispatcher = engine::Director::instance().getEventDispatcher();
    m_pLoginCancelListener = dispatcher.addCustomEventListener(
        "EVENT_CLICK_ONLINE_LOGIN_CANCEL",
        [this](engine::EventCustom*) { leaveFor(SCENE_MAIN_MENU); });
    m_pLoginSuccessListener = dispatcher.addCustomEventListener(
        "EVENT_CLICK_ONLINE_LOGIN_SUCCESS",
        [this](engine::EventCustom*) { leaveFor(SCENE_ONLINE_HALL); });
}

void QorLoginLayerlController::removeEventListener() {
    engine::EventDispatcher& dispatcher = engine::Director::instance().getEventDispatcher();
    dispatcher.removeEventListener(m_pLoginCancelListener);
    dispatcher.removeEventListener(m_pLoginSuccessListener);
    m_pLoginCancelListener = nullptr;
    m_pLoginSuccessListener = nullptr;
}

void QorLoginLayerlController::leaveFor(emGameSceneType type) {
    destroyLayer();
    QorSceneController::getInstance()->gotoSceneByType(type);
    // Nothing refers to this controller once its listeners are gone.
    release();
}
