#pragma once

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <rapidjson/fwd.h>

#include "Classes/App/QorEventHolder.h"
#include "Classes/Component/Socket/RuvMsgHandlerInfo.h"
#include "Classes/Component/Socket/RuvMsgInfo.h"
#include "Classes/Component/Socket/RuvOnlineGameLink.h"
#include "Classes/Component/Socket/RuvSocketController.h"
#include "engine/base/RefPtr.h"

struct tagQorManualItem;

// Runs the game-server connection for the whole process: connects, sends the requests of the
// online table, hands every received frame from the receive thread to the main thread and
// there to the handler of its message id (one frame per 0.1 s), keeps the heartbeat and its
// watchdog, and reports to the screens through custom events that a scene fade holds back
// instead of losing. The receive-thread side (OnConnected, OnClose, OnProcessMsg) only parses
// and queues; everything else runs on the main thread.
class RuvMsgController : public RuvSocketController {
public:
    using SEL_ConnectedCallBack = void (engine::Ref::*)(bool);
    using SEL_ClosedCallBack = void (engine::Ref::*)();

    // The one controller; the first call makes it.
    static RuvMsgController* getInstance();

    // Handles the frames of `msgId` with target->handler, parsing their bodies into `prototype`
    // (owned from now on; null when bodies are not read). Replaces an earlier registration.
    template <class T>
    void registerMsgHandler(int msgId, google::protobuf::Message* prototype, T* target,
                            void (T::*handler)(int, const google::protobuf::Message*)) {
        registerHandlerInfo(
            msgId, new RuvMsgHandlerInfo(prototype, target,
                                         static_cast<RuvMsgHandlerInfo::SEL_MsgHandler>(handler)));
    }
    // Calls target->callback with each connect result (the target is retained); null is ignored.
    template <class T>
    void RegisterOnConnected(T* target, void (T::*callback)(bool)) {
        setConnectedCallBack(target, static_cast<SEL_ConnectedCallBack>(callback));
    }
    // Calls target->callback when the connection ended by itself (retained); null is ignored.
    template <class T>
    void RegisterOnClosed(T* target, void (T::*callback)()) {
        setClosedCallBack(target, static_cast<SEL_ClosedCallBack>(callback));
    }

    // Receive thread: queue what the socket reports.
    void OnConnected(bool connected) override;
    void OnClose() override;
    void OnProcessMsg(unsigned char* body, int len, int msgId) override;
    // Appends a received frame to the queue (any thread).
    void onMsgRecode(std::string body, int msgId, int retcode, int serverTime);
    // Number of queued entries not yet handled.
    size_t getWaitingMsgCount();

    // The drain: handles the oldest queued entry.
    void doWaitMsg(float dt);
    // Posts a custom event now, or holds it while the dispatcher is off and delivers the held
    // events in order once it is on again.
    void dispatchEvent(std::string name, void* data);
    // Drops the held events and the queued entries; the connection stays.
    void clearWait();
    // Closes the connection with all it still has to say: the heartbeat and its watchdog stop,
    // and the held events and queued entries are dropped, so nothing of it acts afterwards.
    void endConnection();

    // The heartbeat: every 5 s, with a watchdog that reports a lost connection when 8 s pass
    // after a heartbeat without any reply.
    void startHeartbeat();
    void stopHeartbeat();
    void sendHeartbeat(float dt);
    void onDisconnect(float dt);
    void onQSHeartbeat(int retcode, const google::protobuf::Message* prototype);

    // The connected callback: verifies the account on a new connection.
    void onSocketConnected(bool connected);

    // Requests. Made while not connected, they are dropped.
    // Enters the room whose id is in the player's table: connects, verifies, sends init-play.
    void sendEnterRoom();
    void doConnectSocket();
    void sendMsgVerify();
    void doSendEnterRoom();
    // Sets both colours to none and tells the server the player is ready.
    void sendImReady();
    // Leaves the table: no colour, no opponent, idle, no heartbeat.
    void sendQuitRoom();
    // Leaves the table and enters the same room again once the server accepted the quit.
    void sendChangeTable();
    void doWaitToEnterRoom(float dt);

    // Play actions at the table. The player's own move also passes the turn to the opponent.
    void sendMovePiece(tagQorManualItem* item);
    void sendUndoPiece();
    void sendIsAgreeUndo(bool agree);
    void sendGiveUp();
    void sendDraw();
    void sendIsAgreeDraw(bool agree);
    void sendChat(int chatId);

    // Replies to the requests.
    void onVerifyCallBack(int retcode, const google::protobuf::Message* prototype);
    void onEnterRoomCallBack(int retcode, const google::protobuf::Message* prototype);
    void onQuitRoomCallBack(int retcode, const google::protobuf::Message* prototype);
    void onPlayActionCallBack(int retcode, const google::protobuf::Message* prototype);
    void onImReadyCallBack(int retcode, const google::protobuf::Message* prototype);

    // Pushes: the seats of the table, and the game's events.
    void onSseTableInfo(int retcode, const google::protobuf::Message* prototype);
    void onSseGameEvent(int retcode, const google::protobuf::Message* prototype);

private:
    RuvMsgController();

    void registerHandlerInfo(int msgId, RuvMsgHandlerInfo* info);
    void setConnectedCallBack(engine::Ref* target, SEL_ConnectedCallBack callback);
    void setClosedCallBack(engine::Ref* target, SEL_ClosedCallBack callback);
    void queueEntry(std::unique_ptr<RuvMsgInfo> entry);
    void handleMessage(const RuvMsgInfo& info);
    void sendPlayAction(const std::string& data);
    // Posts a heap record that the listener will own; freed here when nobody listens for it
    // when it is delivered, or when it is dropped while held.
    template <class T>
    void dispatchRecord(const char* name, T* record);

    // The game events by their "type".
    void onGameBegin(const rapidjson::Value& event);
    void onGameResult(const rapidjson::Value& event);
    void onGameAction(const rapidjson::Value& event);
    // An undo or draw request (isreq 1) or answer (isreq 0).
    void onRequestOrAnswer(const rapidjson::Value& action, const char* requestEvent,
                           const char* answerEvent);

    static RuvMsgController* sm_pMsgController;

    std::map<int, engine::RefPtr<RuvMsgHandlerInfo>> m_mapHandlers;
    std::deque<std::unique_ptr<RuvMsgInfo>> m_queueMsgs;
    std::mutex m_queueMutex;
    QorEventHolder m_eventHolder;
    engine::RefPtr<engine::Ref> m_pConnectedTarget;
    SEL_ConnectedCallBack m_pfnConnected = nullptr;
    engine::RefPtr<engine::Ref> m_pClosedTarget;
    SEL_ClosedCallBack m_pfnClosed = nullptr;
    bool m_bChangeTable = false;
    RuvOnlineGameLink m_onlineGameLink;
};
