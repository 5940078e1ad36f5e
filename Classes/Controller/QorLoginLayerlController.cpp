#include "Classes/Controller/QorLoginLayerlController.h"

#include "Classes/App/QorSceneController.h"
#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Controller/QorControllerSlot.h"
#include "Classes/Controller/QorLoginPanelController.h"
#include "Classes/Controller/QorRegisterPanelController.h"
#include "Classes/Data/QorDeviceInfo.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Data/QorSysUtil.h"
#include "Classes/View/layer/QorLoginLayer.h"
#include "Classes/View/panel/QorLoginEventDefine.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/scene/Director.h"

namespace {

engine::EventDispatcher& dispatcher() {
    return engine::Director::instance().getEventDispatcher();
}

}  // namespace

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
    createLoginPanel();
    return m_pLoginLayer;
}

void QorLoginLayerlController::createLayer() {
    if (m_pLoginLayer == nullptr) {
        m_pLoginLayer = QorLoginLayer::create();
    }
}

void QorLoginLayerlController::createLoginPanel() {
    if (m_pLoginPanelController == nullptr) {
        m_pLoginPanelController = QorLoginPanelController::create();
    }
}

void QorLoginLayerlController::destroyLoginPanel() {
    QorControllerSlot::drop(m_pLoginPanelController);
}

void QorLoginLayerlController::createRegisterPanel() {
    if (m_pRegisterPanelController == nullptr) {
        m_pRegisterPanelController = QorRegisterPanelController::create();
    }
}

void QorLoginLayerlController::destroyRegisterPanel() {
    QorControllerSlot::drop(m_pRegisterPanelController);
}

void QorLoginLayerlController::addEventListener() {
    m_pLoginCancelListener = dispatcher().addCustomEventListener(
        EVENT_CLICK_ONLINE_LOGIN_CANCEL,
        [this](engine::EventCustom*) { leaveFor(SCENE_MAIN_MENU); });
    m_pLoginRegisterListener = dispatcher().addCustomEventListener(
        EVENT_CLICK_ONLINE_LOGIN_REGISTER, [this](engine::EventCustom*) {
            destroyLoginPanel();
            createRegisterPanel();
        });
    m_pRegisterCancelListener = dispatcher().addCustomEventListener(
        EVENT_CLICK_ONLINE_REGISTER_CANCEL, [this](engine::EventCustom*) {
            destroyRegisterPanel();
            createLoginPanel();
        });
    // The guest logs in inside the login form; this event only keeps its place.
    m_pLoginGuestListener = dispatcher().addCustomEventListener(EVENT_CLICK_ONLINE_LOGIN_GUEST,
                                                                [](engine::EventCustom*) {});
    m_pLoginSuccessListener = dispatcher().addCustomEventListener(
        EVENT_CLICK_ONLINE_LOGIN_SUCCESS,
        [this](engine::EventCustom*) { leaveFor(SCENE_ONLINE_HALL); });
}

void QorLoginLayerlController::removeEventListener() {
    engine::EventListenerCustom** listeners[] = {&m_pLoginCancelListener, &m_pLoginRegisterListener,
                                                 &m_pRegisterCancelListener, &m_pLoginGuestListener,
                                                 &m_pLoginSuccessListener};
    for (engine::EventListenerCustom** listener : listeners) {
        dispatcher().removeEventListener(*listener);
        *listener = nullptr;
    }
}

void QorLoginLayerlController::destroyLayer() {
    destroyLoginPanel();
    destroyRegisterPanel();
    removeEventListener();
}

void QorLoginLayerlController::leaveFor(emGameSceneType type) {
    destroyLayer();
    QorSceneController::getInstance()->gotoSceneByType(type);
    // Nothing refers to this controller any more; it goes once the frame is over.
    autorelease();
}
