/*
 * Turns socket reports into queue entries on the receive thread and works them off on the main
 * thread, one per timer tick. An entry is either a connect result, a lost connection or a message;
 * a message goes to the handler registered for its id. Handlers write what they learn to the
 * shared QorNetDataManager records first and then post an event, so a listener finds the records
 * up to date. Two things are shared by both threads: the queue, guarded by m_queueMutex, and the
 * connection serial that marks each entry with the connection it came from. Requests go out
 * directly from the main thread.
 */
#include "Classes/Component/Socket/RuvMsgController.h"

#include <cstdint>
#include <limits>
#include <utility>

#include <rapidjson/document.h>

#include "Classes/Component/Http/QorNetDataManager.h"
#include "Classes/Component/Http/QorResultInfo.h"
#include "Classes/Component/Http/QorRightTimeManager.h"
#include "Classes/Component/Socket/Protocol/QorProtocol.pb.h"
#include "Classes/Component/Socket/QorNetEventDefine.h"
#include "Classes/Component/Socket/RuvJsonReader.h"
#include "Classes/Component/Socket/RuvNetMsgId.h"
#include "Classes/Component/Socket/RuvPlayActionJson.h"
#include "Classes/Data/QorTimeUtil.h"
#include "Classes/Game/GameController.h"
#include "Classes/Game/QorGameDefine.h"
#include "engine/base/KeepAlive.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace {

const float DRAIN_INTERVAL = 0.1f;
const float HELD_EVENT_RETRY = 0.3f;
const float HEARTBEAT_INTERVAL = 5.0f;
// Longer than the heartbeat interval on purpose of the deadline rule in sendHeartbeat: a heartbeat
// sent at 5 s arms the watchdog for 13 s, the one at 10 s does not move it, and a reply handled
// before 13 s disarms it.
const float HEARTBEAT_TIMEOUT = 8.0f;
const float CHANGE_TABLE_DELAY = 0.5f;
// Both players must be ready within this many seconds of a table push or a result.
const long READY_SECONDS = 30;
// The seat status of a player who is ready, of one who is not, and the user id of an empty
// seat.
const int TABLE_STATUS_READY = 3;
const int TABLE_STATUS_NOT_READY = 0;
const int EMPTY_SEAT = -1;
// A player's colour outside a game.
const int NO_COLOR = 2;
const char* const GAME_TYPE = "0";

engine::Scheduler& scheduler() {
    return engine::Director::instance().getScheduler();
}

QorNetDataManager* store() {
    return QorNetDataManager::getInstance();
}

QorUserInfo* me() {
    return store()->getMyUserInfo();
}

QorUserInfo* tableOpponent() {
    return store()->getMyTableInfo()->pOppoInfo;
}

// Nothing is allocated: the number is the pointer value. A listener casts it back and must neither
// dereference nor free it. Going through intptr_t gives the cast an integer of pointer width.
void* intData(int value) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(value));
}

// The other stone colour; a colour that is no stone gives the opponent none either.
int otherColor(int color) {
    if (color == STONE_COLOR_BLACK || color == STONE_COLOR_WHITE) {
        // The subtraction swaps the colours because the two stone constants are 0 and 1.
        return 1 - color;
    }
    return NO_COLOR;
}

// newScore - oldScore, held at the ends of the int range: scores come from the server.
int scoreChange(int newScore, int oldScore) {
    // The subtraction is done in 64 bits since it can overflow an int: 2000000000 - (-2000000000)
    // is 4000000000, which is returned as 2147483647.
    const int64_t change = static_cast<int64_t>(newScore) - oldScore;
    if (change > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (change < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(change);
}

}  // namespace

RuvMsgController* RuvMsgController::sm_pMsgController = nullptr;

// Creation takes no lock, so the first call belongs on the main thread, before any other thread
// can ask for the controller.
RuvMsgController* RuvMsgController::getInstance() {
    if (sm_pMsgController == nullptr) {
        sm_pMsgController = new RuvMsgController();
    }
    return sm_pMsgController;
}

// Replies are registered without a prototype because their handlers look at the return code alone.
// The two pushes carry content, so each gets a message object that is filled again for every frame
// of its id.
RuvMsgController::RuvMsgController() : m_eventHolder(HELD_EVENT_RETRY), m_onlineGameLink(*this) {
    registerMsgHandler(MSG_RES_VERIFY, nullptr, this, &RuvMsgController::onVerifyCallBack);
    registerMsgHandler(MSG_RES_INIT_PLAY, nullptr, this, &RuvMsgController::onEnterRoomCallBack);
    registerMsgHandler(MSG_RES_QUIT_ROOM, nullptr, this, &RuvMsgController::onQuitRoomCallBack);
    registerMsgHandler(MSG_RES_PLAY_ACTION, nullptr, this, &RuvMsgController::onPlayActionCallBack);
    registerMsgHandler(MSG_RES_IM_READY, nullptr, this, &RuvMsgController::onImReadyCallBack);
    registerMsgHandler(MSG_HEARTBEAT, nullptr, this, &RuvMsgController::onQSHeartbeat);
    registerMsgHandler(MSG_SSE_TABLE_INFO, new SseTableInfo(), this,
                       &RuvMsgController::onSseTableInfo);
    registerMsgHandler(MSG_SSE_GAME_EVENT, new SseGameEvent(), this,
                       &RuvMsgController::onSseGameEvent);
    scheduler().schedule(this, &RuvMsgController::doWaitMsg, DRAIN_INTERVAL, false);
    // There is one connected callback, so a later RegisterOnConnected takes the place of this one.
    // Whoever does that must call sendMsgVerify itself, or entering a room stops after the
    // connect.
    RegisterOnConnected(this, &RuvMsgController::onSocketConnected);
    GameController::getInstance()->setOnlineGameLink(&m_onlineGameLink);
}

void RuvMsgController::registerHandlerInfo(int msgId, RuvMsgHandlerInfo* info) {
    m_mapHandlers[msgId] = engine::RefPtr<RuvMsgHandlerInfo>::adopt(info);
}

void RuvMsgController::setConnectedCallBack(engine::Ref* target, SEL_ConnectedCallBack callback) {
    // Refusing a pair with a null half means that a stored target has a callback with it.
    // doWaitMsg relies on this when it tests the target alone.
    if (target == nullptr || callback == nullptr) {
        return;
    }
    m_pConnectedTarget = target;
    m_pfnConnected = callback;
}

void RuvMsgController::setClosedCallBack(engine::Ref* target, SEL_ClosedCallBack callback) {
    if (target == nullptr || callback == nullptr) {
        return;
    }
    m_pClosedTarget = target;
    m_pfnClosed = callback;
}

// ---- Receive thread: parse and queue, nothing else.

void RuvMsgController::OnConnected(bool connected) {
    RuvSocketController::OnConnected(connected);
    std::unique_ptr<RuvMsgInfo> entry(new RuvMsgInfo());
    entry->eKind = RuvMsgInfo::KIND_CONNECT_RESULT;
    entry->bConnected = connected;
    // The serial is taken when the entry is queued, not when it is handled; the difference between
    // the two moments is what lets doWaitMsg recognise entries of an earlier connection.
    entry->nConnectionSerial = GetConnectionSerial();
    queueEntry(std::move(entry));
}

void RuvMsgController::OnClose() {
    RuvSocketController::OnClose();
    std::unique_ptr<RuvMsgInfo> entry(new RuvMsgInfo());
    entry->eKind = RuvMsgInfo::KIND_LOST_CONNECTION;
    entry->nConnectionSerial = GetConnectionSerial();
    queueEntry(std::move(entry));
}

void RuvMsgController::OnProcessMsg(unsigned char* body, int len, int msgId) {
    MsgBody envelope;
    // A broken envelope still goes on: the fields it lacks read as their defaults.
    if (len > 0) {
        envelope.ParsePartialFromArray(body, len);
    }
    // The body text is copied into a by-value parameter, so the queue holds no pointer into the
    // receive buffer, which is valid during this call only.
    onMsgRecode(envelope.body(), msgId, envelope.head().retcode(), envelope.head().timestamp());
}

void RuvMsgController::onMsgRecode(std::string body, int msgId, int retcode, int serverTime) {
    // eKind is not set here, so the default in RuvMsgInfo has to stay KIND_MESSAGE for doWaitMsg
    // to treat the entry as a frame.
    std::unique_ptr<RuvMsgInfo> entry(new RuvMsgInfo());
    entry->strBody = std::move(body);
    entry->nMsgId = msgId;
    entry->nRetCode = retcode;
    entry->nServerTime = serverTime;
    entry->nConnectionSerial = GetConnectionSerial();
    queueEntry(std::move(entry));
}

void RuvMsgController::queueEntry(std::unique_ptr<RuvMsgInfo> entry) {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    // Entries are added at the back and taken from the front, so connect results, frames and
    // losses are handled in the order in which they were reported.
    m_queueMsgs.push_back(std::move(entry));
}

size_t RuvMsgController::getWaitingMsgCount() {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    return m_queueMsgs.size();
}

// ---- Main thread.

void RuvMsgController::doWaitMsg(float) {
    std::unique_ptr<RuvMsgInfo> entry;
    {
        // The lock covers only the removal. Handlers run without it because they may reach
        // clearWait or endConnection, which lock the same mutex; a std::mutex locked twice by one
        // thread is undefined behaviour, usually a deadlock.
        std::lock_guard<std::mutex> lock(m_queueMutex);
        if (m_queueMsgs.empty()) {
            return;
        }
        entry = std::move(m_queueMsgs.front());
        m_queueMsgs.pop_front();
    }
    // Nothing a connection that was closed since reported concerns anyone: a stale connect
    // result would verify a second time on the new connection, and a reply received just before
    // the player left the table would still act on the hall.
    if (entry->nConnectionSerial != GetConnectionSerial()) {
        // A stale entry still uses up this tick; the entry behind it waits for the next one.
        return;
    }
    switch (entry->eKind) {
        case RuvMsgInfo::KIND_MESSAGE:
            handleMessage(*entry);
            break;
        case RuvMsgInfo::KIND_CONNECT_RESULT:
            if (m_pConnectedTarget != nullptr) {
                (m_pConnectedTarget.get()->*m_pfnConnected)(entry->bConnected);
            }
            break;
        case RuvMsgInfo::KIND_LOST_CONNECTION:
            // The lost connection's heartbeat and watchdog end with it: left running, the
            // watchdog would report this loss again later, on whatever table comes next.
            stopHeartbeat();
            // Held like every other event, so that a fade does not swallow it.
            dispatchEvent(NET_EVENT_SOCKET_NO_CONNECTION, nullptr);
            if (m_pClosedTarget != nullptr) {
                (m_pClosedTarget.get()->*m_pfnClosed)();
            }
            break;
    }
}

void RuvMsgController::handleMessage(const RuvMsgInfo& info) {
    // The server time is taken from each message, before the lookup, so frames without a handler
    // set the clock too.
    QorRightTimeManager::getInstance()->setSeverTime(info.nServerTime);
    auto it = m_mapHandlers.find(info.nMsgId);
    if (it == m_mapHandlers.end()) {
        return;
    }
    RuvMsgHandlerInfo* handler = it->second.get();
    // There is one prototype object per id. The next frame of that id overwrites it, so a handler
    // has to copy whatever it wants to keep.
    if (google::protobuf::Message* prototype = handler->getPrototype()) {
        // An empty body is an empty message, not the previous frame's content again.
        if (info.strBody.empty()) {
            prototype->Clear();
        } else {
            prototype->ParsePartialFromString(info.strBody);
        }
    }
    // The handler may register another one for this id.
    engine::KeepAlive keepHandler(handler);
    handler->call(info.nRetCode);
}

// The holder gets no way to free data here, so this is for null or a number from intData. Heap
// records go through dispatchRecord.
void RuvMsgController::dispatchEvent(std::string name, void* data) {
    m_eventHolder.dispatchEvent(name, data);
}

// The deleter casts back to T before deleting, because deleting through a void pointer is
// undefined. T comes from the record argument, so pass the pointer with its real type.
template <class T>
void RuvMsgController::dispatchRecord(const char* name, T* record) {
    m_eventHolder.dispatchEvent(name, record, [](void* data) { delete static_cast<T*>(data); });
}

// Two stages have to be emptied: events that handlers already produced but m_eventHolder still
// keeps, and entries that the drain has not reached yet.
void RuvMsgController::clearWait() {
    m_eventHolder.clearWait();
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_queueMsgs.clear();
}

void RuvMsgController::endConnection() {
    // Closing comes before clearWait. In the opposite order the receive thread could queue further
    // entries between the clearing and the close.
    Close();
    stopHeartbeat();
    clearWait();
}

// ---- Heartbeat.

void RuvMsgController::startHeartbeat() {
    // A new room starts both timers afresh, whatever an earlier connection left of them.
    stopHeartbeat();
    scheduler().schedule(this, &RuvMsgController::sendHeartbeat, HEARTBEAT_INTERVAL, false);
}

void RuvMsgController::stopHeartbeat() {
    scheduler().unschedule(this, &RuvMsgController::sendHeartbeat);
    // The watchdog is a separate timer, so stopping the heartbeat alone would leave one that is
    // already armed running to its deadline.
    scheduler().unschedule(this, &RuvMsgController::onDisconnect);
}

void RuvMsgController::sendHeartbeat(float) {
    SendMsg(MSG_HEARTBEAT, nullptr);
    // An armed watchdog keeps its deadline: it counts from the first unanswered heartbeat.
    scheduler().schedule(this, &RuvMsgController::onDisconnect, HEARTBEAT_TIMEOUT, 0, 0.0f, false);
}

// Posts the same event as a loss reported by the socket, but does not call m_pfnClosed and leaves
// the socket as it is.
void RuvMsgController::onDisconnect(float) {
    scheduler().unschedule(this, &RuvMsgController::onDisconnect);
    stopHeartbeat();
    dispatchEvent(NET_EVENT_SOCKET_NO_CONNECTION, nullptr);
}

void RuvMsgController::onQSHeartbeat(int, const google::protobuf::Message*) {
    // A reply disarms the watchdog whichever heartbeat it answers; the next sendHeartbeat arms it
    // again. The reply comes through the queue like any frame, so its wait there counts against
    // the 8 s: 20 entries ahead of it take about 2 s.
    scheduler().unschedule(this, &RuvMsgController::onDisconnect);
}

// ---- Requests.

void RuvMsgController::onSocketConnected(bool) {
    // The connect result is not looked at: after a failed connect this request is dropped like any
    // other made without a connection.
    sendMsgVerify();
}

// Starts a chain in which each step waits for the one before: connect, the queued connect result,
// onSocketConnected, the verify reply, onVerifyCallBack, the init-play request and last
// onEnterRoomCallBack, which tells the screens. The room id must be in the table record before the
// verify reply is handled.
void RuvMsgController::sendEnterRoom() {
    doConnectSocket();
}

void RuvMsgController::doConnectSocket() {
    const QorSeverInfo* server = store()->getSeverInfo();
    Connect(server->strHost.c_str(), static_cast<unsigned short>(server->nPort));
}

void RuvMsgController::sendMsgVerify() {
    ReqVerify request;
    request.set_userid(me()->nUserId);
    request.set_sessionkey(me()->strSessionKey);
    SendMsg(MSG_REQ_VERIFY, &request);
}

// Reached in two ways: after a successful verify on a new connection, and from the delayed step of
// a table change, where the connection is already verified.
void RuvMsgController::doSendEnterRoom() {
    ReqInitPlay request;
    request.set_gametype(GAME_TYPE);
    request.set_roomid(store()->getMyTableInfo()->strRoomId);
    SendMsg(MSG_REQ_INIT_PLAY, &request);
}

void RuvMsgController::sendImReady() {
    // Colours stay at none until onGameBegin assigns them. A colour left from an earlier game
    // could give the player the first turn if the begin event carried no usable colour.
    me()->nColor = NO_COLOR;
    tableOpponent()->nColor = NO_COLOR;
    SendMsg(MSG_REQ_IM_READY, nullptr);
}

// The local state is cleared at once, without waiting for the server's reply. onQuitRoomCallBack
// then only has to deal with a table change.
void RuvMsgController::sendQuitRoom() {
    me()->nColor = NO_COLOR;
    tableOpponent()->reset();
    store()->setNetGameState(NET_GAME_STATE_IDLE);
    stopHeartbeat();
    // Leaving the table ends a table change still under way: its room entry must not follow.
    m_bChangeTable = false;
    scheduler().unschedule(this, &RuvMsgController::doWaitToEnterRoom);
    SendMsg(MSG_REQ_QUIT_ROOM, nullptr);
}

void RuvMsgController::sendChangeTable() {
    sendQuitRoom();
    // The flag has to be set after sendQuitRoom, which clears it. Set before, it would be lost and
    // the accepted quit would not lead to a new room entry.
    m_bChangeTable = true;
}

void RuvMsgController::doWaitToEnterRoom(float) {
    scheduler().unschedule(this, &RuvMsgController::doWaitToEnterRoom);
    doSendEnterRoom();
}

void RuvMsgController::sendPlayAction(const std::string& data) {
    ReqPlayAction request;
    // The table id comes from onSseTableInfo, so play actions make sense only after a table push.
    request.set_instid(store()->getMyTableInfo()->strTableId);
    request.set_data(data);
    SendMsg(MSG_REQ_PLAY_ACTION, &request);
}

// The turn passes before the move is sent and without waiting for an answer, so the screens stop
// offering the player a turn immediately. The item is only read here; this method does not free
// it.
void RuvMsgController::sendMovePiece(tagQorManualItem* item) {
    store()->setNetGameTurn(NET_GAME_TURN_OPPO);
    dispatchEvent(NET_EVENT_TRUN_OPPO, nullptr);
    sendPlayAction(RuvPlayActionJson::move(item->nColor, item->nX, item->nY));
}

void RuvMsgController::sendUndoPiece() {
    // The first argument tells a request from an answer: sendIsAgreeUndo passes false there and
    // puts its answer in the second. The draw calls below follow the same pattern.
    sendPlayAction(RuvPlayActionJson::undo(true, false));
}

void RuvMsgController::sendIsAgreeUndo(bool agree) {
    sendPlayAction(RuvPlayActionJson::undo(false, agree));
}

void RuvMsgController::sendGiveUp() {
    sendPlayAction(RuvPlayActionJson::giveUp());
}

void RuvMsgController::sendDraw() {
    sendPlayAction(RuvPlayActionJson::draw(true, false));
}

void RuvMsgController::sendIsAgreeDraw(bool agree) {
    sendPlayAction(RuvPlayActionJson::draw(false, agree));
}

void RuvMsgController::sendChat(int chatId) {
    sendPlayAction(RuvPlayActionJson::chat(chatId));
}

// ---- Replies.

void RuvMsgController::onVerifyCallBack(int retcode, const google::protobuf::Message*) {
    if (retcode == 0) {
        doSendEnterRoom();
    }
}

void RuvMsgController::onEnterRoomCallBack(int retcode, const google::protobuf::Message*) {
    if (retcode == 0) {
        store()->setNetGameState(NET_GAME_STATE_IDLE);
        dispatchEvent(NET_EVENT_ENTER_ROOM, intData(1));
        // The heartbeat runs only once a room was entered. As sendQuitRoom stops it, this call
        // also brings it back after a table change.
        startHeartbeat();
    } else {
        dispatchEvent(NET_EVENT_ENTER_ROOM, intData(0));
    }
}

void RuvMsgController::onQuitRoomCallBack(int retcode, const google::protobuf::Message*) {
    // Any reply ends the table change, so that a refused one is not carried into a later quit.
    const bool changing = m_bChangeTable;
    m_bChangeTable = false;
    if (retcode == 0 && changing) {
        // A single run after 0.5 s, with no repeats. The delay leaves a gap in which the player
        // may quit again, and sendQuitRoom cancels the waiting entry in that case.
        scheduler().schedule(this, &RuvMsgController::doWaitToEnterRoom, CHANGE_TABLE_DELAY, 0,
                             0.0f, false);
    }
}

void RuvMsgController::onPlayActionCallBack(int, const google::protobuf::Message*) {
    // Whether an action was taken shows in the game events that follow.
}

void RuvMsgController::onImReadyCallBack(int retcode, const google::protobuf::Message*) {
    if (retcode != 0) {
        dispatchEvent(NET_EVENT_IM_READY_FAIL, nullptr);
    }
}

// ---- Pushes.

void RuvMsgController::onSseTableInfo(int, const google::protobuf::Message* prototype) {
    // The cast gives null for a missing prototype as well as for one of another type, so the
    // single test below covers both.
    const SseTableInfo* info = dynamic_cast<const SseTableInfo*>(prototype);
    if (info == nullptr) {
        return;
    }
    // The opponent's record is overwritten in place, not replaced. If a push names no other
    // player, its fields keep their earlier values.
    QorUserInfo* opponent = tableOpponent();
    store()->getMyTableInfo()->strTableId = info->tableid();
    int seated = 0;
    for (int i = 0; i < info->players_size(); ++i) {
        const Player& player = info->players(i);
        if (player.userid() == EMPTY_SEAT) {
            continue;
        }
        // The player's own seat counts but is not copied. With user ids -1 and 5, where 5 is the
        // player, seated ends at 1; with 5 and 7 it ends at 2 and the record describes 7.
        ++seated;
        if (player.userid() == me()->nUserId) {
            continue;
        }
        opponent->nUserId = player.userid();
        opponent->nTableStatus = player.status();
        opponent->nScore = player.socore();
        opponent->strNick = player.nick();
        opponent->nWin = player.record().win();
        opponent->nLose = player.record().lose();
        opponent->nDraw = player.record().draw();
        opponent->nEscape = player.record().escape();
        opponent->nBreak = player.record().break_();
    }
    // A push only raises the state to seated. Going back to idle is left to the quit, leave,
    // result and room-entry paths.
    if (seated == 2) {
        store()->setNetGameState(NET_GAME_STATE_SEATED);
    }
    store()->setReadyTimeOut(QorTimeUtil::getNowSc() + READY_SECONDS);
    // The update goes out before the ready event, so a screen learns who sits there before it is
    // told that this player is ready.
    dispatchEvent(NET_EVENT_UPDATE_TABLE_INFO, nullptr);
    if (opponent->nTableStatus == TABLE_STATUS_READY) {
        dispatchEvent(NET_EVENT_OPPO_READY, nullptr);
    }
}

void RuvMsgController::onSseGameEvent(int, const google::protobuf::Message* prototype) {
    const SseGameEvent* gameEvent = dynamic_cast<const SseGameEvent*>(prototype);
    if (gameEvent == nullptr) {
        return;
    }
    rapidjson::Document event;
    event.Parse(gameEvent->data().c_str(), gameEvent->data().size());
    std::string type;
    // The text may be valid JSON without being an object, such as an array; getString then returns
    // false and the event is dropped. A type that no branch below names is ignored as well.
    if (event.HasParseError() || !RuvJsonReader::getString(event, "type", type)) {
        return;
    }
    int from = 0;
    if (type == "begin") {
        onGameBegin(event);
    } else if (type == "move") {
        // This "move" only passes the turn. The opponent's stone arrives separately, as an
        // "action" event whose inner type is "move".
        store()->setNetGameTurn(NET_GAME_TURN_ME);
        dispatchEvent(NET_EVENT_TRUN_ME, nullptr);
    } else if (type == "result") {
        onGameResult(event);
    } else if (type == "action") {
        onGameAction(event);
    } else if (type == "chat") {
        const rapidjson::Value* value = RuvJsonReader::getObject(event, "value");
        int chatId = 0;
        if (value != nullptr && RuvJsonReader::getInt(*value, "chatId", chatId)) {
            dispatchEvent(NET_EVENT_CHAT, intData(chatId));
        }
    } else if (type == "ready") {
        // Events caused by the player come back too, so the sender's id is compared. Without a
        // usable "from" nothing is posted.
        if (RuvJsonReader::getInt(event, "from", from) && from != me()->nUserId) {
            dispatchEvent(NET_EVENT_OPPO_READY, nullptr);
        }
    } else if (type == "leave") {
        // The state becomes idle whoever left, while the opponent's record is reset only when the
        // sender is someone else.
        store()->setNetGameState(NET_GAME_STATE_IDLE);
        if (RuvJsonReader::getInt(event, "from", from) && from != me()->nUserId) {
            tableOpponent()->reset();
            dispatchEvent(NET_EVENT_OPPO_LEAVE, nullptr);
        }
    }
}

void RuvMsgController::onGameBegin(const rapidjson::Value& event) {
    store()->setNetGameState(NET_GAME_STATE_PLAYING);
    // Readiness is for one game: only a later push or ready event says so for the next.
    tableOpponent()->nTableStatus = TABLE_STATUS_NOT_READY;
    const rapidjson::Value* value = RuvJsonReader::getObject(event, "value");
    int color = 0;
    // Without a usable colour both records keep theirs, normally none since sendImReady, and the
    // test for black below then gives the first turn to the opponent.
    if (value != nullptr && RuvJsonReader::getInt(*value, "color", color)) {
        me()->nColor = color;
        tableOpponent()->nColor = otherColor(color);
    }
    // Done after the colours are set and before listeners hear of the game. onGameResult later
    // takes the opponent's old score from this cached record.
    store()->cacheOppoInfo();
    dispatchEvent(NET_EVENT_BEGIN, nullptr);
    // Black moves first.
    if (me()->nColor == STONE_COLOR_BLACK) {
        store()->setNetGameTurn(NET_GAME_TURN_ME);
        dispatchEvent(NET_EVENT_TRUN_ME, nullptr);
    } else {
        store()->setNetGameTurn(NET_GAME_TURN_OPPO);
        dispatchEvent(NET_EVENT_TRUN_OPPO, nullptr);
    }
}

void RuvMsgController::onGameResult(const rapidjson::Value& event) {
    store()->setReadyTimeOut(QorTimeUtil::getNowSc() + READY_SECONDS);
    store()->setNetGameState(NET_GAME_STATE_IDLE);
    QorUserInfo* mine = me();
    QorUserInfo* opponent = tableOpponent();
    // As at the begin: the readiness seen during this game is not for the next.
    opponent->nTableStatus = TABLE_STATUS_NOT_READY;
    QorResultInfo* result = new QorResultInfo();
    const rapidjson::Value* value = RuvJsonReader::getObject(event, "value");
    int winner = 0;
    // Without a winning colour no win, loss or draw is counted, and the result keeps the outcome
    // it was constructed with; the scores below are still read.
    if (value != nullptr && RuvJsonReader::getInt(*value, "color", winner)) {
        result->nWinColor = winner;
        // Judged by the player's own colour: the opponent's record may have been reset
        // (colour none) by a leave before the result.
        const bool playing = otherColor(mine->nColor) != NO_COLOR;
        // The playing test matters when the player has no colour: mine 2 and winner 2 would
        // compare equal and count as a win, but end up as a draw here. With mine 1, winner 1 gives
        // nResult 0, winner 0 gives 1 and winner 2 gives 2.
        if (playing && winner == mine->nColor) {
            result->nResult = 0;
            // onSseTableInfo skips the player's own seat, so it is here that the own tally moves
            // on after a game.
            ++mine->nWin;
            ++opponent->nLose;
        } else if (playing && winner == otherColor(mine->nColor)) {
            result->nResult = 1;
            ++mine->nLose;
            ++opponent->nWin;
        } else {
            result->nResult = 2;
            ++mine->nDraw;
            ++opponent->nDraw;
        }
    }
    if (value != nullptr) {
        RuvJsonReader::getInt(*value, "why", result->nWhy);
    }
    // The array and the number inside each of its entries use the same key. The spelling is part
    // of the message format: under another one both scores would read as absent.
    const rapidjson::Value* scores =
        value != nullptr ? RuvJsonReader::getArray(*value, "socores") : nullptr;
    if (scores != nullptr) {
        for (const rapidjson::Value& entry : scores->GetArray()) {
            int color = 0;
            int score = 0;
            if (!RuvJsonReader::getInt(entry, "socores", score)) {
                continue;
            }
            // A missing colour leaves 0. Any colour other than white puts the score into nScore0.
            RuvJsonReader::getInt(entry, "color", color);
            (color == STONE_COLOR_WHITE ? result->nScore1 : result->nScore0) = score;
        }
    }
    // The old score comes from the record cached at the begin, because a leave during the game may
    // have reset the table's record.
    const int cachedScore = store()->getOppoInfo()->nScore;
    if (mine->nColor == STONE_COLOR_WHITE) {
        // The changes must be computed before the stored scores are overwritten, or they would
        // come out as 0. Example with the player as white: old score 1200 and nScore1 1215 give
        // nAddScore1 = 15; a cached opponent score of 1000 and nScore0 985 give nAddScore0 = -15.
        result->nAddScore1 = scoreChange(result->nScore1, mine->nScore);
        result->nAddScore0 = scoreChange(result->nScore0, cachedScore);
        opponent->nScore = result->nScore0;
        mine->nScore = result->nScore1;
    } else {
        // This branch serves black and also a player without a colour; nScore0 then counts as the
        // player's own.
        result->nAddScore1 = scoreChange(result->nScore1, cachedScore);
        result->nAddScore0 = scoreChange(result->nScore0, mine->nScore);
        opponent->nScore = result->nScore1;
        mine->nScore = result->nScore0;
    }
    // From here on the record belongs to the listener or the holder and may already be freed, so
    // it must not be touched below.
    dispatchRecord(NET_EVENT_RESULT, result);
    // The colours are cleared after the dispatch, so a listener called directly still sees which
    // side the player had.
    mine->nColor = NO_COLOR;
    opponent->nColor = NO_COLOR;
}

void RuvMsgController::onGameAction(const rapidjson::Value& event) {
    // Actions are nested one level deeper than other events:
    // {"type":"action","value":{"type":"move","pos":{"color":1,"x":7,"y":7}}}. The type read here
    // is the inner one.
    const rapidjson::Value* action = RuvJsonReader::getObject(event, "value");
    std::string type;
    if (action == nullptr || !RuvJsonReader::getString(*action, "type", type)) {
        return;
    }
    if (type == "move") {
        const rapidjson::Value* pos = RuvJsonReader::getObject(*action, "pos");
        if (pos == nullptr) {
            return;
        }
        tagQorManualItem* item = new tagQorManualItem();
        // A coordinate or colour that is missing keeps the value the item was constructed with.
        RuvJsonReader::getInt(*pos, "color", item->nColor);
        RuvJsonReader::getInt(*pos, "x", item->nX);
        RuvJsonReader::getInt(*pos, "y", item->nY);
        // The turn comes with the "move" event that follows.
        dispatchRecord(NET_EVENT_MOVE, item);
    } else if (type == "undo") {
        onRequestOrAnswer(*action, NET_EVENT_AGREE_UNDO, NET_EVENT_OPPO_AGREE_UNDO);
    } else if (type == "draw") {
        onRequestOrAnswer(*action, NET_EVENT_AGREE_DRAW, NET_EVENT_OPPO_AGREE_DRAW);
    }
    // A give-up ends with the "result" event that follows.
}

// Undo and draw share this shape and differ only in the events posted. With isreq 1 the request
// event goes out and "agree" is not read; isreq 0 with agree 1 posts the answer event with 1. An
// answer without "agree", or any other isreq, posts nothing.
void RuvMsgController::onRequestOrAnswer(const rapidjson::Value& action, const char* requestEvent,
                                         const char* answerEvent) {
    const rapidjson::Value* value = RuvJsonReader::getObject(action, "value");
    int isRequest = 0;
    if (value == nullptr || !RuvJsonReader::getInt(*value, "isreq", isRequest)) {
        return;
    }
    int agree = 0;
    if (isRequest == 1) {
        dispatchEvent(requestEvent, nullptr);
    } else if (isRequest == 0 && RuvJsonReader::getInt(*value, "agree", agree)) {
        // Listeners get exactly 1 or 0: an agree of 2 is passed on as a refusal.
        dispatchEvent(answerEvent, intData(agree == 1 ? 1 : 0));
    }
}
