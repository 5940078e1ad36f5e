/*
 * Checks how the table handles undo, give-up, draw and chat requests, the opponent's answers to
 * them, and the end of a game. Posted clicks and server events go in; the toasts, the move record
 * and the JSON actions sent to the server are compared. On a confirmation event the payload 0
 * means yes and 1 means no. Turn and record length decide whether a request goes out, so cases set
 * them with playing and addMoves first. Each nextAction call takes the next action in sending
 * order, and an empty string means none came in time.
 */
#include <climits>
#include <string>
#include <vector>

#include "Classes/App/QorWindowUtil.h"
#include "Classes/Component/Http/QorResultInfo.h"
#include "Classes/Data/QorPreLoadingWord.h"
#include "Classes/Game/QorGameEventDefine.h"
#include "Classes/View/panel/QorOnlineChatPanel.h"
#include "OnlineTableFixture.h"

namespace {

// With isreq 1 the message is a request and agree stays 0. With isreq 0 it is an answer, and agree
// carries the decision.
const char* const kUndoRequest =
    R"({"type":"action","value":{"type":"undo","value":{"isreq":1,"agree":0}}})";

struct OutOfTurnCase {
    const char* confirmEvent;
    const char* toast;
};

TEST_F(OnlineTableTest, RequestsDuringTheOpponentsTurnShowTheirToastAndSendNothing) {
    const std::vector<OutOfTurnCase> cases = {
        {"EVENT_CLICK_ONLINE_MENU_REGRET_TIPPANEL_CONFIRM", "请稍后再悔棋！"},
        {"EVENT_CLICK_ONLINE_MENU_GIVEUP_TIPPANEL_CONFIRM", "请稍后再认输！"},
        {"EVENT_CLICK_ONLINE_MENU_DRAW_TIPPANEL_CONFIRM", "请稍后再提和！"},
    };
    playing(NET_GAME_TURN_OPPO);
    // Two moves are enough for an undo, so the refusal below can come only from the turn and not
    // from a short record.
    addMoves(2);
    for (const OutOfTurnCase& c : cases) {
        post(c.confirmEvent, intData(0));
        ASSERT_FALSE(toasts().empty()) << c.confirmEvent;
        EXPECT_EQ(toasts().back(), c.toast);
    }
    // One check after the loop covers all three events, since an action sent by an earlier one
    // would still be waiting here.
    EXPECT_EQ(nextAction(kNoFrameMs), "");
}

TEST_F(OnlineTableTest, ACancelledConfirmationDoesNothing) {
    // In the player's own turn and with two moves, each of these requests would be sent if
    // confirmed, so the silence is due to the payload 1 alone.
    playing(NET_GAME_TURN_ME);
    addMoves(2);
    const size_t before = toasts().size();
    for (const char* event : {"EVENT_CLICK_ONLINE_MENU_REGRET_TIPPANEL_CONFIRM",
                              "EVENT_CLICK_ONLINE_MENU_GIVEUP_TIPPANEL_CONFIRM",
                              "EVENT_CLICK_ONLINE_MENU_DRAW_TIPPANEL_CONFIRM"}) {
        post(event, intData(1));
    }
    EXPECT_EQ(toasts().size(), before);
    EXPECT_EQ(nextAction(kNoFrameMs), "");
}

TEST_F(OnlineTableTest, UndoNeedsTwoMovesInTheRecord) {
    playing(NET_GAME_TURN_ME);
    for (int count : {0, 1}) {
        // Tops the record up to count: 0 - 0 adds nothing, then 1 - 0 adds one move. The cast
        // keeps the subtraction signed.
        addMoves(count - static_cast<int>(moves()));
        post("EVENT_CLICK_ONLINE_MENU_REGRET_TIPPANEL_CONFIRM", intData(0));
        EXPECT_EQ(toasts().back(), "不可悔棋！") << count;
    }
    EXPECT_EQ(nextAction(kNoFrameMs), "");

    // One move is left from the loop, so the record holds three when the undo is accepted.
    addMoves(2);
    post("EVENT_CLICK_ONLINE_MENU_REGRET_TIPPANEL_CONFIRM", intData(0));
    EXPECT_EQ(nextAction(), kUndoRequest);
}

TEST_F(OnlineTableTest, GiveUpAndDrawInTurnAreSent) {
    playing(NET_GAME_TURN_ME);
    post("EVENT_CLICK_ONLINE_MENU_GIVEUP_TIPPANEL_CONFIRM", intData(0));
    EXPECT_EQ(nextAction(), R"({"type":"action","value":{"type":"giveup"}})");
    // The give-up above only sends its message; the table still takes a draw request afterwards.
    post("EVENT_CLICK_ONLINE_MENU_DRAW_TIPPANEL_CONFIRM", intData(0));
    EXPECT_EQ(nextAction(),
              R"({"type":"action","value":{"type":"draw","value":{"isreq":1,"agree":0}}})");
}

TEST_F(OnlineTableTest, TheOpponentsAnswersShowTheirToasts) {
    struct Case {
        const char* event;
        intptr_t answer;
        const char* toast;
    };
    // The agreed undo is missing here because it also changes the record; it has its own case
    // below.
    const std::vector<Case> cases = {
        {NET_EVENT_OPPO_AGREE_UNDO, 0, "对方拒绝悔棋"},
        {NET_EVENT_OPPO_AGREE_DRAW, 1, "对方同意和棋！"},
        {NET_EVENT_OPPO_AGREE_DRAW, 0, "对方拒绝和棋"},
    };
    playing(NET_GAME_TURN_OPPO);
    for (const Case& c : cases) {
        post(c.event, intData(c.answer));
        EXPECT_EQ(toasts().back(), c.toast) << c.event << " " << c.answer;
    }
    const size_t before = toasts().size();
    // 7 is neither a refusal nor an agreement, so it must raise no toast.
    post(NET_EVENT_OPPO_AGREE_UNDO, intData(7));
    post(NET_EVENT_OPPO_AGREE_DRAW, intData(7));
    EXPECT_EQ(toasts().size(), before);
}

TEST_F(OnlineTableTest, AnAgreedUndoTakesBackTheLastTwoMoves) {
    playing(NET_GAME_TURN_ME);
    addMoves(3);
    post(NET_EVENT_OPPO_AGREE_UNDO, intData(1));
    EXPECT_EQ(toasts().back(), "对方同意悔棋！");
    EXPECT_EQ(moves(), 1u);
}

TEST_F(OnlineTableTest, AgreeingToTheOpponentsUndoSendsTheAgreementThenTheUndoAndTakesBack) {
    playing(NET_GAME_TURN_OPPO);
    addMoves(2);
    post(NET_EVENT_AGREE_UNDO);
    post("NET_EVENT_AGREE_UNDO_TIPPANEL_CONFIRM", intData(0));
    EXPECT_EQ(nextAction(),
              R"({"type":"action","value":{"type":"undo","value":{"isreq":0,"agree":1}}})");
    // Agreeing sends two actions in this order: the answer, then an undo request of this side's
    // own. Two moves leave the local record at the same time, 2 - 2 = 0.
    EXPECT_EQ(nextAction(), kUndoRequest);
    EXPECT_EQ(moves(), 0u);
}

TEST_F(OnlineTableTest, AgreeingWithFewerThanTwoMovesOnlySendsTheAgreement) {
    playing(NET_GAME_TURN_OPPO);
    addMoves(1);
    post("NET_EVENT_AGREE_UNDO_TIPPANEL_CONFIRM", intData(0));
    EXPECT_EQ(nextAction(),
              R"({"type":"action","value":{"type":"undo","value":{"isreq":0,"agree":1}}})");
    // With a single move there is no pair to take back, so neither the second action nor the
    // removal follows the answer.
    EXPECT_EQ(nextAction(kNoFrameMs), "");
    EXPECT_EQ(moves(), 1u);
}

TEST_F(OnlineTableTest, RefusingTheOpponentsRequestsSendsTheRefusal) {
    playing(NET_GAME_TURN_OPPO);
    addMoves(2);
    post("NET_EVENT_AGREE_UNDO_TIPPANEL_CONFIRM", intData(1));
    EXPECT_EQ(nextAction(),
              R"({"type":"action","value":{"type":"undo","value":{"isreq":0,"agree":0}}})");
    // The next action read is the draw's refusal, which also shows that the refused undo sent no
    // request after its answer.
    post("NET_EVENT_AGREE_DRAW_TIPPANEL_CONFIRM", intData(1));
    EXPECT_EQ(nextAction(),
              R"({"type":"action","value":{"type":"draw","value":{"isreq":0,"agree":0}}})");
    post("NET_EVENT_AGREE_DRAW_TIPPANEL_CONFIRM", intData(0));
    EXPECT_EQ(nextAction(),
              R"({"type":"action","value":{"type":"draw","value":{"isreq":0,"agree":1}}})");
    EXPECT_EQ(moves(), 2u);
}

TEST_F(OnlineTableTest, TheOpponentsPhraseShowsAboveTheMiddleAndTheOwnIsSent) {
    post(NET_EVENT_CHAT, intData(2));
    ASSERT_FALSE(toastPanels().empty());
    // Phrases start at word 11, so id 2 is word 13. The check for an empty text is needed because
    // two empty strings would compare equal too.
    EXPECT_EQ(toasts().back(), QorPreLoadingWord::getInstance()->getWord(13));
    EXPECT_FALSE(toasts().back().empty());
    const engine::Vec2 at = toastPanels().back()->getPosition();
    EXPECT_FLOAT_EQ(at.x, 0);
    EXPECT_FLOAT_EQ(at.y, 350 * QorWindowUtil::button_scale);

    post("EVENT_PLAYER_SELECT_ONLINE_CHAT_TEXT", intData(4));
    EXPECT_EQ(nextAction(), R"({"type":"chat","value":{"chatId":4}})");
}

TEST_F(OnlineTableTest, APhraseIdFromTheServerOutsideThePhraseTableShowsNothing) {
    struct Case {
        int id;
        bool shown;
    };
    // Valid ids run from 0 to BUTTON_COUNT - 1. A negative id can still give a plausible word
    // index, as -9 + 11 = 2, and INT_MAX + 11 overflows an int, so a check on the sum alone would
    // not be enough.
    const std::vector<Case> cases = {
        {INT_MAX, false},
        {INT_MIN, false},
        {-10, false},
        {-9, false},
        {-6, false},
        {-1, false},
        {QorOnlineChatPanel::BUTTON_COUNT, false},
        {QorOnlineChatPanel::BUTTON_COUNT - 1, true},
        {0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const size_t before = toasts().size();
        ASSERT_TRUE(pushGameEvent(
            R"({"type":"chat","value":{"chatId":)" + std::to_string(c.id) + "}}", NET_EVENT_CHAT));
        if (c.shown) {
            ASSERT_EQ(toasts().size(), before + 1);
            EXPECT_EQ(toasts().back(), QorPreLoadingWord::getInstance()->getWord(11 + c.id));
        } else {
            EXPECT_EQ(toasts().size(), before);
        }
    }
}

TEST_F(OnlineTableTest, OnlyGiveUpAndTimeOutsShowAReasonBeforeTheResult) {
    const std::vector<std::pair<int, std::string>> cases = {
        {1, ""}, {2, ""}, {3, "认输，游戏结束。"},     {4, ""},
        {5, ""}, {6, ""}, {7, "步时用尽，对局结束。"}, {8, "局时用尽，对局结束。"},
    };
    for (const auto& [why, text] : cases) {
        // The results follow one another without a confirm and the toasts pile up, so the count is
        // taken anew for each reason.
        const size_t before = toasts().size();
        auto* info = new QorResultInfo();
        info->nWhy = why;
        post(NET_EVENT_RESULT, info);
        if (text.empty()) {
            EXPECT_EQ(toasts().size(), before) << why;
        } else {
            ASSERT_EQ(toasts().size(), before + 1) << why;
            EXPECT_EQ(toasts().back(), text);
        }
    }
}

TEST_F(OnlineTableTest, ConfirmingTheResultEmptiesTheRecordButNotWithData) {
    playing(NET_GAME_TURN_ME);
    addMoves(3);
    post(NET_EVENT_RESULT, new QorResultInfo());
    // The same event with a payload must leave the record alone; only the post without data
    // empties it.
    post("EVENT_CLICK_ONLINE_RESULT_CONFIRM_MENU", intData(1));
    EXPECT_EQ(moves(), 3u);
    post("EVENT_CLICK_ONLINE_RESULT_CONFIRM_MENU");
    EXPECT_EQ(moves(), 0u);
}

}  // namespace

namespace {

// Whether two taps at the window's centre (the first zooms the board) reach the game as a tap
// on the board.
bool boardTakesATap(engine::testing::HeadlessApp& app, engine::testing::EventRecorder& boardTaps) {
    // The recorder keeps its taps between calls, so a tap from an earlier call would otherwise
    // count for this one.
    boardTaps.clear();
    const engine::Vec2 centre(320, 480);
    app.tap(centre);
    app.advanceSeconds(0.5);
    app.tap(centre);
    app.advanceFrames(1);
    return boardTaps.count(EVENT_BOARD_TOUCHENDED) > 0;
}

TEST_F(OnlineTableTest, AfterAgreeingToTheOpponentsUndoTheBoardWaitsForThePlayersTurn) {
    // Recording has to start before the first tap, and the same recorder serves both checks.
    engine::testing::EventRecorder& boardTaps = app().recordEvents({EVENT_BOARD_TOUCHENDED});
    playing(NET_GAME_TURN_OPPO);
    addMoves(2);
    post("NET_EVENT_AGREE_UNDO_TIPPANEL_CONFIRM", intData(0));
    // Agreeing takes the moves back but does not hand over the turn, so the board must still
    // ignore the player.
    EXPECT_FALSE(boardTakesATap(app(), boardTaps));

    // The stored turn is set before the event is posted, so that the turn is already the player's
    // when the event is handled.
    store()->setNetGameTurn(NET_GAME_TURN_ME);
    post(NET_EVENT_TRUN_ME);
    EXPECT_TRUE(boardTakesATap(app(), boardTaps));
}

}  // namespace
