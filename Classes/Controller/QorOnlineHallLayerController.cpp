#include "Classes/Controller/QorOnlineHallLayerController.h"

#include <cstdint>

#include "Classes/App/QorSceneController.h"
#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Controller/QorTipPanelController.h"
#include "Classes/View/panel/QorTipPanel.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace {

const char* const kExitEvent = "EVENT_CLICK_ONLINE_BOTTOMMENU_EXIT_BUTTON";
const char* const kExitConfirmEvent = "EVENT_CLICK_ONLINE_BOTTOMMENU_EXIT_BUTTON_TIPPANEL_CONFIRM";

}  // namespace

QorOnlineHallLayerController* QorOnlineHallLayerController::create() {
    return new QorOnlineHallLayerController();
}

QorOnlineHallLayerController::~QorOnlineHallLayerController() {
    if (m_pHallLayer != nullptr) {
        m_pHallLayer->release();
    }
}

engine::Layer* QorOnlineHallLayerController::getLayer() {
    addEventListener();
    createLayer();
    QorZorderLayerManager::getInstance()->resetZorderLayers(m_pHallLayer);
    // The main menu's request for an automatic login is taken once.
    engine::UserDefault::instance().setBoolForKey("IsFromMainMenuLayer", false);
    return m_pHallLayer;
}

void QorOnlineHallLayerController::createLayer() {
    if (m_pHallLayer == nullptr) {
        m_pHallLayer = engine::Layer::create();
        m_pHallLayer->retain();
    }
}

void QorOnlineHallLayerController::destroyLayer() {
    removeEventListener();
}

void QorOnlineHallLayerController::addEventListener() {
    engine::EventDispatcher& dispatcher = engine::Director::instance().getEventDispatcher();
    m_pExitListener = dispatcher.addCustomEventListener(kExitEvent, [](engine::EventCustom*) {
        QorTipPanelController::getInstance()->showPanel("确定退出联网吗？", TIPPANEL_TYPE_OK_CANCEL,
                                                        kExitEvent);
    });
    m_pExitConfirmListener = dispatcher.addCustomEventListener(
        kExitConfirmEvent, [this](engine::EventCustom* event) { onExitAnswer(event); });
}

void QorOnlineHallLayerController::removeEventListener() {
    engine::EventDispatcher& dispatcher = engine::Director::instance().getEventDispatcher();
    dispatcher.removeEventListener(m_pExitListener);
    dispatcher.removeEventListener(m_pExitConfirmListener);
    m_pExitListener = nullptr;
    m_pExitConfirmListener = nullptr;
}

void QorOnlineHallLayerController::onExitAnswer(engine::EventCustom* event) {
    if (reinterpret_cast<intptr_t>(event->getUserData()) != 0) {
        return;
    }
    destroyLayer();
    QorSceneController::getInstance()->gotoSceneByType(SCENE_MAIN_MENU);
    // Nothing refers to this controller once its listeners are gone.
    release();
}
