#include "Classes/Controller/QorMainMenuLayerController.h"

#include "Classes/App/QorSceneController.h"
#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/View/layer/MainMenuLayer.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"

namespace {

const char* const kFromMainMenuKey = "IsFromMainMenuLayer";

}  // namespace

QorMainMenuLayerController* QorMainMenuLayerController::sm_pMainMenuController = nullptr;

QorMainMenuLayerController* QorMainMenuLayerController::getInstance() {
    if (sm_pMainMenuController == nullptr) {
        sm_pMainMenuController = new QorMainMenuLayerController();
    }
    return sm_pMainMenuController;
}

QorMainMenuLayerController::QorMainMenuLayerController()
    : m_pHumanHumanListener(nullptr),
      m_pHumanComputerListener(nullptr),
      m_pOnlineListener(nullptr),
      m_pMainMenuLayer(nullptr) {
    engine::UserDefault::instance().setBoolForKey(kFromMainMenuKey, false);
    QorGlobalDefine::shared()->setGameSceneType(SCENE_MAIN_MENU);
    addEventListener();
}

MainMenuLayer* QorMainMenuLayerController::getMainMenuLayer() {
    if (m_pMainMenuLayer == nullptr) {
        m_pMainMenuLayer = MainMenuLayer::create();
        if (m_pMainMenuLayer != nullptr) {
            QorZorderLayerManager::getInstance()->resetZorderLayers(m_pMainMenuLayer);
        }
    }
    return m_pMainMenuLayer;
}

void QorMainMenuLayerController::addEventListener() {
    engine::EventDispatcher& dispatcher = engine::Director::instance().getEventDispatcher();
    m_pHumanComputerListener = dispatcher.addCustomEventListener(
        "EVENT_MAIN_MENU_HUMAN_COMPUTER", [](engine::EventCustom*) {
            QorSceneController::getInstance()->gotoSceneByType(SCENE_HUMAN_COMPUTER);
        });
    m_pHumanHumanListener =
        dispatcher.addCustomEventListener("EVENT_MAIN_MENU_HUMAN_HUMAN", [](engine::EventCustom*) {
            QorSceneController::getInstance()->gotoSceneByType(SCENE_HUMAN_HUMAN);
        });
    m_pOnlineListener = dispatcher.addCustomEventListener(
        "EVENT_MAIN_MENU_ONLINE", [this](engine::EventCustom*) { onOnline(); });
}

void QorMainMenuLayerController::removeEventListener() {
    engine::EventDispatcher& dispatcher = engine::Director::instance().getEventDispatcher();
    dispatcher.removeEventListener(m_pHumanComputerListener);
    dispatcher.removeEventListener(m_pHumanHumanListener);
    dispatcher.removeEventListener(m_pOnlineListener);
    m_pHumanComputerListener = nullptr;
    m_pHumanHumanListener = nullptr;
    m_pOnlineListener = nullptr;
}

void QorMainMenuLayerController::onOnline() {
    QorGlobalDefine* settings = QorGlobalDefine::shared();
    settings->loadData();
    if (settings->getIsAutoLogin()) {
        engine::UserDefault::instance().setBoolForKey(kFromMainMenuKey, true);
        QorSceneController::getInstance()->gotoSceneByType(SCENE_ONLINE_HALL);
    } else {
        QorSceneController::getInstance()->gotoSceneByType(SCENE_LOGIN);
    }
}
