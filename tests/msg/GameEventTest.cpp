/*
 * Feeds server pushes to the message controller, as JSON game events and as table messages, and
 * checks the events it posts and the state it leaves in both players' records and the shared
 * store. A colour is 0 for black, 1 for the other side and 2 for none. Most tests use a fixture
 * that records the posted events; the last two game event tests before the table pushes run
 * without it, to follow records that no listener takes.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Classes/Component/Socket/Protocol/QorProtocol.pb.h"
#include "Classes/Data/QorTimeUtil.h"
#include "MsgFixture.h"
#include "engine/event/EventListenerCustom.h"

namespace {

// One push and the exact list of events it must post, in order. The data is compared for the last
// of them only and is ignored when the list is empty.
struct EventCase {
    const char* json;
    int myColor;
    std::vector<std::string> posted;
    // The user data of the last event posted, for the events that carry a number.
    intptr_t data;
};

void PrintTo(const EventCase& c, std::ostream* os) {
    *os << c.json;
}

class GameEventTest : public MsgTest {
protected:
    GameEventTest() {
        // The ids decide whose action a push reports: "from" 17 is the player's own and 25 the
        // opponent's. The scores 1000 and 1200 are the base of the score changes expected below.
        me()->nUserId = 17;
        me()->nScore = 1000;
        opponent()->nUserId = 25;
        opponent()->strNick = "Oppo";
        opponent()->nScore = 1200;
    }

    // Passes the text on unchanged, broken JSON included, so all parsing is left to the
    // controller.
    void push(const std::string& json) {
        SseGameEvent event;
        event.set_instid("T1");
        event.set_data(json);
        controller()->onSseGameEvent(0, &event);
    }

    static void setColors(int mine) {
        me()->nColor = mine;
        // Gives the opponent the other colour: 0 turns into 1 and 1 into 0. Without the case for
        // 2, a player with no colour would give the opponent -1.
        opponent()->nColor = mine == 2 ? 2 : 1 - mine;
    }

    // The cast relies on NET_EVENT_RESULT carrying a QorResultInfo, so call this only after a
    // result has been pushed.
    QorResultInfo* lastResult() {
        return static_cast<QorResultInfo*>(events.lastUserData(NET_EVENT_RESULT));
    }
};

class GameEventCases : public GameEventTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(GameEventCases, PostsTheEventsOfItsTypeInOrder) {
    const EventCase& c = GetParam();
    setColors(c.myColor);
    push(c.json);
    EXPECT_EQ(events.names(), c.posted);
    // An empty list has no last record to read, so cases that post nothing stop here.
    if (!c.posted.empty()) {
        EXPECT_EQ(events.records().back().userData, intData(c.data));
    }
}

// Black moves first, so a begin with colour 0 gives the player the turn and colour 1 gives it to
// the opponent. For undo and draw, isreq 1 and isreq 0 lead to different events; with isreq 0 the
// agree value is passed on as 1 only when it is 1, so 7 arrives as 0. A missing agree or an isreq
// of 2 posts nothing, and neither does a ready or leave from the player's own id 17.
INSTANTIATE_TEST_SUITE_P(
    , GameEventCases,
    ::testing::Values(
        EventCase{R"({"type":"begin","value":{"color":0,"time":900}})",
                  2,
                  {NET_EVENT_BEGIN, NET_EVENT_TRUN_ME},
                  0},
        EventCase{R"({"type":"begin","value":{"color":1,"time":900}})",
                  2,
                  {NET_EVENT_BEGIN, NET_EVENT_TRUN_OPPO},
                  0},
        EventCase{
            R"({"value":{"color":0},"type":"begin"})", 2, {NET_EVENT_BEGIN, NET_EVENT_TRUN_ME}, 0},
        // Without a colour the player keeps none, which is not black.
        EventCase{R"({"type":"begin","value":{}})", 2, {NET_EVENT_BEGIN, NET_EVENT_TRUN_OPPO}, 0},
        EventCase{R"({"type":"move","value":{}})", 1, {NET_EVENT_TRUN_ME}, 0},
        EventCase{R"({"type":"action","value":{"type":"undo","value":{"isreq":1,"agree":1}}})",
                  0,
                  {NET_EVENT_AGREE_UNDO},
                  0},
        EventCase{R"({"type":"action","value":{"type":"undo","value":{"isreq":0,"agree":0}}})",
                  0,
                  {NET_EVENT_OPPO_AGREE_UNDO},
                  0},
        EventCase{R"({"type":"action","value":{"type":"undo","value":{"isreq":0,"agree":1}}})",
                  0,
                  {NET_EVENT_OPPO_AGREE_UNDO},
                  1},
        EventCase{R"({"type":"action","value":{"type":"undo","value":{"isreq":0}}})", 0, {}, 0},
        EventCase{
            R"({"type":"action","value":{"type":"undo","value":{"isreq":2,"agree":1}}})", 0, {}, 0},
        EventCase{R"({"type":"action","value":{"type":"draw","value":{"isreq":1,"agree":0}}})",
                  0,
                  {NET_EVENT_AGREE_DRAW},
                  0},
        EventCase{R"({"type":"action","value":{"type":"draw","value":{"agree":1,"isreq":0}}})",
                  0,
                  {NET_EVENT_OPPO_AGREE_DRAW},
                  1},
        EventCase{R"({"type":"action","value":{"type":"draw","value":{"isreq":0,"agree":7}}})",
                  0,
                  {NET_EVENT_OPPO_AGREE_DRAW},
                  0},
        EventCase{R"({"type":"action","value":{"type":"giveup"}})", 0, {}, 0},
        EventCase{R"({"type":"chat","value":{"chatId":3}})", 0, {NET_EVENT_CHAT}, 3},
        EventCase{R"({"type":"ready","from":25})", 2, {NET_EVENT_OPPO_READY}, 0},
        EventCase{R"({"type":"ready","from":17})", 2, {}, 0},
        EventCase{R"({"type":"leave","from":17})", 2, {}, 0},
        EventCase{R"({"type":"leave","from":25})", 2, {NET_EVENT_OPPO_LEAVE}, 0},
        // Texts that do not parse, unknown types and values of the wrong kind post nothing.
        EventCase{R"({"type":"begin",)", 0, {}, 0}, EventCase{"", 0, {}, 0},
        EventCase{R"(["begin"])", 0, {}, 0}, EventCase{R"({"type":"dance"})", 0, {}, 0},
        EventCase{R"({"type":7})", 0, {}, 0},
        EventCase{R"({"type":"chat","value":{"chatId":"3"}})", 0, {}, 0},
        EventCase{R"({"type":"ready","from":"25"})", 0, {}, 0},
        EventCase{R"({"type":"action","value":"undo"})", 0, {}, 0}));

TEST_F(GameEventTest, BeginGivesTheColoursCachesTheOpponentAndStartsPlaying) {
    // Colour 1 for the player means 0 for the opponent, who as black has the first turn.
    push(R"({"type":"begin","value":{"color":1,"time":900}})");
    EXPECT_EQ(me()->nColor, 1);
    EXPECT_EQ(opponent()->nColor, 0);
    EXPECT_EQ(store()->getNetGameState(), NET_GAME_STATE_PLAYING);
    EXPECT_EQ(store()->getNetGameTurn(), NET_GAME_TURN_OPPO);
    // This is the store's cached copy of the opponent, the one that a later result measures his
    // score change against.
    EXPECT_EQ(store()->getOppoInfo()->strNick, "Oppo");
    EXPECT_EQ(store()->getOppoInfo()->nScore, 1200);

    // A move push carries no stone; it only hands the turn to the player.
    push(R"({"type":"move","value":{}})");
    EXPECT_EQ(store()->getNetGameTurn(), NET_GAME_TURN_ME);
}

TEST_F(GameEventTest, TheOpponentsStoneIsANewRecordForTheListenerAndLeavesTheTurn) {
    // Sets the turn beforehand, so the check at the end shows that a stone by itself doesn't
    // change it; the separate move push does.
    store()->setNetGameTurn(NET_GAME_TURN_OPPO);
    // The keys stand in an unusual order, y before colour before x, because they have to be read
    // by name and not by place.
    push(R"({"type":"action","value":{"type":"move","pos":{"y":9,"color":1,"x":7}}})");
    // Must hold before the user data is read as a stone below.
    ASSERT_EQ(events.names(), std::vector<std::string>{NET_EVENT_MOVE});
    const tagQorManualItem* item =
        static_cast<tagQorManualItem*>(events.lastUserData(NET_EVENT_MOVE));
    EXPECT_EQ(item->nColor, 1);
    EXPECT_EQ(item->nX, 7);
    EXPECT_EQ(item->nY, 9);
    EXPECT_EQ(store()->getNetGameTurn(), NET_GAME_TURN_OPPO);
}

TEST_F(GameEventTest, AStoneWithoutPositionPostsNothing) {
    // Without "pos" there is no stone to report, so no half-filled record may reach a listener.
    push(R"({"type":"action","value":{"type":"move"}})");
    EXPECT_TRUE(events.names().empty());
}

TEST_F(GameEventTest, ALeaveFromTheOpponentResetsHimAndIdlesTheTable) {
    // Starts from a state other than idle, so that the change to idle can be seen.
    store()->setNetGameState(NET_GAME_STATE_SEATED);
    push(R"({"type":"leave","from":25})");
    EXPECT_EQ(store()->getNetGameState(), NET_GAME_STATE_IDLE);
    EXPECT_EQ(opponent()->nUserId, 0);
    EXPECT_EQ(opponent()->strNick, "");
    EXPECT_EQ(opponent()->nTableStatus, 1);
}

TEST_F(GameEventTest, TheOwnLeaveOnlyIdlesTheTable) {
    store()->setNetGameState(NET_GAME_STATE_PLAYING);
    push(R"({"type":"leave","from":17})");
    // Only the table state changes here: the opponent keeps his id 25, whereas his own leave
    // clears his record.
    EXPECT_EQ(store()->getNetGameState(), NET_GAME_STATE_IDLE);
    EXPECT_EQ(opponent()->nUserId, 25);
}

// The result is seen from the player's side: 0 is a win, 1 a loss and 2 a draw. With colour 1 and
// winner 0 it is 1, and the counters become 0, 1, 0 for the player and 1, 0, 0 for the opponent.
struct ResultCase {
    int myColor;
    int winner;
    int result;
    // Wins, losses and draws of the player, then of the opponent.
    int counters[6];
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ResultCase& c, std::ostream* os) {
    *os << "colour " << c.myColor << " winner " << c.winner;
}

class ResultCases : public GameEventTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultCases, CountsTheEndForBothPlayers) {
    const ResultCase& c = GetParam();
    setColors(c.myColor);
    push(R"({"type":"result","value":{"color":)" + std::to_string(c.winner) + R"(,"why":1}})");
    ASSERT_EQ(events.names(), std::vector<std::string>{NET_EVENT_RESULT});
    EXPECT_EQ(lastResult()->nResult, c.result);
    EXPECT_EQ(lastResult()->nWinColor, c.winner);
    // Collected in the same order as ResultCase::counters, player first.
    const int counters[6] = {me()->nWin,       me()->nLose,       me()->nDraw,
                             opponent()->nWin, opponent()->nLose, opponent()->nDraw};
    // Compared as vectors, because == on plain arrays would compare their addresses and not the
    // numbers.
    EXPECT_EQ(std::vector<int>(counters, counters + 6),
              std::vector<int>(c.counters, c.counters + 6));
}

// In the last case the player's colour equals the winner's, 2 and 2, and it is still a draw.
// Matching colours alone must therefore not count as a win.
INSTANTIATE_TEST_SUITE_P(, ResultCases,
                         ::testing::Values(ResultCase{0, 0, 0, {1, 0, 0, 0, 1, 0}},
                                           ResultCase{1, 1, 0, {1, 0, 0, 0, 1, 0}},
                                           ResultCase{0, 1, 1, {0, 1, 0, 1, 0, 0}},
                                           ResultCase{1, 0, 1, {0, 1, 0, 1, 0, 0}},
                                           ResultCase{0, 2, 2, {0, 0, 1, 0, 0, 1}},
                                           // Outside a game nothing is a win.
                                           ResultCase{2, 2, 2, {0, 0, 1, 0, 0, 1}}));

TEST_F(GameEventTest, ADrawAfterTheOpponentWasResetIsStillADraw) {
    setColors(0);
    // The draw has to follow from the winner colour 2 itself, whatever colour the opponent's
    // record holds after its reset.
    opponent()->reset();
    push(R"({"type":"result","value":{"color":2,"why":5}})");
    EXPECT_EQ(lastResult()->nResult, 2);
    EXPECT_EQ(me()->nDraw, 1);
    EXPECT_EQ(me()->nLose, 0);
}

TEST_F(GameEventTest, TheResultTakesTheNewScoresAgainstTheCachedOpponent) {
    setColors(1);
    // Stands in for the begin push, which would otherwise fill the cache. It must come before the
    // opponent's score is changed below.
    store()->cacheOppoInfo();
    // The opponent's record may change after the begin; the change counts from the cache.
    opponent()->nScore = 0;
    store()->setNetGameState(NET_GAME_STATE_PLAYING);
    // The key is spelled "socores" both for the list and for the number inside each entry, and has
    // to stay that way to be found.
    push(R"({"type":"result","value":{"color":1,"why":1,"socores":[{"color":0,"socores":1190},)"
         R"({"color":1,"socores":1010}]}})");
    const QorResultInfo* result = lastResult();
    EXPECT_EQ(result->nScore1, 1010);
    // Result fields ending in 1 belong to colour 1, here the player: 1010 - 1000 = 10.
    EXPECT_EQ(result->nAddScore1, 10);
    EXPECT_EQ(result->nScore0, 1190);
    // Measured from the cached 1200, so 1190 - 1200 = -10. The opponent's current score of 0 would
    // have given 1190.
    EXPECT_EQ(result->nAddScore0, -10);
    EXPECT_EQ(result->nWhy, 1);
    EXPECT_EQ(me()->nScore, 1010);
    EXPECT_EQ(opponent()->nScore, 1190);
    EXPECT_EQ(store()->getNetGameState(), NET_GAME_STATE_IDLE);
    // The end of a game starts a new ready period, 30 past the current time.
    EXPECT_EQ(store()->getReadyTimeOut(), QorTimeUtil::getNowSc() + 30);
    // The colours hold for the listener and are gone afterwards.
    EXPECT_EQ(me()->nColor, 2);
    EXPECT_EQ(opponent()->nColor, 2);
}

TEST_F(GameEventTest, BlackTakesTheMirroredScores) {
    setColors(0);
    store()->cacheOppoInfo();
    // Lists colour 1 first, so the entries must be matched by their colour and not by their place.
    // The player is colour 0 now, which moves his change of 10 to nAddScore0.
    push(R"({"type":"result","value":{"color":0,"socores":[{"color":1,"socores":1190},)"
         R"({"color":0,"socores":1010}]}})");
    EXPECT_EQ(lastResult()->nAddScore0, 10);
    EXPECT_EQ(lastResult()->nAddScore1, -10);
    EXPECT_EQ(me()->nScore, 1010);
    EXPECT_EQ(opponent()->nScore, 1190);
}

TEST_F(GameEventTest, ScoreChangesOfExtremeScoresStayInRange) {
    setColors(1);
    // Written as a difference because 2147483648 doesn't fit an int, so the lowest value can't be
    // written as one negated literal.
    me()->nScore = -2147483647 - 1;
    store()->cacheOppoInfo();
    push(R"({"type":"result","value":{"color":1,"socores":[{"color":1,"socores":2147483647}]}})");
    // The true change, 2147483647 + 2147483648 = 4294967295, is beyond an int, so the largest int
    // is expected.
    EXPECT_EQ(lastResult()->nAddScore1, 2147483647);
}

// With nobody listening, the records that a listener would own are freed at once (the leak
// check at exit tells).
TEST(UnheardGameEventTest, RecordsNobodyListensForAreFreed) {
    // Runs on a bare app without the fixture, whose event recorder would count as a listener.
    engine::testing::HeadlessApp app;
    // Covers the two pushes whose events carry a record of their own, a result and a stone.
    for (const char* json :
         {R"({"type":"result","value":{"color":0}})",
          R"({"type":"action","value":{"type":"move","pos":{"color":1,"x":7,"y":9}}})"}) {
        SseGameEvent event;
        event.set_instid("T1");
        event.set_data(json);
        RuvMsgController::getInstance()->onSseGameEvent(0, &event);
    }
    // The result is still applied to the game state although nobody heard its event.
    EXPECT_EQ(QorNetDataManager::getInstance()->getNetGameState(), NET_GAME_STATE_IDLE);
}

// A record posted during a scene fade is held for the table that listened when it came; when
// that table has gone by the time the fade ends, nobody takes the record and it is freed. The
// holder's queue keeps a popped record's address in its spare memory, so further events pass
// through it afterwards: then only a record that was really lost stays unreferenced for the leak
// check at exit.
TEST(UnheardGameEventTest, HeldRecordsWhoseListenerLeftMeanwhileAreFreed) {
    engine::testing::HeadlessApp app;
    engine::EventDispatcher& dispatcher = engine::Director::instance().getEventDispatcher();
    RuvMsgController* controller = RuvMsgController::getInstance();
    std::vector<engine::EventListenerCustom*> table;
    for (const char* name : {NET_EVENT_MOVE, NET_EVENT_RESULT}) {
        // Registered so that somebody is listening when the events come. The handler fails the
        // test if it ever runs, since it is removed before delivery resumes.
        table.push_back(dispatcher.addCustomEventListener(
            name, [](engine::EventCustom*) { ADD_FAILURE() << "the table had gone"; }));
    }
    // A disabled dispatcher puts the controller in the same position as a scene fade, so both
    // events below are held back.
    dispatcher.setEnabled(false);
    for (const char* json :
         {R"({"type":"action","value":{"type":"move","pos":{"color":1,"x":7,"y":9}}})",
          R"({"type":"result","value":{"color":0}})"}) {
        SseGameEvent event;
        event.set_instid("T1");
        event.set_data(json);
        controller->onSseGameEvent(0, &event);
    }
    // The listeners must go while the dispatcher is still disabled; enabling it first could
    // deliver the held records to them.
    for (engine::EventListenerCustom* listener : table) {
        dispatcher.removeEventListener(listener);
    }
    dispatcher.setEnabled(true);
    // Gives the controller time to notice the end of the fade and work through what it held.
    app.advanceSeconds(0.3);

    engine::testing::EventRecorder& chats = app.recordEvents({NET_EVENT_CHAT});
    // Each round holds one chat event and then lets it out, so new entries keep passing through
    // the queue. The chat's user data is a plain number and adds nothing to free.
    for (int round = 0; round < 64; ++round) {
        dispatcher.setEnabled(false);
        controller->dispatchEvent(NET_EVENT_CHAT, intData(round));
        dispatcher.setEnabled(true);
        app.advanceSeconds(0.3);
    }
    // Events held back for a listener that stays must all arrive, one for each round.
    EXPECT_EQ(chats.count(NET_EVENT_CHAT), 64u);
}

TEST_F(GameEventTest, ATablePushWithBothSeatsCopiesTheOpponentAndSeatsThePlayers) {
    // Records just these two events, so their order can be compared without any others in between.
    engine::testing::EventRecorder& order =
        app.recordEvents({NET_EVENT_UPDATE_TABLE_INFO, NET_EVENT_OPPO_READY});
    // Clears the id, nick and score set by the fixture, so the values checked below must come from
    // the push.
    opponent()->reset();
    SseTableInfo table;
    table.set_tableid("T7");
    Player* mine = table.add_players();
    // Id 17 marks this seat as the player's own, so the opponent has to be copied from the other
    // one.
    mine->set_userid(17);
    mine->set_socore(1000);
    mine->set_status(1);
    mine->set_nick("Me");
    Player* other = table.add_players();
    other->set_userid(25);
    other->set_socore(1300);
    other->set_status(3);
    other->set_nick("Oppo");
    // Five different counts, so that two swapped fields would show up.
    Record* record = other->mutable_record();
    record->set_win(4);
    record->set_lose(3);
    record->set_draw(2);
    record->set_escape(1);
    record->set_break_(5);
    controller()->onSseTableInfo(0, &table);

    EXPECT_EQ(store()->getMyTableInfo()->strTableId, "T7");
    EXPECT_EQ(opponent()->nUserId, 25);
    EXPECT_EQ(opponent()->nTableStatus, 3);
    EXPECT_EQ(opponent()->nScore, 1300);
    EXPECT_EQ(opponent()->strNick, "Oppo");
    const int counters[5] = {opponent()->nWin, opponent()->nLose, opponent()->nDraw,
                             opponent()->nEscape, opponent()->nBreak};
    // The extra parentheses keep the commas of the list from being read as separate macro
    // arguments.
    EXPECT_EQ(std::vector<int>(counters, counters + 5), (std::vector<int>{4, 3, 2, 1, 5}));
    EXPECT_EQ(store()->getNetGameState(), NET_GAME_STATE_SEATED);
    EXPECT_EQ(store()->getReadyTimeOut(), QorTimeUtil::getNowSc() + 30);
    EXPECT_EQ(order.names(),
              (std::vector<std::string>{NET_EVENT_UPDATE_TABLE_INFO, NET_EVENT_OPPO_READY}));
}

TEST_F(GameEventTest, ATablePushWithAnEmptySeatKeepsStateAndOpponent) {
    store()->setNetGameState(NET_GAME_STATE_PLAYING);
    SseTableInfo table;
    table.set_tableid("T1");
    table.add_players()->set_userid(17);
    // The id -1 stands for an empty seat, which must not overwrite the opponent already known.
    table.add_players()->set_userid(-1);
    // Moves the clock on, so the ready time checked below has to be set by this push; one set
    // earlier would lie 100 behind.
    app.clock().advanceSeconds(100);
    controller()->onSseTableInfo(0, &table);
    EXPECT_EQ(store()->getNetGameState(), NET_GAME_STATE_PLAYING);
    EXPECT_EQ(opponent()->nUserId, 25);
    EXPECT_EQ(opponent()->strNick, "Oppo");
    EXPECT_EQ(store()->getReadyTimeOut(), QorTimeUtil::getNowSc() + 30);
    // With a seat empty there is only the table update and no ready event for the opponent.
    EXPECT_EQ(events.names(), std::vector<std::string>{NET_EVENT_UPDATE_TABLE_INFO});
}

}  // namespace
