/*
 * Runs the online hall between login and a game table: automatic login, room entry, rankings and
 * the account panels. Events drive it; getLayer registers the handlers from one table, and each
 * handler closes the panels it replaces before or after opening the next. Login and room entry are
 * requests whose reply arrives as an event or is given up by a time-out, with a ticket tying each
 * to its waiting overlay. Scene changes go through leaveFor, which tears the hall down and gives
 * up the controller's own reference. The static ntag remembers which of two middle panels to bring
 * back.
 */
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
#include "Classes/Controller/QorControllerSlot.h"
#include "Classes/Controller/QorLoadingPanelController.h"
#include "Classes/Controller/QorModifyNamePanelController.h"
#include "Classes/Controller/QorModifyPwdPanelController.h"
#include "Classes/Controller/QorOnlineBottomPanelController.h"
#include "Classes/Controller/QorOnlineHelpPanelController.h"
#include "Classes/Controller/QorOnlineRankMiddleController.h"
#include "Classes/Controller/QorOnlineRankPanelController.h"
#include "Classes/Controller/QorOnlineRoomPanelController.h"
#include "Classes/Controller/QorPersonalInfoPanelController.h"
#include "Classes/Controller/QorPlayerInfoPanelController.h"
#include "Classes/Controller/QorRootLayer.h"
#include "Classes/Controller/QorTipPanelController.h"
#include "Classes/View/layer/QorOnlineHallLayer.h"
#include "Classes/View/panel/QorTipPanel.h"
#include "engine/base/Log.h"
#include "engine/event/EventCustom.h"
#include "engine/platform/UserDefault.h"

namespace {

// The exit and logout names serve twice: as the button event listened for, and as the key of the
// question it raises. The two login names are dialog keys only. LISTENING awaits each answer under
// the key followed by "_TIPPANEL_CONFIRM", so a changed key needs its row changed too.
const char* const kExitEvent = "EVENT_CLICK_ONLINE_BOTTOMMENU_EXIT_BUTTON";
const char* const kLogoutEvent = "EVENT_CLICK_PLAYERINFO_LOGOUT";
const char* const kLoginFailed = "AUTO_LOGIN_FAILED";
const char* const kLoginError = "AUTO_LOGIN_ERROR";
const float kToastSeconds = 1.0f;
const float kWaitSeconds = 3.0f;

// The number travels in the pointer itself, so the user data must never be dereferenced here. An
// event sent with null data reads as 0, which the handlers below treat as a real value: a failed
// request, or the first button of a dialog.
intptr_t valueOf(const engine::EventCustom* event) {
    return reinterpret_cast<intptr_t>(event->getUserData());
}

void toast(const std::string& text) {
    QorTipPanelController::getInstance()->showBlackPanel(text, kToastSeconds);
}

// Shows a panel through its controller's `make` unless one is shown.
template <class T, class Make>
void openPanel(T*& controller, Make make) {
    // A held panel is kept and make is not called. A panel that should appear with new contents
    // therefore has to be destroyed first.
    if (controller == nullptr) {
        controller = make();
    }
}

}  // namespace

// 0 stands for the room panel, 1 for the ranking menu. Being static it outlives the controller,
// but getLayer opens the room panel and so sets it back to 0 for each new hall.
int QorOnlineHallLayerController::ntag = 0;

// One row per event, so a new event needs only a handler and a row. The confirm and back buttons
// of the name and password panels share a handler, because both lead back to the panel they came
// from.
const QorOnlineHallLayerController::Listening QorOnlineHallLayerController::LISTENING[] = {
    {"EVENT_CLICK_ONLINE_ROOM_ARDER", &QorOnlineHallLayerController::onOrdinaryRoom},
    {"EVENT_CLICK_ONLINE_ROOM_MASTER", &QorOnlineHallLayerController::onMasterRoom},
    {NET_EVENT_ENTER_ROOM, &QorOnlineHallLayerController::onEnterRoom},
    {"EVENT_CLICK_ONLINE_ROOM_RANKMENU", &QorOnlineHallLayerController::onRankMenu},
    {"EVENT_CLICK_ONLINE_ROOM_RANKLIST", &QorOnlineHallLayerController::onRankList},
    {"EVENT_CLICK_ONLINE_RANK_PANEL_BUTTON", &QorOnlineHallLayerController::onRankPanelBack},
    {"EVENT_CLICK_ONLINE_BOTTOMMENU_USER_BUTTON", &QorOnlineHallLayerController::onUserButton},
    {"EVENT_CLICK_ONLINE_BOTTOMMENU_DETAILS_BUTTON",
     &QorOnlineHallLayerController::onDetailsButton},
    {kExitEvent, &QorOnlineHallLayerController::onExit},
    {"EVENT_CLICK_ONLINE_BOTTOMMENU_EXIT_BUTTON_TIPPANEL_CONFIRM",
     &QorOnlineHallLayerController::onExitAnswer},
    {"EVENT_CLICK_PLAYERINFO_MODIFY_PWD", &QorOnlineHallLayerController::onModifyPwd},
    {kLogoutEvent, &QorOnlineHallLayerController::onLogout},
    {"EVENT_CLICK_PLAYERINFO_LOGOUT_TIPPANEL_CONFIRM",
     &QorOnlineHallLayerController::onLogoutAnswer},
    {"EVENT_CLICK_PLAYERINFO_BACK", &QorOnlineHallLayerController::onPlayerInfoBack},
    {"EVENT_CLICK_PERSONAL_INFO_MODIFY_NAME", &QorOnlineHallLayerController::onModifyName},
    {"EVENT_CLICK_PERSONAL_INFO_HELP", &QorOnlineHallLayerController::onPersonalHelp},
    {"EVENT_CLICK_ONLINE_HELP_CONFIRM_BUTTON", &QorOnlineHallLayerController::onHelpConfirm},
    {"EVENT_CLICK_PERSONAL_INFO_BACK", &QorOnlineHallLayerController::onPersonalBack},
    {"EVENT_CLICK_MODIFY_NAME_CONFIRM", &QorOnlineHallLayerController::onModifyNameDone},
    {"EVENT_CLICK_MODIFY_NAME_BACK", &QorOnlineHallLayerController::onModifyNameDone},
    {"EVENT_CLICK_MODIFY_PWD_CONFIRM", &QorOnlineHallLayerController::onModifyPwdDone},
    {"EVENT_CLICK_MODIFY_PWD_BACK", &QorOnlineHallLayerController::onModifyPwdDone},
    {"AUTO_LOGIN_FAILED_TIPPANEL_CONFIRM", &QorOnlineHallLayerController::onLoginFailedAnswer},
    {"AUTO_LOGIN_ERROR_TIPPANEL_CONFIRM", &QorOnlineHallLayerController::onLoginErrorAnswer},
    {NET_EVENT_LOGIN, &QorOnlineHallLayerController::onLogin},
};

QorOnlineHallLayerController* QorOnlineHallLayerController::create() {
    return new QorOnlineHallLayerController();
}

QorOnlineHallLayerController::~QorOnlineHallLayerController() = default;

// Listeners are registered before anything is built or sent, so the login reply finds its handler.
// If no layer results, they are removed again and the controller gives itself up; the caller gets
// null and must not use the controller further.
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
    QorZorderLayerManager::getInstance()->resetZorderLayers(m_pHallLayer.get());
    engine::UserDefault& store = engine::UserDefault::instance();
    // The flag is used up here: a later entry, such as a return from a table, logs in again only
    // if the flag has been set anew in the meantime.
    if (store.getBoolForKey("IsFromMainMenuLayer")) {
        doAutoLogin();
        store.setBoolForKey("IsFromMainMenuLayer", false);
    }
    createRoomPanel();
    createBottomPanel();
    return m_pHallLayer.get();
}

void QorOnlineHallLayerController::createLayer() {
    QorRootLayer::make(m_pHallLayer);
}

void QorOnlineHallLayerController::addEventListener() {
    for (const Listening& row : LISTENING) {
        m_listeners.add(row.event, this, row.handler);
    }
}

void QorOnlineHallLayerController::removeEventListener() {
    m_listeners.clear();
}

// Covers all nine panel slots whichever are open, so it can be called from any state of the hall.
// It leaves the root layer and the controller's own reference alone; leaveFor deals with the
// latter.
void QorOnlineHallLayerController::destroyLayer() {
    destroyRoomPanel();
    destroyBottomPanel();
    destroyPlayerInfoPanel();
    destroyPersionalInfoPanel();
    destroyModifyPwdPanel();
    destroyModifyNamePanel();
    destroyHelpPanel();
    destroyRankPanel();
    destroyRankMiddlePanel();
    removeEventListener();
}

// The one way out to another scene. The connection stays open only on the way to a table, which
// goes on using it. Teardown comes before the scene change so that no hall handler is still
// registered when the next scene starts.
void QorOnlineHallLayerController::leaveFor(emGameSceneType type) {
    // Neither the main menu nor the login scene uses the game server: a room entry still
    // pending must neither seat the player later nor lead a later hall to a table.
    if (type != SCENE_ONLINE_GAME) {
        RuvMsgController::getInstance()->endConnection();
    }
    destroyLayer();
    QorSceneController::getInstance()->gotoSceneByType(type);
    // Nothing refers to the controller any more; the handler that called this still runs.
    autorelease();
}

// Used on entry from the main menu and again for each retry. The wait ends in one of two ways:
// NET_EVENT_LOGIN reaches onLogin, or three seconds pass and onLoginTimeOut runs.
void QorOnlineHallLayerController::doAutoLogin() {
    RuvHttpCommandLogin* login = new RuvHttpCommandLogin();
    login->sendAutoLoginMsg();
    // The request it sent holds the command until the reply.
    login->release();
    // The overlay is shared by all requests, so the ticket is kept to clear this showing and not
    // one that belongs to somebody else. Room entry keeps its own ticket for the same reason.
    m_nLoginTicket = QorLoadingPanelController::getInstance()->show(
        kWaitSeconds, &QorOnlineHallLayerController::onLoginTimeOut, this);
}

// No reply came, so nothing is known about the account and the dialog offers a retry. Its answer
// goes to onLoginFailedAnswer, while a refused login uses the other key and ends in
// onLoginErrorAnswer.
void QorOnlineHallLayerController::onLoginTimeOut() {
    QorLoadingPanelController::getInstance()->clear(m_nLoginTicket);
    QorTipPanelController::getInstance()->showPanel("登录失败", TIPPANEL_TYPE_RETRY_CANCEL,
                                                    kLoginFailed);
}

// 0 means the login was refused, any other value that it succeeded. Success changes no panel; it
// only refreshes the bottom bar, and skips that when the bar is closed, as it is behind a ranking
// list or an account panel.
void QorOnlineHallLayerController::onLogin(engine::EventCustom* event) {
    QorLoadingPanelController::getInstance()->clear(m_nLoginTicket);
    if (valueOf(event) == 0) {
        // A guest never typed a password, so it is not told that one was wrong.
        const bool guest = QorNetDataManager::getInstance()->getMyUserInfo()->bIsTourist;
        QorTipPanelController::getInstance()->showPanel(
            guest ? "游客登录失败，请重新登录" : "用户名或密码错误，请重新登录",
            TIPPANEL_TYPE_OK_CANCEL, kLoginError);
        return;
    }
    // The bottom bar filled its lines before the login had filled the player's record.
    if (m_pBottomPanelController != nullptr) {
        const QorUserInfo* me = QorNetDataManager::getInstance()->getMyUserInfo();
        m_pBottomPanelController->setLabelText(me->strNick, me->getStateString(), me->nScore,
                                               me->getWinning());
    }
}

// 0 sends the login again with a new ticket, 1 gives up and returns to the main menu; other values
// leave the hall as it is.
void QorOnlineHallLayerController::onLoginFailedAnswer(engine::EventCustom* event) {
    const intptr_t answer = valueOf(event);
    if (answer == 0) {
        doAutoLogin();
    } else if (answer == 1) {
        leaveFor(SCENE_MAIN_MENU);
    }
}

// Unlike after a time-out, 0 does not repeat the request: it opens the login scene, where the
// player can sign in anew.
void QorOnlineHallLayerController::onLoginErrorAnswer(engine::EventCustom* event) {
    const intptr_t answer = valueOf(event);
    if (answer == 0) {
        leaveFor(SCENE_LOGIN);
    } else if (answer == 1) {
        leaveFor(SCENE_MAIN_MENU);
    }
}

// Only the overlay goes. The request is not withdrawn and the listener stays, so a reply that
// arrives late is still handled by onEnterRoom.
void QorOnlineHallLayerController::onLoadingTimeOut() {
    toast("进入房间超时");
    QorLoadingPanelController::getInstance()->clear(m_nRoomTicket);
}

// The room must not be null. sendEnterRoom takes no argument, so the choice is first copied into
// the player's shared table record; the copy has to be complete before the request goes out.
void QorOnlineHallLayerController::enterRoom(const QorTableInfo* room) {
    m_nRoomTicket = QorLoadingPanelController::getInstance()->show(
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

// Guests are turned away first, whatever their score. The entry score itself is enough: with
// nEntry at 1000, a score of 999 gets the message and 1000 goes on to enterRoom. Neither refusal
// shows the overlay or touches the table record.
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
    // After its time-out another request may own the overlay: only the entry's own goes.
    QorLoadingPanelController::getInstance()->clear(m_nRoomTicket);
    if (valueOf(event) == 0) {
        toast("进入房间失败，请重试");
        RuvMsgController::getInstance()->clearWait();
        return;
    }
    // The table scene takes over the connection that carried this entry, which is why leaveFor
    // does not end it for this type.
    leaveFor(SCENE_ONLINE_GAME);
}

void QorOnlineHallLayerController::onRankMenu(engine::EventCustom*) {
    ntag = 1;
    destroyRoomPanel();
    createRankMiddlePanel();
}

// 0 and 1 pick the ranking list to show, which also takes the place of the bottom bar. 2 goes back
// to the room panel; the bar is normally still held then, and createBottomPanel leaves it as it
// is.
void QorOnlineHallLayerController::onRankList(engine::EventCustom* event) {
    const intptr_t kind = valueOf(event);
    if (kind == 0 || kind == 1) {
        destroyRankMiddlePanel();
        destroyBottomPanel();
        createRankPanel(static_cast<int>(kind));
    } else if (kind == 2) {
        destroyRankMiddlePanel();
        createRoomPanel();
        createBottomPanel();
    }
}

void QorOnlineHallLayerController::onRankPanelBack(engine::EventCustom* event) {
    if (valueOf(event) == 0) {
        destroyRankPanel();
        createRankMiddlePanel();
        createBottomPanel();
    }
}

// Closes whichever middle panel is open, together with the bottom bar. ntag is deliberately left
// untouched, since createLastBar needs it to find the way back.
void QorOnlineHallLayerController::destroyBars() {
    destroyRankMiddlePanel();
    destroyRoomPanel();
    destroyBottomPanel();
}

// Reopens the middle panel that was showing before an account panel. For example, onRankMenu sets
// ntag to 1, onDetailsButton closes the bars without changing it, and onPersonalBack then arrives
// here and opens the ranking menu instead of the rooms.
void QorOnlineHallLayerController::createLastBar() {
    if (ntag == 0) {
        createRoomPanel();
    } else {
        createRankMiddlePanel();
    }
}

// The guest test comes before any panel is closed, so a refused guest keeps the hall unchanged.
// The details button has no such test and opens for guests too.
void QorOnlineHallLayerController::onUserButton(engine::EventCustom*) {
    if (QorNetDataManager::getInstance()->getMyUserInfo()->bIsTourist) {
        toast("游客不能使用该功能");
        return;
    }
    destroyBars();
    createPlayerInfoPanel();
}

void QorOnlineHallLayerController::onDetailsButton(engine::EventCustom*) {
    destroyBars();
    createPersionalInfoPanel();
}

// Password and name changes sit one level deeper: their panels replace the account panel and
// return to it, not to the hall. ntag keeps its value throughout, so the final back button still
// finds the right middle panel.
void QorOnlineHallLayerController::onModifyPwd(engine::EventCustom*) {
    destroyPlayerInfoPanel();
    createModifyPwdPanel();
}

void QorOnlineHallLayerController::onPlayerInfoBack(engine::EventCustom*) {
    createLastBar();
    destroyPlayerInfoPanel();
    createBottomPanel();
}

void QorOnlineHallLayerController::onModifyName(engine::EventCustom*) {
    destroyPersionalInfoPanel();
    createModifyNamePanel();
}

void QorOnlineHallLayerController::onPersonalHelp(engine::EventCustom*) {
    destroyPersionalInfoPanel();
    // Which build this is, by tags only: never an address or a key.
    QorNetDataManager* data = QorNetDataManager::getInstance();
    createHelpPanel(data->getChannelName() + "_" + data->checkSeverUrl() + "_" +
                    data->checkUmengKey());
}

void QorOnlineHallLayerController::onHelpConfirm(engine::EventCustom*) {
    destroyHelpPanel();
    createPersionalInfoPanel();
}

void QorOnlineHallLayerController::onPersonalBack(engine::EventCustom*) {
    createLastBar();
    destroyPersionalInfoPanel();
    createBottomPanel();
}

// Reached by confirm and back alike. The personal panel was destroyed when the name panel opened,
// so it is built anew here.
void QorOnlineHallLayerController::onModifyNameDone(engine::EventCustom*) {
    destroyModifyNamePanel();
    createPersionalInfoPanel();
}

void QorOnlineHallLayerController::onModifyPwdDone(engine::EventCustom*) {
    destroyModifyPwdPanel();
    createPlayerInfoPanel();
}

// Only asks; the hall stays complete behind the question. onExitAnswer leaves on 0 and ignores
// every other answer.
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
    // Set even when the panel is already held, so ntag names the room panel after every call.
    ntag = 0;
    if (m_pRoomPanelController == nullptr) {
        m_pRoomPanelController = QorOnlineRoomPanelController::create();
    }
}

// Like the other destroy methods, this may be called with nothing open: destroyBars drops both
// middle panels although normally just one is held. The create methods test for null, so they rely
// on drop leaving the slot empty.
void QorOnlineHallLayerController::destroyRoomPanel() {
    QorControllerSlot::drop(m_pRoomPanelController);
}

void QorOnlineHallLayerController::createBottomPanel() {
    openPanel(m_pBottomPanelController, &QorOnlineBottomPanelController::create);
}

void QorOnlineHallLayerController::destroyBottomPanel() {
    QorControllerSlot::drop(m_pBottomPanelController);
}

void QorOnlineHallLayerController::createPlayerInfoPanel() {
    openPanel(m_pPlayerInfoPanelController, &QorPlayerInfoPanelController::create);
}

void QorOnlineHallLayerController::destroyPlayerInfoPanel() {
    QorControllerSlot::drop(m_pPlayerInfoPanelController);
}

void QorOnlineHallLayerController::createModifyPwdPanel() {
    openPanel(m_pModifyPwdPanelController, &QorModifyPwdPanelController::create);
}

void QorOnlineHallLayerController::destroyModifyPwdPanel() {
    QorControllerSlot::drop(m_pModifyPwdPanelController);
}

void QorOnlineHallLayerController::createPersionalInfoPanel() {
    // -1: the player's own account.
    openPanel(m_pPersonalInfoPanelController,
              [] { return QorPersonalInfoPanelController::create(-1); });
}

void QorOnlineHallLayerController::destroyPersionalInfoPanel() {
    QorControllerSlot::drop(m_pPersonalInfoPanelController);
}

void QorOnlineHallLayerController::createModifyNamePanel() {
    openPanel(m_pModifyNamePanelController, &QorModifyNamePanelController::create);
}

void QorOnlineHallLayerController::destroyModifyNamePanel() {
    QorControllerSlot::drop(m_pModifyNamePanelController);
}

// The lambda holds the text by reference, which is enough because openPanel calls it before
// returning. It must not be stored for later use.
void QorOnlineHallLayerController::createHelpPanel(const std::string& text) {
    openPanel(m_pHelpPanelController,
              [&text] { return QorOnlineHelpPanelController::create(text); });
}

void QorOnlineHallLayerController::destroyHelpPanel() {
    QorControllerSlot::drop(m_pHelpPanelController);
}

// The kind counts only when a new panel is made: asking for 1 while list 0 is held would leave
// list 0 showing. onRankPanelBack destroys the list before the menu offers another choice.
void QorOnlineHallLayerController::createRankPanel(int kind) {
    openPanel(m_pRankPanelController,
              [kind] { return QorOnlineRankPanelController::create(kind); });
}

void QorOnlineHallLayerController::destroyRankPanel() {
    QorControllerSlot::drop(m_pRankPanelController);
}

void QorOnlineHallLayerController::createRankMiddlePanel() {
    if (m_pRankMiddleController == nullptr) {
        ntag = 1;
        m_pRankMiddleController = QorOnlineRankMiddleController::create();
    }
}

void QorOnlineHallLayerController::destroyRankMiddlePanel() {
    QorControllerSlot::drop(m_pRankMiddleController);
}
