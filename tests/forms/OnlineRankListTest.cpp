#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Classes/Controller/QorOnlineRankPanelController.h"
#include "Classes/View/panel/QorOnlineRankPanel.h"
#include "FormsFixture.h"
#include "engine/ui/ListView.h"
#include "engine/ui/WidgetFinder.h"

namespace {

const char* const kBack = "EVENT_CLICK_ONLINE_RANK_PANEL_BUTTON";

// `count` entries of one ranking, "n1", "n2", ... with values 100, 99, ...
std::string entries(const char* value, int count) {
    std::string json = "[";
    for (int i = 0; i < count; ++i) {
        json += (i ? "," : "") + std::string("{\"userId\":") + std::to_string(i + 1) +
                ",\"nick\":\"n" + std::to_string(i + 1) + "\",\"" + value +
                "\":" + std::to_string(100 - i) + "}";
    }
    return json + "]";
}

class OnlineRankListTest : public FormsFixture {
protected:
    void SetUp() override {
        FormsFixture::SetUp();
        m_events = &m_app.recordEvents({kBack});
    }

    void TearDown() override {
        if (m_controller != nullptr) {
            m_controller->destroy();
            m_controller->release();
        }
    }

    // Opens a list of `kind` that the server answers with `body`, and waits for the answer;
    // a failure when it does not come (call through ASSERT_TRUE: nothing after it can work).
    ::testing::AssertionResult open(int kind, const std::string& body) {
        m_server.scriptReply("/rank", Reply{200, body, false});
        m_controller = QorOnlineRankPanelController::create(kind);
        if (!waitForReferences(m_controller, 1)) {
            return ::testing::AssertionFailure() << "no answer to the rank list's request";
        }
        return ::testing::AssertionSuccess();
    }

    QorOnlineRankPanel* panel() const { return m_controller->getRankPanel(); }

    engine::ui::ListView* list() const { return panel()->getListView(); }

    // The texts of row `index`: rank, nickname, value.
    std::vector<std::string> row(size_t index) const {
        std::vector<std::string> texts;
        for (float x : {10.0f, 100.0f, 375.0f}) {
            engine::Label* label = rowLabel(index, x);
            texts.push_back(label != nullptr ? label->getString() : "<none>");
        }
        return texts;
    }

    // The label of row `index` whose left edge stands at `x`; null when none.
    engine::Label* rowLabel(size_t index, float x) const {
        for (engine::Node* child : list()->getItem(index)->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if (label != nullptr && label->getPosition().x == x)
                return label;
        }
        return nullptr;
    }

    std::string heading(const char* place) const {
        engine::Node* host = engine::ui::WidgetFinder::seekWidgetByName(panel(), place);
        auto* label = dynamic_cast<engine::Label*>(host->getChildren().at(0));
        return label->getString();
    }

    engine::ui::Widget* rowButton(size_t index) const {
        return engine::ui::WidgetFinder::childByName(list()->getItem(index), "haha");
    }

    engine::testing::EventRecorder* m_events = nullptr;
    QorOnlineRankPanelController* m_controller = nullptr;
};

TEST_F(OnlineRankListTest, AsksForBothRankingsWithAGetUnderTheOverlay) {
    m_server.scriptReply("/rank", Reply{200, "{\"code\":0}", true});
    m_controller = QorOnlineRankPanelController::create(1);
    EXPECT_TRUE(overlayShown());
    EXPECT_EQ(m_controller->getRankPanel(), nullptr);
    EXPECT_EQ(QorOnlineRankPanelController::nRankId, 1);
    ASSERT_TRUE(m_server.waitForRequests(1, std::chrono::seconds(2)));
    EXPECT_EQ(m_server.requests().at(0).method, "GET");
    EXPECT_EQ(m_server.requests().at(0).path, "/rank");
    EXPECT_EQ(m_server.requests().at(0).body, "");
    m_server.releaseHeld();
    ASSERT_TRUE(waitForReferences(m_controller, 1));
    EXPECT_FALSE(overlayShown());
    EXPECT_NE(m_controller->getRankPanel(), nullptr);
    EXPECT_TRUE(m_app.logContains("获取排行榜成功"));
}

// A reply, the kind asked for and what the list shows.
struct ListCase {
    std::string name;
    int kind;
    std::string body;
    size_t rows;
    std::vector<std::string> lastRow;  // empty when there is no row
    std::string title;
    std::string column;
};

void PrintTo(const ListCase& listCase, std::ostream* out) {
    *out << listCase.name;
}

class RankListShownTest : public OnlineRankListTest,
                          public ::testing::WithParamInterface<ListCase> {};

TEST_P(RankListShownTest, ShowsTheChosenRankingNumberedFromOne) {
    const ListCase& expected = GetParam();
    ASSERT_TRUE(open(expected.kind, expected.body));
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(popupCount(), 1u);
    EXPECT_EQ(heading("lbl_title"), expected.title);
    EXPECT_EQ(heading("lbl_3"), expected.column);
    ASSERT_EQ(list()->getItems().size(), expected.rows);
    if (expected.rows > 0) {
        EXPECT_EQ(row(0)[0], "1.");
        EXPECT_EQ(rowLabel(0, 10)->getColor(), engine::Color3B(255, 255, 0));
        EXPECT_EQ(rowLabel(0, 100)->getColor(), engine::Color3B(0, 244, 253));
        EXPECT_EQ(rowLabel(0, 375)->getFontName(), "Arial");
        EXPECT_EQ(row(expected.rows - 1), expected.lastRow);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Replies, RankListShownTest,
    ::testing::Values(
        ListCase{"SevenScores",
                 0,
                 "{\"code\":0,\"socores\":" + entries("socores", 7) +
                     ",\"win\":" + entries("win", 2) + "}",
                 7,
                 {"7.", "n7", "94"},
                 "积分排行",
                 "积分"},
        ListCase{"SevenWins",
                 1,
                 "{\"win\":" + entries("win", 7) +
                     ",\"code\":0,\"socores\":" + entries("socores", 3) + "}",
                 7,
                 {"7.", "n7", "94"},
                 "战绩排行",
                 "胜利"},
        ListCase{"AnyOtherKindIsWins",
                 5,
                 "{\"code\":0,\"win\":" + entries("win", 1) + "}",
                 1,
                 {"1.", "n1", "100"},
                 "战绩排行",
                 "胜利"},
        ListCase{"TwentyOfTwentyFive",
                 0,
                 "{\"code\":0,\"socores\":" + entries("socores", 25) + "}",
                 20,
                 {"20.", "n20", "81"},
                 "积分排行",
                 "积分"},
        ListCase{"ChosenArrayMissing",
                 1,
                 "{\"code\":0,\"socores\":" + entries("socores", 4) + "}",
                 0,
                 {},
                 "战绩排行",
                 "胜利"},
        ListCase{"NegativeValue",
                 0,
                 "{\"code\":0,\"socores\":[{\"userId\":1,\"nick\":\"低\",\"socores\":-5}]}",
                 1,
                 {"1.", "低", "-5"},
                 "积分排行",
                 "积分"},
        ListCase{"FailureCodeStillShown",
                 0,
                 "{\"code\":3,\"socores\":" + entries("socores", 2) + "}",
                 2,
                 {"2.", "n2", "99"},
                 "积分排行",
                 "积分"}));

TEST_F(OnlineRankListTest, ReadsBothRankingsWhateverTheKind) {
    ASSERT_TRUE(open(0, "{\"code\":0,\"socores\":" + entries("socores", 3) +
                            ",\"win\":" + entries("win", 5) + "}"));
    EXPECT_EQ(m_controller->getScoreList().size(), 3u);
    ASSERT_EQ(m_controller->getWinList().size(), 5u);
    EXPECT_EQ(m_controller->getWinList()[4].nUserId, 5);
    EXPECT_EQ(m_controller->getWinList()[4].nWin, 96);
}

TEST_F(OnlineRankListTest, AFailureCodeIsLoggedAndFollowedByTheClientsTip) {
    ASSERT_TRUE(open(0, "{\"code\":3,\"socores\":[]}"));
    EXPECT_TRUE(m_app.logContains("获取排行榜失败"));
    EXPECT_NE(panel(), nullptr);
    EXPECT_FALSE(toastTexts().empty());
    EXPECT_EQ(m_events->count(kBack), 0u);
}

TEST_F(OnlineRankListTest, AMissingMemberReadsEmptyNotTheEntryBefore) {
    ASSERT_TRUE(
        open(1,
             "{\"code\":0,\"socores\":[{\"userId\":9,\"nick\":\"甲\",\"socores\":1500}],"
             "\"win\":[{\"win\":4},{\"userId\":2,\"nick\":\"乙\",\"win\":3},{\"userId\":3}]}"));
    const auto& wins = m_controller->getWinList();
    ASSERT_EQ(wins.size(), 3u);
    EXPECT_EQ(wins[0].strNick, "");
    EXPECT_EQ(wins[0].nUserId, 0);
    EXPECT_EQ(wins[0].nScore, 0);
    EXPECT_EQ(wins[2].strNick, "");
    EXPECT_EQ(wins[2].nWin, 0);
    EXPECT_EQ(row(0), (std::vector<std::string>{"1.", "", "4"}));
    EXPECT_EQ(row(2), (std::vector<std::string>{"3.", "", "0"}));
}

TEST_F(OnlineRankListTest, ValuesOfTheWrongKindReadAsMissing) {
    ASSERT_TRUE(
        open(0,
             "{\"code\":0,\"win\":5,\"socores\":[{\"userId\":\"x\",\"nick\":7,\"socores\":\"9\"},"
             "3,{\"nick\":\"丙\",\"socores\":12}]}"));
    const auto& scores = m_controller->getScoreList();
    ASSERT_EQ(scores.size(), 3u);
    EXPECT_EQ(scores[0].nUserId, 0);
    EXPECT_EQ(scores[0].strNick, "");
    EXPECT_EQ(scores[0].nScore, 0);
    EXPECT_EQ(scores[2].strNick, "丙");
    EXPECT_TRUE(m_controller->getWinList().empty());
    EXPECT_EQ(list()->getItems().size(), 3u);
}

TEST_F(OnlineRankListTest, ATapMovesTheHighlightAndPostsNothing) {
    ASSERT_TRUE(open(0, "{\"code\":0,\"socores\":" + entries("socores", 7) + "}"));
    EXPECT_EQ(panel()->getSelectIndex(), -1);
    for (size_t i = 0; i < 7; ++i)
        EXPECT_FALSE(rowButton(i)->isBright());

    press(rowButton(1));
    press(rowButton(4));
    press(rowButton(4));
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(rowButton(i)->isBright(), i == 4) << "row " << i;
    EXPECT_EQ(panel()->getSelectIndex(), 4);
    EXPECT_EQ(m_events->records().size(), 0u);
}

TEST_F(OnlineRankListTest, TheBackButtonPostsIndexZero) {
    ASSERT_TRUE(open(0, "{\"code\":0}"));
    engine::ui::Widget* back = engine::ui::WidgetFinder::childByName(
        engine::ui::WidgetFinder::seekWidgetByName(panel(), "Panel_1"), "btn_1");
    ASSERT_NE(back, nullptr);
    press(back);
    ASSERT_EQ(m_events->count(kBack), 1u);
    EXPECT_EQ(m_events->lastUserData(kBack), nullptr);
}

TEST_F(OnlineRankListTest, NoReplyInTimeSendsTheHallBackAndALateReplyShowsNothing) {
    m_server.scriptReply("/rank", Reply{200, "{\"code\":0,\"socores\":[]}", true});
    m_controller = QorOnlineRankPanelController::create(0);
    ASSERT_TRUE(m_server.waitForHeld(std::chrono::seconds(2)));
    m_app.advanceSeconds(3.1);
    EXPECT_EQ(toastTexts(), std::vector<std::string>{"请检查网络后重试"});
    EXPECT_FALSE(overlayShown());
    ASSERT_EQ(m_events->count(kBack), 1u);
    EXPECT_EQ(m_events->lastUserData(kBack), nullptr);

    // The hall answers the back press by closing the list.
    m_controller->destroy();
    m_server.releaseHeld();
    ASSERT_TRUE(waitForReferences(m_controller, 1));
    EXPECT_EQ(m_controller->getRankPanel(), nullptr);
    EXPECT_EQ(popupCount(), 0u);
}

TEST_F(OnlineRankListTest, AReplyAfterDestroyBuildsNoPanel) {
    m_server.scriptReply("/rank", Reply{200, "{\"code\":0,\"socores\":[]}", true});
    m_controller = QorOnlineRankPanelController::create(0);
    ASSERT_TRUE(m_server.waitForHeld(std::chrono::seconds(2)));
    m_controller->destroy();
    m_server.releaseHeld();
    // The overlay's time-out still holds the controller until it fires.
    ASSERT_TRUE(waitForReferences(m_controller, 2));
    EXPECT_EQ(popupCount(), 0u);
    m_app.advanceSeconds(3.1);
    EXPECT_EQ(m_controller->getReferenceCount(), 1u);
    EXPECT_EQ(m_events->count(kBack), 0u);
}

}  // namespace
