#include "Classes/Controller/QorOnlineHallLayerController.h"

#include <cstdint>
#include <string>

#include "Classes/App/QorSceneController.h"
#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Component/Http/QorHttpEventDefine.h"
#include "Classes/Component/Http/QorNetDataManager.h"
#include "Classes/Component/Http/QorSeverInfo.h"
#include "Classes/Component/Http/QorTableInfo.h"
#include "Classes/Component/Http/QorUserInfo.h"
#include "Classes/Component/Http/RuvHttpCommandLogin.h"
#include "Classes/Component/Socket/QorNetEventDefine.h"
#include "Classes/Component/Socket/RuvMsgController.h"
#include "Classes/Controller/QorLoadingPanelController.h"
#include "Classes/Controller/QorOnlineRankMiddleController.h"
#include "Classes/Controller/QorOnlineRoomPanelController.h"
#include "Classes/Controller/QorTipPanelController.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/View/layer/QorOnlineHallLayer.h"
#include "Classes/View/panel/QorTipPanel.h"
#include "engine/base/Log.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"

namespace {

const char* const kExitEvent = "EVENT_CLICK_ONLINE_BOTTOMMENU_EXIT_BUTTON";
const char* const kLogoutEvent = "EVENT_CLICK_PLAYERINFO_LOGOUT";
const char* const kLoginFailed = "AUTO_LOGIN_FAILED";
const char* const kLoginError = "AUTO_LOGIN_ERROR";
const float kToastSeconds = 1.0f;
const float kWaitSeconds = 3.0f;

intptr_t valueOf(const engine::EventCustom* event) {
    return reinterpret_cast<intptr_t>(event->getUserData());
}

void toast(const std::string& text) {
    QorTipPanelController::getInstance()->showBlackPanel(text, kToastSeconds);
}

engine::EventDispatcher& dispatcher() {
    return engine::Director::instance().getEventDispatcher();
}

}  // namespace

int QorOnlineHallLayerController::ntag = 0;

const QorOnlineHallLayerController::Listening QorOnlineHallLayerController::LISTENING[] = {
    {"EVENT_CLICK_ONLINE_ROOM_ARDER", &QorOnlineHallLayerController::onOrdinaryRoom},
    {"EVENT_CLICK_ONLINE_ROOM_MASTER", &QorOnlineHallLayerController::onMasterRoom},
    {NET_EVENT_ENTER_ROOM, &QorOnlineHallLayerController::onEnterRoom},
    {"EVENT_CLICK_ONLINE_ROOM_RANKMENU", &QorOnlineHallLayerController::onRankMenu},
    {"EVENT_CLICK_ONLINE_ROOM_RANKLIST", &QorOnlineHallLayerController::onRankList},
    {"EVENT_CLICK_ONLINE_RANK_PANEL_BUTTON", &QorOnlineHallLayerController::onRankPanelBack},
    {kExitEvent, &QorOnlineHallLayerController::onExit},
    {"EVENT_CLICK_ONLINE_BOTTOMMENU_EXIT_BUTTON_TIPPANEL_CONFIRM",
     &QorOnlineHallLayerController::onExitAnswer},
    {kLogoutEvent, &QorOnlineHallLayerController::onLogout},
    {"EVENT_CLICK_PLAYERINFO_LOGOUT_TIPPANEL_CONFIRM",
     &QorOnlineHallLayerController::onLogoutAnswer},
    {"AUTO_LOGIN_FAILED_TIPPANEL_CONFIRM", &QorOnlineHallLayerController::onLoginFailedAnswer},
    {"AUTO_LOGIN_ERROR_TIPPANEL_CONFIRM", &QorOnlineHallLayerController::onLoginErrorAnswer},
    {NET_EVENT_LOGIN, &QorOnlineHallLayerController::onLogin},
};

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
    if (m_pHallLayer == nullptr) {
        // No hall to show: the scene stays empty and nothing listens for it.
        engine::Log::write("online hall layer not made");
        removeEventListener();
        autorelease();
        return nullptr;
    }
    QorZorderLayerManager::getInstance()->resetZorderLayers(m_pHallLayer);
    engine::UserDefault& store = engine::UserDefault::instance();
    if (store.getBoolForKey("IsFromMainMenuLayer")) {
        doAutoLogin();
        store.setBoolForKey("IsFromMainMenuLayer", false);
    }
    createRoomPanel();
    return m_pHallLayer;
}

void QorOnlineHallLayerController::createLayer() {
    if (m_pHallLayer == nullptr) {
        m_pHallLayer = QorOnlineHallLayer::create();
        if (m_pHallLayer != nullptr) {
            m_pHallLayer->retain();
        }
    }
}

void QorOnlineHallLayerController::addEventListener() {
    for (int i = 0; i < LISTENER_COUNT; ++i) {
        const Handler handler = LISTENING[i].handler;
        m_pListeners[i] = dispatcher().addCustomEventListener(
            LISTENING[i].event,
            [this, handler](engine::EventCustom* event) { (this->*handler)(event); });
    }
}

void QorOnlineHallLayerController::removeEventListener() {
    for (engine::EventListenerCustom*& listener : m_pListeners) {
        dispatcher().removeEventListener(listener);
        listener = nullptr;
    }
}

void QorOnlineHallLayerController::destroyLayer() {
    destroyRoomPanel();
    destroyRankMiddlePanel();
    removeEventListener();
}

void QorOnlineHallLayerController::leaveFor(emGameSceneType type) {
    destroyLayer();
    QorSceneController::getInstance()->gotoSceneByType(type);
    // Nothing refers to the controller any more; the handler that called this still runs.
    autorelease();
}

void QorOnlineHallLayerController::doAutoLogin() {
    QorGlobalDefine* settings = QorGlobalDefine::shared();
    RuvHttpCommandLogin* login = new RuvHttpCommandLogin();
    login->sendLoginMsg(settings->getUserName(), settings->getUserPwd());
    // The request it sent holds the command until the reply.
    login->release();
    QorLoadingPanelController::getInstance()->show(
        kWaitSeconds, &QorOnlineHallLayerController::onLoginTimeOut, this);
}

void QorOnlineHallLayerController::onLoginTimeOut() {
    QorLoadingPanelController::getInstance()->clear();
    QorTipPanelController::getInstance()->showPanel("登录失败", TIPPANEL_TYPE_RETRY_CANCEL,
                                                    kLoginFailed);
}

void QorOnlineHallLayerController::onLogin(engine::EventCustom* event) {
    QorLoadingPanelController::getInstance()->clear();
    if (valueOf(event) == 0) {
        QorTipPanelController::getInstance()->showPanel("用户名或密码错误，请重新登录",
                                                        TIPPANEL_TYPE_OK_CANCEL, kLoginError);
    }
}

void QorOnlineHallLayerController::onLoginFailedAnswer(engine::EventCustom* event) {
    const intptr_t answer = valueOf(event);
    if (answer == 0) {
        doAutoLogin();
    } else if (answer == 1) {
        leaveFor(SCENE_MAIN_MENU);
    }
}

void QorOnlineHallLayerController::onLoginErrorAnswer(engine::EventCustom* event) {
    const intptr_t answer = valueOf(event);
    if (answer == 0) {
        leaveFor(SCENE_LOGIN);
    } else if (answer == 1) {
        leaveFor(SCENE_MAIN_MENU);
    }
}

void QorOnlineHallLayerController::onLoadingTimeOut() {
    toast("进入房间超时");
    QorLoadingPanelController::getInstance()->clear();
}

void QorOnlineHallLayerController::enterRoom(const QorTableInfo* room) {
    QorLoadingPanelController::getInstance()->show(
        kWaitSeconds, &QorOnlineHallLayerController::onLoadingTimeOut, this);
    QorTableInfo* table = QorNetDataManager::getInstance()->getMyTableInfo();
    table->nActionTime = room->nActionTime;
    table->nEntry = room->nEntry;
    table->nRoundTime = room->nRoundTime;
    table->strRoomId = room->strRoomId;
    table->strTableId = room->strTableId;
    RuvMsgController::getInstance()->sendEnterRoom();
}

void QorOnlineHallLayerController::onOrdinaryRoom(engine::EventCustom*) {
    enterRoom(QorNetDataManager::getInstance()->getSeverInfo()->pOrdinaryRoom);
}

void QorOnlineHallLayerController::onMasterRoom(engine::EventCustom*) {
    QorNetDataManager* data = QorNetDataManager::getInstance();
    const QorUserInfo* me = data->getMyUserInfo();
    const QorTableInfo* room = data->getSeverInfo()->pMasterRoom;
    if (me->bIsTourist) {
        toast("游客无法使用高手区");
        return;
    }
    if (me->nScore < room->nEntry) {
        toast("高手区需要" + std::to_string(room->nEntry) + "分以上");
        return;
    }
    enterRoom(room);
}

void QorOnlineHallLayerController::onEnterRoom(engine::EventCustom* event) {
    QorLoadingPanelController::getInstance()->clear();
    if (valueOf(event) == 0) {
        toast("进入房间失败，请重试");
        RuvMsgController::getInstance()->clearWait();
        return;
    }
    leaveFor(SCENE_ONLINE_GAME);
}

void QorOnlineHallLayerController::onRankMenu(engine::EventCustom*) {
    ntag = 1;
    destroyRoomPanel();
    createRankMiddlePanel();
}

void QorOnlineHallLayerController::onRankList(engine::EventCustom* event) {
    const intptr_t kind = valueOf(event);
    if (kind == 2) {
        destroyRankMiddlePanel();
        createRoomPanel();
    }
}

void QorOnlineHallLayerController::onRankPanelBack(engine::EventCustom* event) {
    if (valueOf(event) == 0) {
        createRankMiddlePanel();
    }
}

void QorOnlineHallLayerController::onExit(engine::EventCustom*) {
    QorTipPanelController::getInstance()->showPanel("确定退出联网吗？", TIPPANEL_TYPE_OK_CANCEL,
                                                    kExitEvent);
}

void QorOnlineHallLayerController::onExitAnswer(engine::EventCustom* event) {
    if (valueOf(event) == 0) {
        leaveFor(SCENE_MAIN_MENU);
    }
}

void QorOnlineHallLayerController::onLogout(engine::EventCustom*) {
    QorTipPanelController::getInstance()->showPanel("确定注销当前用户吗？", TIPPANEL_TYPE_OK_CANCEL,
                                                    kLogoutEvent);
}

void QorOnlineHallLayerController::onLogoutAnswer(engine::EventCustom* event) {
    // Logging out keeps the saved account and the automatic-login choice.
    if (valueOf(event) == 0) {
        leaveFor(SCENE_LOGIN);
    }
}

void QorOnlineHallLayerController::createRoomPanel() {
    ntag = 0;
    if (m_pRoomPanelController == nullptr) {
        m_pRoomPanelController = QorOnlineRoomPanelController::create();
    }
}

void QorOnlineHallLayerController::destroyRoomPanel() {
    if (m_pRoomPanelController != nullptr) {
        m_pRoomPanelController->destroy();
        // Its own press handler may be the caller: it is freed once the frame is over.
        m_pRoomPanelController->autorelease();
        m_pRoomPanelController = nullptr;
    }
}

void QorOnlineHallLayerController::createRankMiddlePanel() {
    if (m_pRankMiddleController == nullptr) {
        ntag = 1;
        m_pRankMiddleController = QorOnlineRankMiddleController::create();
    }
}

void QorOnlineHallLayerController::destroyRankMiddlePanel() {
    if (m_pRankMiddleController != nullptr) {
        m_pRankMiddleController->destroy();
        m_pRankMiddleController->release();
        m_pRankMiddleController = nullptr;
    }
}
