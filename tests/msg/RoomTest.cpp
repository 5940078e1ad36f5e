/*
 * Plays the online client against a game-server double over a real local socket, from connecting
 * and verifying to entering a room, playing and quitting. Replies arrive on the receive thread in
 * real time and wait in the controller's queue, while timers and the queue's drain move only when
 * a test advances game time. Each test therefore alternates between waiting for a frame or a
 * queued entry and ticking. Most start with enterRoom or sitDown, then compare the frames the
 * server got with the events the screens would see.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/writer.h>

#include "Classes/Component/Socket/Protocol/QorProtocol.pb.h"
#include "Classes/Component/Socket/RuvNetMsgId.h"
#include "Classes/Component/Socket/RuvOnlineGameLink.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Data/QorXmlUtil.h"
#include "Classes/Game/GameController.h"
#include "Classes/Game/QorGameEventDefine.h"
#include "MsgFixture.h"
#include "engine/event/EventListenerCustom.h"
#include "tests/support/GameServerDouble.h"

namespace {

// Timeouts for waiting on the server double, in milliseconds: the short one where a frame must
// stay away, the long one where it must come.
const int NO_FRAME_MS = 100;
const int FRAME_MS = 2000;

// The client against the game-server double on 127.0.0.1, with the account the double expects.
class RoomTest : public MsgTest {
protected:
    // The server starts first, because its port is known only then. The account set on the double
    // and the one stored for the client have to match, or the verify request would not be the
    // expected one.
    RoomTest() {
        port = server.start();
        server.setAccount(17, "S");
        store()->getSeverInfo()->strHost = "127.0.0.1";
        store()->getSeverInfo()->nPort = port;
        me()->nUserId = 17;
        me()->strSessionKey = "S";
        store()->getMyTableInfo()->strRoomId = "R01";
    }
    // Runs before the base destructor, so the connection is closed while the server is still up.
    // The base then calls Close again, on a controller that is already closed.
    ~RoomTest() override {
        controller()->Close();
        server.stop();
    }

    // Waits for `count` queued entries and drains one of them.
    void drainOne(size_t count = 1) {
        // A failed ASSERT leaves only this helper, not the test that called it. Entries beyond the
        // first stay queued for later ticks.
        ASSERT_TRUE(waitQueued(count));
        tick();
    }

    // Connects, verifies and sends init-play; ends right after the init-play reply was handled.
    void enterRoom() {
        // The three drains handle, in order, the connect result, the verify reply and the
        // init-play reply. waitForFrame uses up the frame it finds, so a later wait for the same
        // id sees only a new one, while frames() and frameCount() still hold them all.
        controller()->sendEnterRoom();
        drainOne();
        ASSERT_TRUE(server.waitForFrame(MSG_REQ_VERIFY, FRAME_MS));
        drainOne();
        ASSERT_TRUE(server.waitForFrame(MSG_REQ_INIT_PLAY, FRAME_MS));
        drainOne();
    }

    // Enters the room and handles the table push that follows.
    void sitDown() {
        // The fourth drain handles the table push, which brings the table id "T1" that actionData
        // expects. Clearing the events lets a test compare names() with just what it caused
        // itself.
        enterRoom();
        drainOne();
        events.clear();
    }

    // Uses EXPECT because ASSERT needs a function that returns void. With no frame the checks fail
    // and the test goes on with empty data.
    std::string actionData() {
        GameServerFrame frame;
        EXPECT_TRUE(server.waitForFrame(MSG_REQ_PLAY_ACTION, FRAME_MS, &frame));
        ReqPlayAction action;
        EXPECT_TRUE(frame.inner(&action));
        EXPECT_EQ(action.instid(), "T1");
        return action.data();
    }

    GameServerDouble server;
    unsigned short port = 0;
};

// The same JSON as compact text, members in their order.
std::string compact(const std::string& json) {
    // The client sends its JSON with line breaks. Parsing and rewriting removes the layout but
    // keeps the member order, so a changed order still fails a comparison.
    rapidjson::Document document;
    document.Parse(json.c_str());
    EXPECT_FALSE(document.HasParseError()) << json;
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    return buffer.GetString();
}

TEST_F(RoomTest, EnteringVerifiesThenAsksForTheRoomAndStartsTheHeartbeat) {
    enterRoom();
    // The table push may already be queued, but it is not handled before the next drain, so the
    // entry is the only event so far. Its user data is 1 for an accepted room and 0 for a refused
    // one.
    EXPECT_EQ(events.names(), std::vector<std::string>{NET_EVENT_ENTER_ROOM});
    EXPECT_EQ(events.lastUserData(NET_EVENT_ENTER_ROOM), intData(1));
    EXPECT_EQ(server.frameIds(), (std::vector<uint32_t>{MSG_REQ_VERIFY, MSG_REQ_INIT_PLAY}));
    EXPECT_EQ(server.connectionCount(), 1);
    const std::vector<GameServerFrame> frames = server.frames();
    ReqVerify verify;
    ASSERT_TRUE(frames[0].inner(&verify));
    EXPECT_EQ(verify.userid(), 17);
    EXPECT_EQ(verify.sessionkey(), "S");
    ReqInitPlay initPlay;
    ASSERT_TRUE(frames[1].inner(&initPlay));
    EXPECT_EQ(initPlay.gametype(), "0");
    EXPECT_EQ(initPlay.roomid(), "R01");
    EXPECT_FALSE(initPlay.has_extras());
    EXPECT_EQ(store()->getNetGameState(), NET_GAME_STATE_IDLE);

    drainOne();
    EXPECT_EQ(events.count(NET_EVENT_UPDATE_TABLE_INFO), 1u);
    EXPECT_EQ(store()->getMyTableInfo()->strTableId, "T1");
    // The heartbeat is due 5 s after the init-play reply. The drain above took 0.1 s, so this
    // stops at 4.9 s with nothing sent, and the next 0.2 s passes the mark.
    app.advanceSeconds(4.8);
    EXPECT_FALSE(server.waitForFrame(MSG_HEARTBEAT, NO_FRAME_MS));
    app.advanceSeconds(0.2);
    GameServerFrame heartbeat;
    ASSERT_TRUE(server.waitForFrame(MSG_HEARTBEAT, FRAME_MS, &heartbeat));
    EXPECT_EQ(heartbeat.frameBody,
              std::string("\x0a\x0a\x08\x01\x10\x02\x18\x03\x20\x04\x28\x05", 12));
}

TEST_F(RoomTest, ARefusedRoomPostsZeroAndStartsNoHeartbeat) {
    server.setReplyCode(MSG_REQ_INIT_PLAY, 3);
    enterRoom();
    EXPECT_EQ(events.lastUserData(NET_EVENT_ENTER_ROOM), intData(0));
    // Longer than the 5 s after which an accepted room sends its first heartbeat.
    app.advanceSeconds(6.0);
    EXPECT_FALSE(server.waitForFrame(MSG_HEARTBEAT, NO_FRAME_MS));
}

TEST_F(RoomTest, ARefusedVerifyEndsTheEntrySilently) {
    server.setReplyCode(MSG_REQ_VERIFY, 1);
    // The steps are written out because enterRoom would fail waiting for the init-play frame,
    // which must not come here.
    controller()->sendEnterRoom();
    drainOne();
    ASSERT_TRUE(server.waitForFrame(MSG_REQ_VERIFY, FRAME_MS));
    drainOne();
    EXPECT_FALSE(server.waitForFrame(MSG_REQ_INIT_PLAY, NO_FRAME_MS));
    EXPECT_TRUE(events.names().empty());
}

TEST_F(RoomTest, ClearWaitAfterARefusedRoomDropsWhatWaits) {
    server.setReplyCode(MSG_REQ_INIT_PLAY, 3);
    enterRoom();
    ASSERT_TRUE(server.sendGameEvent(R"({"type":"chat","value":{"chatId":1}})"));
    // Only waits, without a tick, so the chat is still queued when clearWait runs. The second that
    // follows would be time for ten drains.
    ASSERT_TRUE(waitQueued(1));
    controller()->clearWait();
    app.advanceSeconds(1.0);
    EXPECT_EQ(events.count(NET_EVENT_CHAT), 0u);
}

// Counted from the entry, heartbeats go out at 5 s and 10 s, and the loss is reported between
// 12.85 s and 13.05 s. That is 8 s after the first unanswered heartbeat, so the second one must
// not restart the wait. Up to 20.05 s neither another heartbeat nor a second notice may follow.
TEST_F(RoomTest, UnansweredHeartbeatsReportTheLossOnceThirteenSecondsOn) {
    server.setAutoReply(MSG_HEARTBEAT, false);
    enterRoom();
    app.advanceSeconds(5.05);
    ASSERT_TRUE(server.waitForFrame(MSG_HEARTBEAT, FRAME_MS));
    app.advanceSeconds(5.0);
    ASSERT_TRUE(server.waitForFrame(MSG_HEARTBEAT, FRAME_MS));
    app.advanceSeconds(2.8);
    EXPECT_EQ(events.count(NET_EVENT_SOCKET_NO_CONNECTION), 0u);
    app.advanceSeconds(0.2);
    EXPECT_EQ(events.count(NET_EVENT_SOCKET_NO_CONNECTION), 1u);
    app.advanceSeconds(7.0);
    EXPECT_FALSE(server.waitForFrame(MSG_HEARTBEAT, NO_FRAME_MS));
    EXPECT_EQ(events.count(NET_EVENT_SOCKET_NO_CONNECTION), 1u);
}

// Each round is 294 frames plus the 6 of the drain's tick: 300 frames, or 5 s, one heartbeat
// period. Four rounds and the last 4 s go well past the 13 s at which an unanswered first
// heartbeat would be reported.
TEST_F(RoomTest, AnsweredHeartbeatsKeepTheWatchdogQuiet) {
    sitDown();
    for (int i = 0; i < 4; ++i) {
        // Up to the frame of the heartbeat (5 s after the last tick of the entry), so that its
        // reply cannot be drained before it is waited for.
        app.advanceFrames(5 * 60 - 6);
        ASSERT_TRUE(server.waitForFrame(MSG_HEARTBEAT, FRAME_MS));
        drainOne();
    }
    app.advanceSeconds(4.0);
    EXPECT_EQ(events.count(NET_EVENT_SOCKET_NO_CONNECTION), 0u);
}

TEST_F(RoomTest, TheServerClosingIsReportedOnce) {
    sitDown();
    server.closeClient();
    drainOne();
    EXPECT_EQ(events.names(), std::vector<std::string>{NET_EVENT_SOCKET_NO_CONNECTION});
    // Once the notice is out, the controller must already count as disconnected, so that a screen
    // reacting to it cannot send into the old connection.
    EXPECT_FALSE(controller()->IsConnected());
    EXPECT_FALSE(controller()->SendMsg(MSG_HEARTBEAT, nullptr));
    // The heartbeat and its watchdog went with the connection: no second notice follows.
    app.advanceSeconds(14.0);
    EXPECT_EQ(events.names(), std::vector<std::string>{NET_EVENT_SOCKET_NO_CONNECTION});
}

// The connection goes with a heartbeat unanswered; the player is back at a new table 6 s on,
// before that heartbeat's watchdog would have run out. The new table's server answers every
// heartbeat, so it never hears that a connection was lost, and its heartbeat goes on.
TEST_F(RoomTest, ALostConnectionsWatchdogNeverReachesTheNextTable) {
    sitDown();
    server.setAutoReply(MSG_HEARTBEAT, false);
    app.advanceFrames(5 * 60 - 6);
    ASSERT_TRUE(server.waitForFrame(MSG_HEARTBEAT, FRAME_MS));
    server.closeClient();
    drainOne();
    EXPECT_EQ(events.names(), std::vector<std::string>{NET_EVENT_SOCKET_NO_CONNECTION});
    // The lost table's notice, its way back to the hall and the choice of a room.
    app.advanceSeconds(5.5);

    server.setAutoReply(MSG_HEARTBEAT, true);
    // About 11 s have passed since the first entry when this ends, and the old watchdog would run
    // out at about 13 s, inside the first round below. sitDown also clears the first notice, so
    // the count at the end covers the new table alone.
    sitDown();
    for (int i = 0; i < 4; ++i) {
        app.advanceFrames(5 * 60 - 6);
        ASSERT_TRUE(server.waitForFrame(MSG_HEARTBEAT, FRAME_MS)) << "heartbeat " << i + 1;
        drainOne();
    }
    app.advanceSeconds(4.0);
    EXPECT_EQ(events.count(NET_EVENT_SOCKET_NO_CONNECTION), 0u);
}

// A reply whose header announces more than a frame may hold ends the connection through the
// lost-connection path, so the screens hear of it while the room is being entered, and the next
// try starts on a fresh connection.
TEST_F(RoomTest, AnAbsurdFrameLengthDuringTheEntryEndsTheConnectionAndARetryEnters) {
    server.setAutoReply(MSG_REQ_INIT_PLAY, false);
    server.setOnFrame([](GameServerDouble& double_, const GameServerFrame& frame) {
        if (frame.msgId == MSG_REQ_INIT_PLAY) {
            // The length 8 is given because the header contains zero bytes, at which a string
            // built from the bare literal would end.
            double_.sendRaw(std::string("\xff\xff\xff\xff\x00\x00\x00\x6f", 8) +
                            std::string(64, 'q'));
        }
    });
    // The entry's last drain handles the loss where the init-play reply would be.
    enterRoom();
    EXPECT_EQ(events.names(), std::vector<std::string>{NET_EVENT_SOCKET_NO_CONNECTION});
    EXPECT_FALSE(controller()->IsConnected());
    EXPECT_TRUE(server.waitForClientClose(FRAME_MS));

    // Both settings must be undone before the retry, or the second init-play would get the same
    // broken reply.
    server.setOnFrame(nullptr);
    server.setAutoReply(MSG_REQ_INIT_PLAY, true);
    events.clear();
    enterRoom();
    EXPECT_EQ(events.names(), std::vector<std::string>{NET_EVENT_ENTER_ROOM});
    EXPECT_EQ(events.lastUserData(NET_EVENT_ENTER_ROOM), intData(1));
    EXPECT_EQ(server.connectionCount(), 2);
}

// Close leaves the first connect result in the queue, so two wait when the second connection is
// up. The first tick must recognise its entry as belonging to the closed connection. If it were
// acted on, a second verify frame would follow; just one may come, on connection 2.
TEST_F(RoomTest, AConnectResultOfAClosedConnectionIsDropped) {
    controller()->sendEnterRoom();
    ASSERT_TRUE(waitQueued(1));
    controller()->Close();
    controller()->sendEnterRoom();
    ASSERT_TRUE(waitQueued(2));
    tick();
    tick();
    ASSERT_TRUE(server.waitForFrame(MSG_REQ_VERIFY, FRAME_MS));
    EXPECT_FALSE(server.waitForFrame(MSG_REQ_VERIFY, NO_FRAME_MS));
    EXPECT_EQ(server.frames()[0].connection, 2);
}

TEST_F(RoomTest, AChangedTableIsEnteredAgainHalfASecondAfterTheQuit) {
    sitDown();
    controller()->sendChangeTable();
    ASSERT_TRUE(server.waitForFrame(MSG_REQ_QUIT_ROOM, FRAME_MS));
    drainOne();
    // The half second runs from the handled quit reply: nothing at 0.4 s, the new init-play at 0.5
    // s. The single verify frame shows that the change keeps the connection and does not log in
    // again.
    app.advanceSeconds(0.4);
    EXPECT_FALSE(server.waitForFrame(MSG_REQ_INIT_PLAY, NO_FRAME_MS));
    app.advanceSeconds(0.1);
    GameServerFrame again;
    ASSERT_TRUE(server.waitForFrame(MSG_REQ_INIT_PLAY, FRAME_MS, &again));
    ReqInitPlay initPlay;
    ASSERT_TRUE(again.inner(&initPlay));
    EXPECT_EQ(initPlay.roomid(), "R01");
    EXPECT_EQ(server.frameCount(MSG_REQ_VERIFY), 1u);
    drainOne();
    EXPECT_EQ(events.names(), std::vector<std::string>{NET_EVENT_ENTER_ROOM});
    EXPECT_EQ(events.lastUserData(NET_EVENT_ENTER_ROOM), intData(1));
}

TEST_F(RoomTest, ARefusedQuitEndsTheTableChange) {
    sitDown();
    server.setReplyCode(MSG_REQ_QUIT_ROOM, 1);
    controller()->sendChangeTable();
    drainOne();
    server.setReplyCode(MSG_REQ_QUIT_ROOM, 0);
    // This quit is accepted. If the refused change were still remembered, its reply would start an
    // entry half a second later, so the init-play count must stay at the 1 from sitDown.
    controller()->sendQuitRoom();
    drainOne();
    app.advanceSeconds(1.0);
    EXPECT_EQ(server.frameCount(MSG_REQ_INIT_PLAY), 1u);
}

TEST_F(RoomTest, QuittingClearsTheTableAndStopsTheHeartbeat) {
    sitDown();
    // Gives every value a state that differs from the cleared one, where colour 2 stands for none.
    // The checks after sendQuitRoom run without a tick, so the table is cleared on sending and not
    // on the reply.
    me()->nColor = 0;
    opponent()->nUserId = 25;
    opponent()->nColor = 1;
    store()->setNetGameState(NET_GAME_STATE_SEATED);
    controller()->sendQuitRoom();
    EXPECT_EQ(me()->nColor, 2);
    EXPECT_EQ(opponent()->nUserId, 0);
    EXPECT_EQ(opponent()->nColor, 2);
    EXPECT_EQ(store()->getNetGameState(), NET_GAME_STATE_IDLE);
    // The frame is written before the table closes the socket.
    controller()->Close();
    ASSERT_TRUE(server.waitForFrame(MSG_REQ_QUIT_ROOM, FRAME_MS));
    app.advanceSeconds(6.0);
    EXPECT_EQ(server.frameCount(MSG_HEARTBEAT), 0u);
}

TEST_F(RoomTest, ReadyClearsBothColoursAndARefusalIsReported) {
    me()->nColor = 0;
    opponent()->nColor = 1;
    // No connection exists yet, so the colours are cleared even when the request itself cannot go
    // out.
    controller()->sendImReady();
    EXPECT_EQ(me()->nColor, 2);
    EXPECT_EQ(opponent()->nColor, 2);

    sitDown();
    server.setReplyCode(MSG_REQ_IM_READY, 4);
    controller()->sendImReady();
    ASSERT_TRUE(server.waitForFrame(MSG_REQ_IM_READY, FRAME_MS));
    drainOne();
    EXPECT_EQ(events.names(), std::vector<std::string>{NET_EVENT_IM_READY_FAIL});
}

TEST_F(RoomTest, TheGameFlowsOwnMovePassesTheTurnBeforeItIsSent) {
    sitDown();
    // Starts at a count that cannot occur, so a listener that never ran is noticed. The expected 2
    // are the verify and init-play frames: the turn has passed to the opponent while the move is
    // still unsent.
    size_t framesAtTurn = 99;
    engine::EventListenerCustom* listener = dispatcher().addCustomEventListener(
        NET_EVENT_TRUN_OPPO, [&](engine::EventCustom*) { framesAtTurn = server.frames().size(); });
    me()->nColor = 1;
    RuvOnlineGameLink link(*controller());
    EXPECT_EQ(link.getMyColor(), 1);
    link.sendMovePiece(tagQorManualItem{1, 7, 9});
    // The listener refers to a local variable of this test, so it must be gone before the test
    // returns.
    dispatcher().removeEventListener(listener);
    EXPECT_EQ(framesAtTurn, 2u);
    EXPECT_EQ(store()->getNetGameTurn(), NET_GAME_TURN_OPPO);
    const std::string data = actionData();
    EXPECT_EQ(compact(data),
              R"({"type":"action","value":{"type":"move","pos":{"color":1,"x":7,"y":9}}})");
    EXPECT_NE(data.find('\n'), std::string::npos);
}

TEST_F(RoomTest, ThePlayersOwnMoveAtTheOnlineTableReachesTheServer) {
    // The settings file, the scene type and the player's colour are in place before InitOnlineGame
    // sets up the game.
    QorXmlUtil::getInstance()->createXmlFile();
    QorGlobalDefine::shared()->setGameSceneType(SCENE_ONLINE_GAME);
    sitDown();
    me()->nColor = STONE_COLOR_BLACK;
    GameController::getInstance()->InitOnlineGame();
    // The point is given in board coordinates, not pixels: (7, 8) arrives at the server as x 7 and
    // y 8.
    engine::Vec2 point(7, 8);
    dispatcher().dispatchCustomEvent(EVENT_BOARD_TOUCHENDED, &point);
    EXPECT_EQ(compact(actionData()),
              R"({"type":"action","value":{"type":"move","pos":{"color":0,"x":7,"y":8}}})");
    EXPECT_EQ(events.names(), std::vector<std::string>{NET_EVENT_TRUN_OPPO});
}

TEST_F(RoomTest, EveryPlayActionCarriesItsJsonAsFormattedText) {
    sitDown();
    // In undo and draw, isreq 1 marks the player's own request, with agree left at 0. isreq 0
    // marks an answer, and agree then tells yes from no.
    const struct {
        std::function<void()> send;
        const char* json;
    } cases[] = {
        {[] { controller()->sendUndoPiece(); },
         R"({"type":"action","value":{"type":"undo","value":{"isreq":1,"agree":0}}})"},
        {[] { controller()->sendIsAgreeUndo(true); },
         R"({"type":"action","value":{"type":"undo","value":{"isreq":0,"agree":1}}})"},
        {[] { controller()->sendIsAgreeUndo(false); },
         R"({"type":"action","value":{"type":"undo","value":{"isreq":0,"agree":0}}})"},
        {[] { controller()->sendGiveUp(); }, R"({"type":"action","value":{"type":"giveup"}})"},
        {[] { controller()->sendDraw(); },
         R"({"type":"action","value":{"type":"draw","value":{"isreq":1,"agree":0}}})"},
        {[] { controller()->sendIsAgreeDraw(false); },
         R"({"type":"action","value":{"type":"draw","value":{"isreq":0,"agree":0}}})"},
        {[] { controller()->sendIsAgreeDraw(true); },
         R"({"type":"action","value":{"type":"draw","value":{"isreq":0,"agree":1}}})"},
        {[] { controller()->sendChat(4); }, R"({"type":"chat","value":{"chatId":4}})"},
    };
    // All cases share one table. Each actionData call uses up one frame, so the order of sending
    // pairs every text with its own case.
    for (const auto& c : cases) {
        c.send();
        const std::string data = actionData();
        EXPECT_EQ(compact(data), c.json);
        EXPECT_NE(data.find('\n'), std::string::npos) << c.json;
    }
    EXPECT_TRUE(events.names().empty());
}

TEST_F(RoomTest, RequestsWithoutAConnectionAreDropped) {
    EXPECT_FALSE(controller()->SendMsg(MSG_HEARTBEAT, nullptr));
    EXPECT_FALSE(controller()->SendMsg(0, nullptr));
    // A request must not open a connection by itself; only entering a room does that here.
    controller()->sendChat(1);
    EXPECT_FALSE(server.waitForConnections(1, NO_FRAME_MS));
}

}  // namespace
