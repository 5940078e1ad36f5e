/*
 * Runs the login scene: it supplies the scene's layer, swaps the login and registration forms on
 * events, and leaves for another scene on cancel or success. getLayer() is the entry point that
 * registers the listeners and opens the first form. Each form's controller sits in a slot that is
 * null while the form is closed. leaveFor() is the single way out; it takes the forms and
 * listeners down and gives up the controller itself.
 */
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

QorLoginLayerlController* QorLoginLayerlController::create() {
    return new QorLoginLayerlController();
}

// The device data is stored here, before getLayer() creates any form, so the forms find it already
// set.
QorLoginLayerlController::QorLoginLayerlController() {
    QorDeviceInfo device;
    device.strMobileID = QorSysUtil::GetMobileID();
    device.strMobileModel = QorSysUtil::GetMobileModel();
    QorGlobalDefine::shared()->setDeviceInfo(device);
}

QorLoginLayerlController::~QorLoginLayerlController() = default;

engine::Layer* QorLoginLayerlController::getLayer() {
    addEventListener();
    createLayer();
    // The manager's layers are reset onto the login layer before the form is made, so that a form
    // showing itself on one of them lands in this scene.
    QorZorderLayerManager::getInstance()->resetZorderLayers(m_pLoginLayer.get());
    createLoginPanel();
    // The caller gets a bare pointer; m_pLoginLayer keeps its own reference for as long as this
    // controller lives.
    return m_pLoginLayer.get();
}

void QorLoginLayerlController::createLayer() {
    // A repeated getLayer() call reuses the layer already made.
    if (m_pLoginLayer == nullptr) {
        // create() hands over its creation reference.
        m_pLoginLayer = engine::RefPtr<QorLoginLayer>::adopt(QorLoginLayer::create());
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
    m_listeners.add(&m_pLoginCancelListener, EVENT_CLICK_ONLINE_LOGIN_CANCEL,
                    [this](engine::EventCustom*) { leaveFor(SCENE_MAIN_MENU); });
    m_listeners.add(&m_pLoginRegisterListener, EVENT_CLICK_ONLINE_LOGIN_REGISTER,
                    [this](engine::EventCustom*) {
                        // The old form is closed before the new one opens, so the two are not up
                        // together during the swap.
                        destroyLoginPanel();
                        createRegisterPanel();
                    });
    m_listeners.add(&m_pRegisterCancelListener, EVENT_CLICK_ONLINE_REGISTER_CANCEL,
                    [this](engine::EventCustom*) {
                        destroyRegisterPanel();
                        createLoginPanel();
                    });
    // The guest logs in inside the login form; this event only keeps its place.
    m_listeners.add(&m_pLoginGuestListener, EVENT_CLICK_ONLINE_LOGIN_GUEST,
                    [](engine::EventCustom*) {});
    m_listeners.add(&m_pLoginSuccessListener, EVENT_CLICK_ONLINE_LOGIN_SUCCESS,
                    [this](engine::EventCustom*) { leaveFor(SCENE_ONLINE_HALL); });
}

void QorLoginLayerlController::removeEventListener() {
    m_listeners.clear();
}

// The login layer itself stays: m_pLoginLayer still holds it until the controller is freed, which
// keeps it alive through the scene change.
void QorLoginLayerlController::destroyLayer() {
    destroyLoginPanel();
    destroyRegisterPanel();
    removeEventListener();
}

// Must run only once per controller, as each autorelease() gives up one reference; the listeners
// that call it are removed in its first step. The release is deferred because the call comes from
// a closure that captured this controller, and freeing it at once would pull it from under the
// running handler.
void QorLoginLayerlController::leaveFor(emGameSceneType type) {
    destroyLayer();
    QorSceneController::getInstance()->gotoSceneByType(type);
    // Nothing refers to this controller any more; it goes once the frame is over.
    autorelease();
}
