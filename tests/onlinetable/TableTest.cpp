#include <string>
#include <vector>

#include "Classes/Data/QorTimeUtil.h"
#include "Classes/Data/QorXmlUtil.h"
#include "Classes/Game/Board.h"
#include "Classes/Game/QorGame.h"
#include "Classes/View/layer/QorOnlineGameLayer.h"
#include "Classes/View/panel/QorGameOppoInfoPanel.h"
#include "OnlineTableFixture.h"
#include "engine/scene/Scene.h"

namespace {

TEST_F(OnlineTableTest, TheSceneShowsTheBoardOnTheOnlineLayerWithTheDeskAndBothStrips) {
    QorOnlineGameLayer* root = nullptr;
    for (engine::Node* child : engine::Director::instance().getRunningScene()->getChildren()) {
        if (auto* layer = dynamic_cast<QorOnlineGameLayer*>(child)) {
            root = layer;
        }
    }
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getBoard(), Board::getInstance());
    EXPECT_EQ(QorZorderLayerManager::getInstance()->m_pZorderLayer2->getParent(), root);
    EXPECT_EQ(QorZorderLayerManager::getInstance()->m_pZorderLayer2->getChildren().size(), 3u);
    EXPECT_EQ(moves(), 0u);
}

TEST_F(OnlineTableTest, ReadyIsSentOnceAndAgainAfterEveryTablePush) {
    post("EVENT_CLICK_DESK_MATCH_READY");
    post("EVENT_CLICK_DESK_MATCH_READY");
    EXPECT_TRUE(server.waitForFrame(MSG_REQ_IM_READY, kFrameMs));
    EXPECT_FALSE(server.waitForFrame(MSG_REQ_IM_READY, kNoFrameMs));

    post(NET_EVENT_UPDATE_TABLE_INFO);
    EXPECT_TRUE(server.waitForFrame(MSG_REQ_IM_READY, kFrameMs));

    // The opponent's leave clears the player's readiness: a push then sends nothing.
    post(NET_EVENT_OPPO_LEAVE);
    post(NET_EVENT_UPDATE_TABLE_INFO);
    EXPECT_FALSE(server.waitForFrame(MSG_REQ_IM_READY, kNoFrameMs));
}

TEST_F(OnlineTableTest, APlayerNotReadyWhenTheCountdownEndsLeavesForTheHall) {
    store()->setNetGameState(NET_GAME_STATE_SEATED);
    store()->setReadyTimeOut(QorTimeUtil::getNowSc() + 2);
    post(EVENT_CHECK_TIME);
    EXPECT_EQ(scene(), SCENE_ONLINE_GAME);
    app().advanceSeconds(2.2);
    EXPECT_EQ(scene(), SCENE_ONLINE_HALL);
    EXPECT_TRUE(server.waitForFrame(MSG_REQ_QUIT_ROOM, kFrameMs));
    EXPECT_TRUE(server.waitForClientClose(kFrameMs));
}

TEST_F(OnlineTableTest, AReadyPlayerStaysWhenTheCountdownEnds) {
    post("EVENT_CLICK_DESK_MATCH_READY");
    store()->setNetGameState(NET_GAME_STATE_SEATED);
    store()->setReadyTimeOut(QorTimeUtil::getNowSc() - 5);
    post(EVENT_CHECK_TIME);
    EXPECT_EQ(scene(), SCENE_ONLINE_GAME);
    EXPECT_FALSE(server.waitForFrame(MSG_REQ_QUIT_ROOM, kNoFrameMs));
}

TEST_F(OnlineTableTest, TheDeskBarsLeaveQuitsClosesAndGoesToTheHall) {
    post("EVENT_CLICK_DESK_MATCH_LEAVE");
    EXPECT_EQ(scene(), SCENE_ONLINE_HALL);
    EXPECT_TRUE(server.waitForFrame(MSG_REQ_QUIT_ROOM, kFrameMs));
    EXPECT_TRUE(server.waitForClientClose(kFrameMs));
    // The old table hears nothing more.
    app().advanceSeconds(2);
    post("EVENT_CLICK_DESK_MATCH_LEAVE");
    EXPECT_FALSE(server.waitForFrame(MSG_REQ_QUIT_ROOM, kNoFrameMs));
}

TEST_F(OnlineTableTest, ALostConnectionReturnsToTheHallThreeSecondsAfterTheFirstNotice) {
    post(NET_EVENT_SOCKET_NO_CONNECTION);
    EXPECT_EQ(toasts().back(), "您的连接已中断");
    app().advanceSeconds(2.0);
    post(NET_EVENT_SOCKET_NO_CONNECTION);
    EXPECT_EQ(toasts().size(), 2u);
    app().advanceSeconds(0.9);
    EXPECT_EQ(scene(), SCENE_ONLINE_GAME);
    app().advanceSeconds(0.2);
    EXPECT_EQ(scene(), SCENE_ONLINE_HALL);
    // The connection is left to the next room entry.
    EXPECT_FALSE(server.waitForFrame(MSG_REQ_QUIT_ROOM, kNoFrameMs));
}

TEST_F(OnlineTableTest, LeavingWhileTheReturnIsPendingEntersTheHallOnce) {
    post(NET_EVENT_SOCKET_NO_CONNECTION);
    post("EVENT_CLICK_DESK_MATCH_LEAVE");
    EXPECT_EQ(scene(), SCENE_ONLINE_HALL);
    // Past the hall's fade: a second request for the hall would show as a second scene.
    app().advanceSeconds(1.6);
    engine::Scene* hall = engine::Director::instance().getRunningScene();
    app().advanceSeconds(2.0);
    EXPECT_EQ(engine::Director::instance().getRunningScene(), hall);
}

TEST_F(OnlineTableTest, AChangeOfTableClearsTheOpponentAndReportsHowItEnded) {
    tableOppo()->strNick = "Opp";
    tableOppo()->nTableStatus = 3;
    post("EVENT_CLICK_DESK_MATCH_READY");
    post("EVENT_CLICK_DESK_MATCH_CHANGE");
    EXPECT_EQ(tableOppo()->strNick, "");
    EXPECT_TRUE(server.waitForFrame(MSG_REQ_QUIT_ROOM, kFrameMs));

    post(NET_EVENT_ENTER_ROOM, intData(0));
    EXPECT_EQ(toasts().back(), "换桌失败，请重试");
    post(NET_EVENT_ENTER_ROOM, intData(1));
    EXPECT_EQ(toasts().back(), "换桌成功");
    // Readiness was cleared: a push does not repeat it.
    takeFrames();
    post(NET_EVENT_UPDATE_TABLE_INFO);
    EXPECT_FALSE(server.waitForFrame(MSG_REQ_IM_READY, kNoFrameMs));
}

TEST_F(OnlineTableTest, AnUnansweredChangeOfTableTimesOutAfterThreeSeconds) {
    server.setAutoReply(MSG_REQ_QUIT_ROOM, false);
    post("EVENT_CLICK_DESK_MATCH_CHANGE");
    app().advanceSeconds(2.9);
    EXPECT_TRUE(toasts().empty() || toasts().back() != "换桌超时");
    app().advanceSeconds(0.2);
    EXPECT_EQ(toasts().back(), "换桌超时");
    EXPECT_EQ(scene(), SCENE_ONLINE_GAME);
}

TEST_F(OnlineTableTest, TheOpponentsStoneIsDrawnAndRecorded) {
    playing(NET_GAME_TURN_OPPO);
    post(NET_EVENT_MOVE, new tagQorManualItem{0, 7, 7});
    ASSERT_EQ(moves(), 1u);
    const tagQorManualItem* item = QorManualManager::getInstance()->getManual()->back();
    EXPECT_EQ(item->nX, 7);
    EXPECT_EQ(item->nY, 7);
}

TEST_F(OnlineTableTest, WhenTheOpponentLeavesBeforeTheGameTheDeskBarComesBackForANewReadiness) {
    ASSERT_TRUE(seatOpponent(25, 0));
    ASSERT_TRUE(pressDeskButton("btn_1"));
    ASSERT_TRUE(pushGameEvent(R"({"type":"ready","from":25})", NET_EVENT_OPPO_READY));
    // Both ready: the bar closes until the game.
    EXPECT_EQ(deskBar(), nullptr);

    ASSERT_TRUE(pushGameEvent(R"({"type":"leave","from":25})", NET_EVENT_OPPO_LEAVE));
    ASSERT_NE(deskBar(), nullptr);
    // The next opponent sits down: the player declares readiness again and is not counted out.
    ASSERT_TRUE(seatOpponent(26, 0));
    takeFrames();
    ASSERT_TRUE(pressDeskButton("btn_1"));
    EXPECT_TRUE(server.waitForFrame(MSG_REQ_IM_READY, kFrameMs));
    app().clock().advanceSeconds(31);
    post(EVENT_CHECK_TIME);
    EXPECT_EQ(scene(), SCENE_ONLINE_GAME);
}

TEST_F(OnlineTableTest, ReadinessFromBeforeAGameDoesNotCountForTheNext) {
    ASSERT_TRUE(seatOpponent(25, 3));
    ASSERT_TRUE(pressDeskButton("btn_1"));
    ASSERT_TRUE(
        pushGameEvent(R"({"type":"begin","value":{"color":0,"time":900}})", NET_EVENT_BEGIN));
    ASSERT_TRUE(pushGameEvent(
        R"({"type":"result","value":{"color":0,"why":1,"socores":[{"color":0,"socores":1010},)"
        R"({"color":1,"socores":1190}]}})",
        NET_EVENT_RESULT));
    post("EVENT_CLICK_ONLINE_RESULT_CONFIRM_MENU");
    EXPECT_FALSE(stripShows<QorGameOppoInfoPanel>("准备"));
    // The player alone is ready: the bar stays until the opponent says so again.
    ASSERT_TRUE(pressDeskButton("btn_1"));
    EXPECT_NE(deskBar(), nullptr);
    ASSERT_TRUE(pushGameEvent(R"({"type":"ready","from":25})", NET_EVENT_OPPO_READY));
    EXPECT_TRUE(stripShows<QorGameOppoInfoPanel>("准备"));
    EXPECT_EQ(deskBar(), nullptr);
}

TEST_F(OnlineTableTest, AReEntryAnswerQueuedWhenThePlayerLeavesDoesNotBringTheTableBack) {
    server.setAutoReply(MSG_REQ_INIT_PLAY, false);
    ASSERT_TRUE(pressDeskButton("btn_2"));
    // The quit is answered at once, and the room is asked for again half a second later.
    ASSERT_TRUE(pumpUntil([&] { return server.waitForFrame(MSG_REQ_INIT_PLAY, 0); }));
    // No answer in time: the overlay goes and the desk bar takes presses again.
    app().advanceSeconds(3.1);
    ASSERT_EQ(toasts().back(), "换桌超时");
    // The late acceptance reaches the client but is not handled before the player leaves.
    ASSERT_TRUE(server.sendFrame(MSG_RES_INIT_PLAY, 0));
    ASSERT_TRUE(waitWithoutFrames([] { return msg()->getWaitingMsgCount() > 0; }));
    engine::testing::EventRecorder& entered = app().recordEvents({NET_EVENT_ENTER_ROOM});
    ASSERT_TRUE(pressDeskButton("btn_3"));
    ASSERT_EQ(scene(), SCENE_ONLINE_HALL);
    // Past the hall's fade, with the queue drained.
    app().advanceSeconds(3.0);
    EXPECT_EQ(msg()->getWaitingMsgCount(), 0u);
    EXPECT_EQ(entered.count(NET_EVENT_ENTER_ROOM), 0u);
    EXPECT_EQ(scene(), SCENE_ONLINE_HALL);
}

TEST_F(OnlineTableTest, LeavingBeforeATableChangesReEntryCancelsIt) {
    server.setAutoReply(MSG_REQ_QUIT_ROOM, false);
    ASSERT_TRUE(pressDeskButton("btn_2"));
    ASSERT_TRUE(server.waitForFrame(MSG_REQ_QUIT_ROOM, kFrameMs));
    app().advanceSeconds(3.1);
    ASSERT_EQ(toasts().back(), "换桌超时");
    // The late acceptance of the quit is handled: the room is due again in half a second.
    ASSERT_TRUE(server.sendFrame(MSG_RES_QUIT_ROOM, 0));
    ASSERT_TRUE(waitWithoutFrames([] { return msg()->getWaitingMsgCount() > 0; }));
    ASSERT_TRUE(pumpUntil([] { return msg()->getWaitingMsgCount() == 0; }));
    ASSERT_TRUE(pressDeskButton("btn_3"));
    ASSERT_EQ(scene(), SCENE_ONLINE_HALL);
    ASSERT_TRUE(server.waitForClientClose(kFrameMs));

    // The next room entry, however soon, hears nothing of the old table's change. Its verify
    // stays unanswered, so that no init-play of its own is due.
    server.setAutoReply(MSG_REQ_VERIFY, false);
    takeFrames();
    msg()->sendEnterRoom();
    ASSERT_TRUE(server.waitForConnections(2, kFrameMs));
    ASSERT_TRUE(waitWithoutFrames([] { return msg()->getWaitingMsgCount() > 0; }));
    app().advanceSeconds(1.0);
    EXPECT_TRUE(server.waitForFrame(MSG_REQ_VERIFY, kFrameMs));
    EXPECT_FALSE(server.waitForFrame(MSG_REQ_INIT_PLAY, kNoFrameMs));
}

// The table entered after a two-player game on 19 lines, the size that mode last used.
class OnlineTableAfterABigOfflineGameTest : public OnlineTableTest {
protected:
    OnlineTableAfterABigOfflineGameTest() : OnlineTableTest(&playTwoPlayerGameOn19Lines) {}
    ~OnlineTableAfterABigOfflineGameTest() override {
        QorGlobalDefine::shared()->setHHGridNumType(GRID_NUM_13);
    }

    static void playTwoPlayerGameOn19Lines(engine::testing::HeadlessApp& app) {
        QorXmlUtil::getInstance()->writeLocalData("CMD_HH", "n_GridNumType",
                                                  static_cast<int>(GRID_NUM_19));
        QorGlobalDefine::shared()->setHHGridNumType(GRID_NUM_19);
        post("EVENT_MAIN_MENU_HUMAN_HUMAN");
        app.advanceSeconds(1.6);
        EXPECT_EQ(QorGame::getInstance()->getGridNum(), 19);
        post("EVENT_CLICK_HUMAN_COMPUTER_SCENE_BACK");
        app.advanceSeconds(1.6);
    }
};

TEST_F(OnlineTableAfterABigOfflineGameTest, MovesBeforeTheGamesBeginMustFitFifteenLines) {
    struct Case {
        int x;
        int y;
        bool kept;
    };
    const Case cases[] = {
        {16, 16, false}, {17, 3, false}, {15, 0, false}, {0, 15, false}, {14, 14, true},
    };
    ASSERT_TRUE(seatOpponent(25, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        const size_t before = moves();
        ASSERT_TRUE(
            pushGameEvent(R"({"type":"action","value":{"type":"move","pos":{"color":1,"x":)" +
                              std::to_string(c.x) + R"(,"y":)" + std::to_string(c.y) + "}}}",
                          NET_EVENT_MOVE));
        EXPECT_EQ(moves(), before + (c.kept ? 1 : 0));
    }
    EXPECT_EQ(Board::getInstance()->getStones().size(), 1u);
}

}  // namespace
