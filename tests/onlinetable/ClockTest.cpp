/*
 * Checks the countdowns on the two player strips and the lines of the result panel at the online
 * table. Time is moved by hand: a test advances the app's clock, posts EVENT_CHECK_TIME so that
 * the strips catch up, and then compares label texts. Turns and ready states change through the
 * net data store and posted network events, with the store set before the event that announces the
 * change.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "Classes/Component/Http/QorResultInfo.h"
#include "Classes/Data/QorTimeUtil.h"
#include "Classes/View/panel/QorGameOppoInfoPanel.h"
#include "Classes/View/panel/QorGamePlayerInfoPanel.h"
#include "Classes/View/panel/QorOnlineResultPanel.h"
#include "OnlineTableFixture.h"

namespace {

// The text of the label inside the strip's slot `slot` ("lbl_3" game clock, "lbl_4" step clock).
template <class Strip>
std::string stripText(const char* slot) {
    Strip* strip = viewOn<Strip>(2);
    // Unlike stripShows, this also reads hidden labels, since collectLabels does not look at
    // visibility.
    engine::Node* holder = strip == nullptr ? nullptr : findBelow(strip, slot);
    std::vector<std::string> texts;
    if (holder != nullptr) {
        collectLabels(holder, &texts);
    }
    return texts.empty() ? "<none>" : texts.front();
}

std::string myGameClock() {
    return stripText<QorGamePlayerInfoPanel>("lbl_3");
}
std::string myStepClock() {
    return stripText<QorGamePlayerInfoPanel>("lbl_4");
}
std::string oppoGameClock() {
    return stripText<QorGameOppoInfoPanel>("lbl_3");
}

TEST_F(OnlineTableTest, TheReadyCountdownRunsOnTheStripOfEachSideNotReady) {
    store()->setNetGameState(NET_GAME_STATE_SEATED);
    // The deadline is absolute: 12 seconds ahead shows "12", and after two more seconds "10".
    store()->setReadyTimeOut(QorTimeUtil::getNowSc() + 12);
    post(EVENT_CHECK_TIME);
    EXPECT_TRUE(stripShows<QorGamePlayerInfoPanel>("12"));
    EXPECT_TRUE(stripShows<QorGameOppoInfoPanel>("12"));

    post("EVENT_CLICK_DESK_MATCH_READY");
    app().clock().advanceSeconds(2);
    post(EVENT_CHECK_TIME);
    // The player is ready, so the countdown goes on only at the opponent.
    EXPECT_FALSE(stripShows<QorGamePlayerInfoPanel>("10"));
    EXPECT_TRUE(stripShows<QorGameOppoInfoPanel>("10"));

    post(NET_EVENT_OPPO_READY);
    app().clock().advanceSeconds(2);
    post(EVENT_CHECK_TIME);
    // With both sides ready the countdown stops there too; it would have read 10 - 2 = 8.
    EXPECT_FALSE(stripShows<QorGameOppoInfoPanel>("8"));
    EXPECT_EQ(scene(), SCENE_ONLINE_GAME);
}

TEST_F(OnlineTableTest, TheGameClockStartsAtTheFirstTurnAndShrinksOnlyDuringItsSidesTurns) {
    playing(NET_GAME_TURN_ME);
    post(NET_EVENT_TRUN_ME);
    post(EVENT_CHECK_TIME);
    // The fixture's table gives 20 minutes for the game (nRoundTime) and 30 seconds for a step
    // (nActionTime).
    EXPECT_EQ(myGameClock(), "20:00");
    EXPECT_EQ(myStepClock(), "00:30");

    app().clock().advanceSeconds(5);
    post(EVENT_CHECK_TIME);
    EXPECT_EQ(myGameClock(), "19:55");
    EXPECT_EQ(myStepClock(), "00:25");

    store()->setNetGameTurn(NET_GAME_TURN_OPPO);
    post(NET_EVENT_TRUN_OPPO);
    app().clock().advanceSeconds(7);
    post(EVENT_CHECK_TIME);
    // The player's clock stands still during the opponent's seven seconds, which come off the
    // other side: 20:00 - 7 s = 19:53.
    EXPECT_EQ(myGameClock(), "19:55");
    EXPECT_EQ(oppoGameClock(), "19:53");

    store()->setNetGameTurn(NET_GAME_TURN_ME);
    post(NET_EVENT_TRUN_ME);
    // Taken after the turn has passed back, so it is the text that must stay frozen.
    const std::string oppoShown = oppoGameClock();
    app().clock().advanceSeconds(3);
    post(EVENT_CHECK_TIME);
    EXPECT_EQ(myGameClock(), "19:52");
    // The step clock starts afresh with the turn: 30 - 3 = 27, not 25 - 3 = 22.
    EXPECT_EQ(myStepClock(), "00:27");
    EXPECT_EQ(oppoGameClock(), oppoShown);
}

TEST_F(OnlineTableTest, NoClockGoesBelowZero) {
    // Set before play begins, so the game clock starts at one minute. The 100 seconds then overrun
    // both it and the 30-second step.
    store()->getMyTableInfo()->nRoundTime = 1;
    playing(NET_GAME_TURN_ME);
    post(NET_EVENT_TRUN_ME);
    app().clock().advanceSeconds(100);
    post(EVENT_CHECK_TIME);
    EXPECT_EQ(myGameClock(), "00:00");
    EXPECT_EQ(myStepClock(), "00:00");
    // Running out of time must not make the client send a play action by itself.
    EXPECT_EQ(nextAction(kNoFrameMs), "");
}

TEST_F(OnlineTableTest, TheResultShowsEachPlayersLineByColour) {
    playing(NET_GAME_TURN_ME);
    store()->getOppoInfo()->strNick = "Opp";
    struct Case {
        int colour;
        std::vector<std::string> mine;
        std::vector<std::string> oppo;
    };
    // The scores stay the same in both rounds and only the player's colour changes: colour 1 takes
    // nScore1 and nAddScore1, colour 0 takes nScore0 and nAddScore0.
    const std::vector<Case> cases = {
        {1, {"Me", "1234", "(+16)"}, {"Opp", "-5", "(-16)"}},
        {0, {"Me", "-5", "(-16)"}, {"Opp", "1234", "(+16)"}},
    };
    for (const Case& c : cases) {
        me()->nColor = c.colour;
        auto* info = new QorResultInfo();
        info->nScore0 = -5;
        info->nAddScore0 = -16;
        info->nScore1 = 1234;
        info->nAddScore1 = 16;
        info->nResult = 1;
        post(NET_EVENT_RESULT, info);
        QorOnlineResultPanel* panel = viewOn<QorOnlineResultPanel>(3);
        ASSERT_NE(panel, nullptr);
        std::vector<std::string> texts;
        collectLabels(panel, &texts);
        for (const std::vector<std::string>* line : {&c.mine, &c.oppo}) {
            auto at = std::find(texts.begin(), texts.end(), line->front());
            // A name that is not found gives distance 0 and stops here; otherwise at + 3 would run
            // past the end.
            ASSERT_GE(std::distance(at, texts.end()), 3) << line->front();
            EXPECT_EQ(std::vector<std::string>(at, at + 3), *line) << c.colour;
        }
        EXPECT_NE(std::find(texts.begin(), texts.end(), "失败"), texts.end());
        // viewOn returns the first panel on the layer, so this one has to be gone before the next
        // round looks for its own.
        post("EVENT_CLICK_ONLINE_RESULT_CONFIRM_MENU");
        app().advanceFrames(1);
    }
}

}  // namespace
