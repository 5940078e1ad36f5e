/*
 * Runs the online table from sitting down to the return to the hall. getLayer() registers the
 * listeners and builds the layer and its panels; after that, server messages, button presses and
 * the time-check event drive everything. Before a game two ready flags decide when the desk panel
 * closes; during it, turn events set deadlines that checkTime turns into the clocks shown. A
 * result opens its panel, and confirming that resets the table for another game. Leaving goes
 * through gotoHall(), which removes panels, timer and listeners before the controller is given to
 * the autorelease pool.
 */
#include "Classes/Controller/QorOnlineGameLayerController.h"

#include <cstdint>

#include "Classes/App/QorSceneController.h"
#include "Classes/App/QorWindowUtil.h"
#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Component/Http/QorNetDataManager.h"
#include "Classes/Component/Http/QorResultInfo.h"
#include "Classes/Component/Socket/QorNetEventDefine.h"
#include "Classes/Component/Socket/RuvMsgController.h"
#include "Classes/Controller/QorControllerSlot.h"
#include "Classes/Controller/QorDeskMatchPanelController.h"
#include "Classes/Controller/QorFunctionSetController.h"
#include "Classes/Controller/QorGameOppoInfoPanelController.h"
#include "Classes/Controller/QorGamePlayerInfoPanelController.h"
#include "Classes/Controller/QorLoadingPanelController.h"
#include "Classes/Controller/QorOnlineChatPanelController.h"
#include "Classes/Controller/QorOnlineMatchInfoPanelController.h"
#include "Classes/Controller/QorOnlineMenuMenuPanelController.h"
#include "Classes/Controller/QorOnlineResultPanelController.h"
#include "Classes/Controller/QorRootLayer.h"
#include "Classes/Controller/QorTipPanelController.h"
#include "Classes/Data/QorPreLoadingWord.h"
#include "Classes/Data/QorTimeUtil.h"
#include "Classes/Game/GameController.h"
#include "Classes/Game/QorManualManager.h"
#include "Classes/View/layer/QorOnlineGameLayer.h"
#include "Classes/View/panel/QorOnlineChatPanel.h"
#include "Classes/View/panel/QorTipPanel.h"
#include "engine/base/Log.h"
#include "engine/event/EventCustom.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace {

const float kToastSeconds = 1.0f;
const float kLostConnectionToastSeconds = 2.5f;
const float kChangeTableTimeOut = 3.0f;
// Longer than the 2.5 s toast, so the notice of the lost connection has run its time before the
// scene changes.
const float kReturnToHallDelay = 3.0f;
// The built-in text of chat phrase n (0 to 4) is at this key plus n.
const int kChatWordKey = 11;
// The opponent's phrases show this far above the middle of the screen (design units).
const float kOppoChatOffset = 350.0f;
// An answer to a confirmation goes on only for the dialog's first button.
const intptr_t kFirstButton = 0;
const intptr_t kSecondButton = 1;
const int kTableStatusReady = 3;
const int kColourWhite = 1;
// The player card shows the own record for 1 and the opponent's for 0.
const int kOwnCard = 1;
const int kOppoCard = 0;

// The number is the pointer's own value, so null reads as 0, which equals kFirstButton. Events
// that carry an object, such as a move or a result, cast the pointer instead.
intptr_t intData(engine::EventCustom* event) {
    return reinterpret_cast<intptr_t>(event->getUserData());
}

RuvMsgController* msg() {
    return RuvMsgController::getInstance();
}

QorNetDataManager* store() {
    return QorNetDataManager::getInstance();
}

void toast(const std::string& text, float seconds = kToastSeconds) {
    QorTipPanelController::getInstance()->showBlackPanel(text, seconds);
}

bool isMyTurn() {
    return store()->getNetGameTurn() == NET_GAME_TURN_ME;
}

// Counts the entries of the shared game record; both take-back handlers ask for at least 2.
size_t moveCount() {
    return QorManualManager::getInstance()->getManual()->size();
}

// The toast for a game's end reason; empty for the reasons that have none.
std::string reasonText(int why) {
    switch (why) {
        case 3:
            return "认输，游戏结束。";
        case 7:
            return "步时用尽，对局结束。";
        case 8:
            return "局时用尽，对局结束。";
        default:
            return "";
    }
}

// 0 is a win and 1 a loss; any other value, unknown ones included, gets the title of a draw.
std::string resultTitle(int result) {
    switch (result) {
        case 0:
            return "胜利！";
        case 1:
            return "失败";
        default:
            return "和棋";
    }
}

// Seconds from now until a deadline, never below zero.
long secondsUntil(long deadline) {
    // With a deadline of 1000, a clock at 970 gives 30; at 1005 the difference is -5 and the
    // result 0.
    const long left = deadline - QorTimeUtil::getNowSc();
    return left < 0 ? 0 : left;
}

}  // namespace

// Only constructs the controller: it has no layer and hears no events until getLayer() runs. The
// reference held from new is the one gotoHall() hands to the pool.
QorOnlineGameLayerController* QorOnlineGameLayerController::create() {
    return new QorOnlineGameLayerController();
}

QorOnlineGameLayerController::QorOnlineGameLayerController() = default;

QorOnlineGameLayerController::~QorOnlineGameLayerController() = default;

engine::Layer* QorOnlineGameLayerController::getLayer() {
    addEventListener();
    createLayer();
    // Must precede the panels: a panel controller such as the chat's looks up the pop-up layer in
    // the manager when it is created.
    QorZorderLayerManager::getInstance()->resetZorderLayers(m_pGameLayer.get());
    createDeskMatchPanel();
    createGamePlayerInfoPanel();
    createGameOppoInfoPanel();
    GameController::getInstance()->doNetClearGame();
    return m_pGameLayer.get();
}

void QorOnlineGameLayerController::createLayer() {
    QorRootLayer::make(m_pGameLayer);
}

void QorOnlineGameLayerController::destroyLayer() {
    // The slots are null after this, which checkTime relies on when a countdown has just left the
    // table.
    destroyDeskMatchPanel();
    destroyGamePlayerInfoPanel();
    destroyGameOppoInfoPanel();
    destroyChatPanel();
    destroyOnlineMenuMenuPanel();
    destroyResultPanel();
    QorControllerSlot::drop(m_pOnlineMatchInfoPanelController);
    destroyFunctionSetPanel();
    // The return to the hall must not outlive the table.
    engine::Director::instance().getScheduler().unschedule(
        this, &QorOnlineGameLayerController::onSocketNo);
    // Can be reached from inside one of this set's own handlers, for example onLeave through
    // levelGame and gotoHall.
    removeEventListener();
}

void QorOnlineGameLayerController::addEventListener() {
    using C = QorOnlineGameLayerController;
    // The handlers are member functions bound to this controller, so they must be removed before
    // it is freed; destroyLayer does that.
    m_listeners.add(NET_EVENT_SOCKET_NO_CONNECTION, this, &C::onSocketNoConnection);
    m_listeners.add(NET_EVENT_ENTER_ROOM, this, &C::onEnterRoom);
    m_listeners.add("EVENT_CLICK_ONLINE_MATCH_CHAT_BUTTON", this, &C::onChatButton);
    m_listeners.add(NET_EVENT_CHAT, this, &C::onOppoChat);
    m_listeners.add("EVENT_CLICK_ONLINE_MATCH_MENU_BUTTON", this, &C::onMenuButton);
    m_listeners.add("EVENT_CLICK_ONLINE_MENU_FUNCTION_SET", this, &C::onMenuFunctionSet);
    m_listeners.add("EVENT_CLICK_MENU_SYSTEMSET", this, &C::onSystemSetClosed);
    m_listeners.add("EVENT_CLICK_ONLINE_MENU_CLOSE", this, &C::onMenuClose);
    m_listeners.add("EVENT_CLICK_ONLINE_PLAYER_MATCH_FLAG", this, &C::onPlayerFlag);
    m_listeners.add("EVENT_CLICK_ONLINE_OPPO_MATCH_FLAG", this, &C::onOppoFlag);
    m_listeners.add("EVENT_CLICK_DESK_MATCH_READY", this, &C::onReady);
    m_listeners.add("EVENT_CLICK_DESK_MATCH_CHANGE", this, &C::onChangeTable);
    m_listeners.add("EVENT_CLICK_DESK_MATCH_LEAVE", this, &C::onLeave);
    m_listeners.add(NET_EVENT_UPDATE_TABLE_INFO, this, &C::onUpdateTableInfo);
    m_listeners.add(NET_EVENT_BEGIN, this, &C::onBegin);
    m_listeners.add(NET_EVENT_TRUN_ME, this, &C::onTurnMe);
    m_listeners.add(NET_EVENT_TRUN_OPPO, this, &C::onTurnOppo);
    m_listeners.add(NET_EVENT_MOVE, this, &C::onMove);
    m_listeners.add("EVENT_CLICK_ONLINE_MENU_REGRET_TIPPANEL_CONFIRM", this, &C::onRegretConfirm);
    m_listeners.add(NET_EVENT_OPPO_AGREE_UNDO, this, &C::onOppoAgreeUndo);
    m_listeners.add("EVENT_CLICK_ONLINE_MENU_GIVEUP_TIPPANEL_CONFIRM", this, &C::onGiveUpConfirm);
    m_listeners.add(NET_EVENT_OPPO_AGREE_DRAW, this, &C::onOppoAgreeDraw);
    m_listeners.add("EVENT_CLICK_ONLINE_MENU_DRAW_TIPPANEL_CONFIRM", this, &C::onDrawConfirm);
    m_listeners.add(NET_EVENT_AGREE_UNDO, this, &C::onAgreeUndo);
    // The answer to the dialog opened by onAgreeUndo: request and answer are two separate events.
    m_listeners.add("NET_EVENT_AGREE_UNDO_TIPPANEL_CONFIRM", this, &C::onAgreeUndoConfirm);
    m_listeners.add(NET_EVENT_AGREE_DRAW, this, &C::onAgreeDraw);
    m_listeners.add("NET_EVENT_AGREE_DRAW_TIPPANEL_CONFIRM", this, &C::onAgreeDrawConfirm);
    m_listeners.add(NET_EVENT_RESULT, this, &C::onResult);
    m_listeners.add("EVENT_CLICK_ONLINE_RESULT_CONFIRM_MENU", this, &C::onResultConfirm);
    m_listeners.add(EVENT_CHECK_TIME, this, &C::onCheckTime);
    m_listeners.add(NET_EVENT_OPPO_READY, this, &C::onOppoReady);
    m_listeners.add(NET_EVENT_OPPO_LEAVE, this, &C::onOppoLeave);
    m_listeners.add("EVENT_PLAYER_SELECT_ONLINE_CHAT_TEXT", this, &C::onSelectChatText);
}

void QorOnlineGameLayerController::removeEventListener() {
    m_listeners.clear();
}

void QorOnlineGameLayerController::createDeskMatchPanel() {
    // Makes repeated calls harmless: getLayer, onOppoLeave and onResultConfirm can all ask for the
    // panel without stacking two.
    if (m_pDeskMatchPanelController == nullptr) {
        m_pDeskMatchPanelController = QorDeskMatchPanelController::create();
    }
}

void QorOnlineGameLayerController::destroyDeskMatchPanel() {
    QorControllerSlot::drop(m_pDeskMatchPanelController);
}

void QorOnlineGameLayerController::createGamePlayerInfoPanel() {
    if (m_pGamePlayerInfoPanelController == nullptr) {
        m_pGamePlayerInfoPanelController = QorGamePlayerInfoPanelController::create();
        // The menu and chat buttons stay off until a game starts.
        m_pGamePlayerInfoPanelController->setBtnEnable(false);
    }
}

void QorOnlineGameLayerController::destroyGamePlayerInfoPanel() {
    QorControllerSlot::drop(m_pGamePlayerInfoPanelController);
}

void QorOnlineGameLayerController::createGameOppoInfoPanel() {
    if (m_pGameOppoInfoPanelController == nullptr) {
        m_pGameOppoInfoPanelController = QorGameOppoInfoPanelController::create();
        // Off until onBegin, as on the player's own strip.
        m_pGameOppoInfoPanelController->setBtnEnable(false);
    }
}

void QorOnlineGameLayerController::destroyGameOppoInfoPanel() {
    QorControllerSlot::drop(m_pGameOppoInfoPanelController);
}

void QorOnlineGameLayerController::createChatPanel() {
    // Does nothing while a controller is held, even one whose panel is hidden, so onChatButton
    // drops the old one first.
    if (m_pOnlineChatPanelController == nullptr) {
        m_pOnlineChatPanelController = QorOnlineChatPanelController::create();
    }
}

void QorOnlineGameLayerController::destroyChatPanel() {
    QorControllerSlot::drop(m_pOnlineChatPanelController);
}

void QorOnlineGameLayerController::createOnlineMenuMenuPanel() {
    if (m_pOnlineMenuMenuPanelController == nullptr) {
        m_pOnlineMenuMenuPanelController = QorOnlineMenuMenuPanelController::create();
    }
}

void QorOnlineGameLayerController::destroyOnlineMenuMenuPanel() {
    QorControllerSlot::drop(m_pOnlineMenuMenuPanelController);
}

void QorOnlineGameLayerController::destroyResultPanel() {
    QorControllerSlot::drop(m_pOnlineResultPanelController);
}

void QorOnlineGameLayerController::createFunctionSetPanel() {
    // The slot has to be emptied by onSystemSetClosed, or this test would keep the settings from
    // opening a second time.
    if (m_pFunctionSetController == nullptr) {
        m_pFunctionSetController = QorFunctionSetController::create();
    }
}

void QorOnlineGameLayerController::destroyFunctionSetPanel() {
    QorControllerSlot::drop(m_pFunctionSetController);
}

void QorOnlineGameLayerController::checkAllReady() {
    // Both ready handlers call this after setting their own flag, so the panel closes whichever
    // side is the second to be ready.
    if (m_bMyReady && m_bOppoReady) {
        destroyDeskMatchPanel();
    }
}

void QorOnlineGameLayerController::levelGame() {
    // The quit message needs the connection, so it goes out before the connection is ended.
    msg()->sendQuitRoom();
    msg()->endConnection();
    gotoHall();
}

void QorOnlineGameLayerController::gotoHall() {
    // Teardown comes before the scene change, so this table's handlers no longer react to events
    // raised while the hall is set up.
    destroyLayer();
    QorSceneController::getInstance()->gotoSceneByType(SCENE_ONLINE_HALL);
    // Nothing refers to this controller once its listeners and its timer are gone; the pool
    // lets it go after the handler or timer that left the table has returned.
    autorelease();
}

void QorOnlineGameLayerController::onSocketNo(float /*dt*/) {
    // Unscheduled at once so that the repeating timer fires a single time.
    engine::Director::instance().getScheduler().unschedule(
        this, &QorOnlineGameLayerController::onSocketNo);
    // The connection is left to the next room entry.
    gotoHall();
}

void QorOnlineGameLayerController::onSocketNoConnection(engine::EventCustom* /*event*/) {
    toast("您的连接已中断", kLostConnectionToastSeconds);
    // Scheduling it again keeps the one timer: the hall comes 3 s after the first notice.
    engine::Director::instance().getScheduler().schedule(
        this, &QorOnlineGameLayerController::onSocketNo, kReturnToHallDelay, false);
}

void QorOnlineGameLayerController::onEnterRoom(engine::EventCustom* event) {
    // Ends the wait begun in onChangeTable, on failure as on success. 0, that is null, means
    // failure and anything else success.
    QorLoadingPanelController::getInstance()->clear();
    toast(intData(event) == 0 ? "换桌失败，请重试" : "换桌成功");
}

// Called by the loading panel when 3 s pass without an answer. The listeners stay, so an answer
// that comes later is still reported by onEnterRoom.
void QorOnlineGameLayerController::onChangeTableTimeOut() {
    QorLoadingPanelController::getInstance()->clear();
    toast("换桌超时");
}

void QorOnlineGameLayerController::onChangeTable(engine::EventCustom* /*event*/) {
    // The wait is up before the request goes out, so onEnterRoom has something to clear when the
    // answer comes.
    QorLoadingPanelController::getInstance()->show(
        kChangeTableTimeOut, &QorOnlineGameLayerController::onChangeTableTimeOut, this);
    // updateOppoInfo is given no data, so the record has to be reset before the call for the strip
    // to lose the old opponent.
    store()->getMyTableInfo()->pOppoInfo->reset();
    m_pGameOppoInfoPanelController->updateOppoInfo();
    // Readiness counts for the old table only; with m_bMyReady false again, onReady accepts a new
    // press at the next one.
    clearReady();
    msg()->sendChangeTable();
}

void QorOnlineGameLayerController::onLeave(engine::EventCustom* /*event*/) {
    levelGame();
}

void QorOnlineGameLayerController::clearReady() {
    // Flags and marks on the strips are reset together. Both strip controllers must exist here, as
    // they do from getLayer until destroyLayer.
    m_bOppoReady = false;
    m_bMyReady = false;
    m_pGameOppoInfoPanelController->hideReady();
    m_pGamePlayerInfoPanelController->hideRead();
}

void QorOnlineGameLayerController::onReady(engine::EventCustom* /*event*/) {
    // A repeated press sends nothing more to the server; onUpdateTableInfo repeats the message
    // where that is needed.
    if (m_bMyReady) {
        return;
    }
    m_bMyReady = true;
    m_pGamePlayerInfoPanelController->showReady();
    msg()->sendImReady();
    checkAllReady();
}

void QorOnlineGameLayerController::onOppoReady(engine::EventCustom* /*event*/) {
    m_bOppoReady = true;
    m_pGameOppoInfoPanelController->showReady();
    checkAllReady();
}

void QorOnlineGameLayerController::onUpdateTableInfo(engine::EventCustom* /*event*/) {
    m_pGameOppoInfoPanelController->updateOppoInfo();
    m_pGamePlayerInfoPanelController->updateMyInfo();
    // The server hears the readiness again after every push (a new opponent, for instance).
    if (m_bMyReady) {
        msg()->sendImReady();
    }
}

void QorOnlineGameLayerController::onOppoLeave(engine::EventCustom* /*event*/) {
    // The opponent's leaving withdraws the player's own readiness too; with m_bMyReady left true,
    // onReady would ignore the next press.
    clearReady();
    store()->getMyTableInfo()->pOppoInfo->reset();
    m_pGameOppoInfoPanelController->updateOppoInfo();
    // Closed when both were ready: the player must be able to declare readiness again.
    if (!m_bInGame) {
        createDeskMatchPanel();
    }
}

void QorOnlineGameLayerController::onBegin(engine::EventCustom* /*event*/) {
    toast("对局开始");
    // With both flags cleared here, checkAllReady can no longer close the desk panel, so it is
    // destroyed explicitly below.
    clearReady();
    // From now until onResultConfirm, an opponent who leaves does not bring the desk panel back.
    m_bInGame = true;
    destroyDeskMatchPanel();
    GameController::getInstance()->InitOnlineGame();
    m_pGamePlayerInfoPanelController->setBtnEnable(true);
    m_pGameOppoInfoPanelController->setBtnEnable(true);
    // Makes each side's first turn load the full round time; later turns go on with what is left.
    m_bOppoFirstTurn = true;
    m_bMyFirstTurn = true;
}

void QorOnlineGameLayerController::onTurnMe(engine::EventCustom* /*event*/) {
    GameController::getInstance()->doNetTurnMe();
    const long now = QorTimeUtil::getNowSc();
    const QorTableInfo* table = store()->getMyTableInfo();
    // The time for a single move starts afresh every turn: at 1000 with nActionTime 30, the
    // deadline is 1030.
    m_nMyActionEndTime = now + table->nActionTime;
    if (m_bMyFirstTurn) {
        // nRoundTime is in minutes while the clocks run in seconds: 10 becomes 600.
        m_nMyRoundTime = static_cast<long>(table->nRoundTime) * 60;
        m_bMyFirstTurn = false;
    }
    // The round clock stands still during the opponent's turns because its deadline is rebuilt
    // from the seconds left. Starting at 1000 with 600 s gives 1600; if checkTime last stored 580
    // and the next turn starts at 1050, the new deadline is 1630.
    m_nMyRoundEndTime = now + m_nMyRoundTime;
}

void QorOnlineGameLayerController::onTurnOppo(engine::EventCustom* /*event*/) {
    const long now = QorTimeUtil::getNowSc();
    const QorTableInfo* table = store()->getMyTableInfo();
    // The same scheme as onTurnMe on the opponent's own fields, so one side's turn leaves the
    // other's remaining time untouched.
    m_nOppoActionEndTime = now + table->nActionTime;
    if (m_bOppoFirstTurn) {
        m_nOppoRoundTime = static_cast<long>(table->nRoundTime) * 60;
        m_bOppoFirstTurn = false;
    }
    m_nOppoRoundEndTime = now + m_nOppoRoundTime;
}

void QorOnlineGameLayerController::onMove(engine::EventCustom* event) {
    auto* item = static_cast<tagQorManualItem*>(event->getUserData());
    if (item == nullptr) {
        return;
    }
    GameController::getInstance()->doNetMove(item);
    // The event hands the item over and it is freed here, so neither doNetMove nor another
    // listener may keep the pointer.
    delete item;
}

void QorOnlineGameLayerController::onCheckTime(engine::EventCustom* /*event*/) {
    checkTime();
}

void QorOnlineGameLayerController::checkTime() {
    switch (store()->getNetGameState()) {
        case NET_GAME_STATE_SEATED: {
            // One deadline serves both seats, so the value is worked out once, before either strip
            // is updated.
            const int remaining = static_cast<int>(secondsUntil(store()->getReadyTimeOut()));
            if (!m_bMyReady) {
                m_pGamePlayerInfoPanelController->showCountDown(remaining);
                // Only a player who is not ready is taken out at 0; one who is ready stays seated.
                // levelGame removes the strips, but this object lives until the pool releases it,
                // so the members read below are still valid.
                if (remaining == 0) {
                    levelGame();
                }
            }
            // Gone when the countdown has just taken the player to the hall.
            if (!m_bOppoReady && m_pGameOppoInfoPanelController != nullptr) {
                m_pGameOppoInfoPanelController->showCountDown(remaining);
            }
            break;
        }
        case NET_GAME_STATE_PLAYING:
            if (isMyTurn()) {
                m_nMyActionTime = secondsUntil(m_nMyActionEndTime);
                // Stored and not just shown: this is the value from which the next onTurnMe
                // continues. Only the side to move is updated, so the other clock holds.
                m_nMyRoundTime = secondsUntil(m_nMyRoundEndTime);
                m_pGamePlayerInfoPanelController->setActionTime(
                    QorTimeUtil::getTimeBySec(static_cast<int>(m_nMyActionTime)));
                m_pGamePlayerInfoPanelController->setRoundTime(
                    QorTimeUtil::getTimeBySec(static_cast<int>(m_nMyRoundTime)));
            } else {
                m_nOppoActionTime = secondsUntil(m_nOppoActionEndTime);
                m_nOppoRoundTime = secondsUntil(m_nOppoRoundEndTime);
                m_pGameOppoInfoPanelController->setActionTime(
                    QorTimeUtil::getTimeBySec(static_cast<int>(m_nOppoActionTime)));
                m_pGameOppoInfoPanelController->setRoundTime(
                    QorTimeUtil::getTimeBySec(static_cast<int>(m_nOppoRoundTime)));
            }
            break;
        default:
            break;
    }
}

void QorOnlineGameLayerController::onMenuButton(engine::EventCustom* /*event*/) {
    createOnlineMenuMenuPanel();
}

void QorOnlineGameLayerController::onMenuClose(engine::EventCustom* /*event*/) {
    destroyOnlineMenuMenuPanel();
}

void QorOnlineGameLayerController::onMenuFunctionSet(engine::EventCustom* /*event*/) {
    // The menu is dropped first, so the settings do not open on top of it.
    destroyOnlineMenuMenuPanel();
    createFunctionSetPanel();
}

void QorOnlineGameLayerController::onSystemSetClosed(engine::EventCustom* /*event*/) {
    destroyFunctionSetPanel();
}

void QorOnlineGameLayerController::onRegretConfirm(engine::EventCustom* event) {
    // Either answer closes the menu.
    destroyOnlineMenuMenuPanel();
    if (intData(event) != kFirstButton) {
        return;
    }
    // Tested in this order: a wrong turn gets the first toast, and on the player's turn a record
    // of 0 or 1 moves gets the second. Neither case sends anything.
    if (!isMyTurn()) {
        toast("请稍后再悔棋！");
    } else if (moveCount() < 2) {
        toast("不可悔棋！");
    } else {
        // Only asks: the board changes in onOppoAgreeUndo, once the opponent has agreed.
        msg()->sendUndoPiece();
    }
}

void QorOnlineGameLayerController::onGiveUpConfirm(engine::EventCustom* event) {
    // Either answer closes the menu.
    destroyOnlineMenuMenuPanel();
    if (intData(event) != kFirstButton) {
        return;
    }
    if (isMyTurn()) {
        // Nothing ends here; the result panel opens when the result event reaches onResult.
        msg()->sendGiveUp();
    } else {
        toast("请稍后再认输！");
    }
}

void QorOnlineGameLayerController::onDrawConfirm(engine::EventCustom* event) {
    // Either answer closes the menu.
    destroyOnlineMenuMenuPanel();
    if (intData(event) != kFirstButton) {
        return;
    }
    if (isMyTurn()) {
        // Only an offer: the opponent's answer arrives in onOppoAgreeDraw.
        msg()->sendDraw();
    } else {
        toast("请稍后再提和！");
    }
}

void QorOnlineGameLayerController::onOppoAgreeUndo(engine::EventCustom* event) {
    // 1 is consent and 0 refusal; any other value is ignored. The moves are taken back only on
    // consent.
    switch (intData(event)) {
        case 1:
            toast("对方同意悔棋！");
            GameController::getInstance()->doRegret();
            break;
        case 0:
            toast("对方拒绝悔棋");
            break;
        default:
            break;
    }
}

void QorOnlineGameLayerController::onOppoAgreeDraw(engine::EventCustom* event) {
    // Unlike an agreed take-back, an agreed draw only shows a toast; the game stays open until
    // onResult.
    switch (intData(event)) {
        case 1:
            toast("对方同意和棋！");
            break;
        case 0:
            toast("对方拒绝和棋");
            break;
        default:
            break;
    }
}

void QorOnlineGameLayerController::onAgreeUndo(engine::EventCustom* /*event*/) {
    // Returns without an answer: the choice comes to onAgreeUndoConfirm, 0 for agree and 1 for
    // refuse.
    QorTipPanelController::getInstance()->showPanel(
        "对方请求悔棋，你同意吗？", TIPPANEL_TYPE_AGREE_REFUSE, NET_EVENT_AGREE_UNDO);
}

void QorOnlineGameLayerController::onAgreeUndoConfirm(engine::EventCustom* event) {
    const intptr_t pressed = intData(event);
    if (pressed == kSecondButton) {
        msg()->sendIsAgreeUndo(false);
    } else if (pressed == kFirstButton) {
        msg()->sendIsAgreeUndo(true);
        // Consent has already gone out at this point, but with fewer than two recorded moves the
        // board is left as it is.
        if (moveCount() >= 2) {
            msg()->sendUndoPiece();
            GameController* game = GameController::getInstance();
            game->doRegret();
            // The opponent, who asked, moves next.
            game->setEnableClickBoard(isMyTurn());
        }
    }
}

void QorOnlineGameLayerController::onAgreeDraw(engine::EventCustom* /*event*/) {
    QorTipPanelController::getInstance()->showPanel(
        "对方请求和棋，你同意吗？", TIPPANEL_TYPE_AGREE_REFUSE, NET_EVENT_AGREE_DRAW);
}

void QorOnlineGameLayerController::onAgreeDrawConfirm(engine::EventCustom* event) {
    // Only the two known buttons send an answer; any other value sends nothing.
    const intptr_t pressed = intData(event);
    if (pressed == kSecondButton) {
        msg()->sendIsAgreeDraw(false);
    } else if (pressed == kFirstButton) {
        msg()->sendIsAgreeDraw(true);
    }
}

void QorOnlineGameLayerController::onOppoChat(engine::EventCustom* event) {
    // The id comes from the server: one that names no phrase is dropped, since its key would
    // name another built-in text or none.
    const intptr_t id = intData(event);
    if (id < 0 || id >= QorOnlineChatPanel::BUTTON_COUNT) {
        engine::Log::format("chat phrase %ld from the server ignored: no such phrase",
                            static_cast<long>(id));
        return;
    }
    // Phrase 4, for example, is read from key 11 + 4 = 15.
    toast(QorPreLoadingWord::getInstance()->getWord(kChatWordKey + static_cast<int>(id)));
    // Follows the toast because it moves the one just shown. The offset is upwards, mirroring the
    // player's own phrase, which showItem puts equally far below the centre.
    QorTipPanelController::getInstance()->setPanelPosition(
        engine::Vec2(0, kOppoChatOffset * QorWindowUtil::button_scale));
}

void QorOnlineGameLayerController::onChatButton(engine::EventCustom* /*event*/) {
    // A panel hidden by a touch beside it is still held: a fresh one shows at every press.
    destroyChatPanel();
    createChatPanel();
}

void QorOnlineGameLayerController::onSelectChatText(engine::EventCustom* event) {
    const int index = static_cast<int>(intData(event));
    // Comes before destroyChatPanel, which empties the slot. The phrase is sent to the server even
    // when no controller is held to show it.
    if (m_pOnlineChatPanelController != nullptr) {
        m_pOnlineChatPanelController->showItem(index);
    }
    msg()->sendChat(index);
    destroyChatPanel();
}

void QorOnlineGameLayerController::showMatchInfo(int who) {
    // A press always replaces the open card, unlike the create methods that keep what is there,
    // because the new press may be for the other player.
    QorControllerSlot::drop(m_pOnlineMatchInfoPanelController);
    m_pOnlineMatchInfoPanelController = QorOnlineMatchInfoPanelController::create(who);
}

void QorOnlineGameLayerController::onPlayerFlag(engine::EventCustom* /*event*/) {
    showMatchInfo(kOwnCard);
}

void QorOnlineGameLayerController::onOppoFlag(engine::EventCustom* /*event*/) {
    showMatchInfo(kOppoCard);
}

void QorOnlineGameLayerController::onResult(engine::EventCustom* event) {
    auto* info = static_cast<QorResultInfo*>(event->getUserData());
    // m_bInGame stays true until the result is confirmed, so an opponent leaving meanwhile does
    // not open the desk panel.
    m_bOppoReady = false;
    m_bMyReady = false;
    // Menu and chat belong to the running game, so they close before the result shows.
    destroyOnlineMenuMenuPanel();
    destroyChatPanel();
    if (info != nullptr) {
        createResultPanel(info);
    }
    // The event hands the result over, so it is freed here; deleting null does nothing.
    // createResultPanel passes on values taken from it and never the pointer itself.
    delete info;
}

void QorOnlineGameLayerController::createResultPanel(QorResultInfo* info) {
    const std::string reason = reasonText(info->nWhy);
    if (!reason.empty()) {
        toast(reason);
    }
    // A result panel that is still open is reused, and the setters below give it the new values.
    if (m_pOnlineResultPanelController == nullptr) {
        m_pOnlineResultPanelController = QorOnlineResultPanelController::create();
    }
    const QorUserInfo* myself = store()->getMyUserInfo();
    // The opponent as cached at the game's start: the seat may be empty by now.
    const QorUserInfo* oppo = store()->getOppoInfo();
    // The result lists scores by colour, with 1 for white. If nScore0 is 90 and nScore1 is 110, a
    // white player gets 110 as the own score and 90 as the opponent's; for black the two are
    // swapped.
    const bool white = myself->nColor == kColourWhite;
    const int myScore = white ? info->nScore1 : info->nScore0;
    const int myChange = white ? info->nAddScore1 : info->nAddScore0;
    const int oppoScore = white ? info->nScore0 : info->nScore1;
    const int oppoChange = white ? info->nAddScore0 : info->nAddScore1;
    m_pOnlineResultPanelController->setResultInfo(resultTitle(info->nResult));
    m_pOnlineResultPanelController->setDisplayOppoerInfo(oppo->strNick, oppoScore, oppoChange);
    m_pOnlineResultPanelController->setDisplayPlayerInfo(myself->strNick, myScore, myChange);
}

void QorOnlineGameLayerController::onResultConfirm(engine::EventCustom* event) {
    // Null is 0, the first button; any other answer leaves the result panel open and the table as
    // it is.
    if (event->getUserData() != nullptr) {
        return;
    }
    destroyResultPanel();
    // Cleared along with the return of the desk panel: from here on onOppoLeave may open that
    // panel again.
    m_bInGame = false;
    createDeskMatchPanel();
    m_pGamePlayerInfoPanelController->setBtnEnable(false);
    m_pGameOppoInfoPanelController->setBtnEnable(false);
    // Takes the opponent's readiness from the table record, since onResult cleared the flag. With
    // it set, the player's own press in onReady is enough for checkAllReady to close the desk
    // panel.
    if (store()->getMyTableInfo()->pOppoInfo->nTableStatus == kTableStatusReady) {
        m_bOppoReady = true;
        m_pGameOppoInfoPanelController->showReady();
    }
    m_pGamePlayerInfoPanelController->updateMyInfo();
    m_pGameOppoInfoPanelController->updateOppoInfo();
    GameController* game = GameController::getInstance();
    // Touches go off before the board is cleared, so none can act on it between two games.
    game->setEnableClickBoard(false);
    game->doNetClearGame();
}
