#include "Classes/Controller/QorMainMenuLayerController.h"

#include "Classes/App/QorSceneController.h"
#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/View/layer/MainMenuLayer.h"
#include "engine/platform/UserDefault.h"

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
    m_listeners.add(&m_pHumanComputerListener, "EVENT_MAIN_MENU_HUMAN_COMPUTER",
                    [](engine::EventCustom*) {
                        QorSceneController::getInstance()->gotoSceneByType(SCENE_HUMAN_COMPUTER);
                    });
    m_listeners.add(&m_pHumanHumanListener, "EVENT_MAIN_MENU_HUMAN_HUMAN",
                    [](engine::EventCustom*) {
                        QorSceneController::getInstance()->gotoSceneByType(SCENE_HUMAN_HUMAN);
                    });
    m_listeners.add(&m_pOnlineListener, "EVENT_MAIN_MENU_ONLINE",
                    [this](engine::EventCustom*) { onOnline(); });
}

void QorMainMenuLayerController::removeEventListener() {
    m_listeners.clear();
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
