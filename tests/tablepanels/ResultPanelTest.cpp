/*
 * Checks the result panel on layer 3: both players' names, scores and changes, the result title
 * and the confirm button. open() creates the controller once and afterwards returns the same view,
 * so a test fills the panel after opening it, through the controller's setters, and may fill it
 * again. The texts are then read back from the labels hung on the layout slots. close() clears the
 * controller pointer, so a later open() starts afresh.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "Classes/Controller/QorOnlineResultPanelController.h"
#include "Classes/View/panel/QorOnlineResultPanel.h"
#include "TablePanelsFixture.h"
#include "engine/event/EventListenerCustom.h"

namespace {

const char* const kConfirm = "EVENT_CLICK_ONLINE_RESULT_CONFIRM_MENU";

class ResultPanelTest : public TablePanelsFixture {
protected:
    // The pointer may already be null here, as when a confirm handler has closed the panel.
    ~ResultPanelTest() override { close(); }

    engine::Node* open() {
        if (m_controller == nullptr) {
            m_controller = QorOnlineResultPanelController::create();
        }
        return shownView(3);
    }

    void close() { qor::testing::closeController(m_controller); }

    // Slots 1 to 3 hold the player's name, score and change, 4 to 6 the opponent's; the title
    // comes last and stays empty until setResultInfo() is called.
    static std::vector<std::string> texts(const engine::Node* panel) {
        std::vector<std::string> all;
        for (int i = 1; i <= 6; ++i) {
            all.push_back(textOn(panel, "Label_" + std::to_string(i)));
        }
        all.push_back(textOn(panel, "lbl_result"));
        return all;
    }

    QorOnlineResultPanelController* m_controller = nullptr;
};

struct ScoreCase {
    const char* name;
    int64_t score;
    int change;
    const char* scoreText;
    const char* changeText;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ScoreCase& c, std::ostream* os) {
    *os << c.name;
}

class ResultScoreTest : public ResultPanelTest, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ResultScoreTest, ScoreAndChangeReadAsSignedDecimals) {
    const ScoreCase& c = GetParam();
    engine::Node* panel = open();
    ASSERT_NE(panel, nullptr);
    m_controller->setDisplayPlayerInfo("甲", c.score, c.change);
    m_controller->setDisplayOppoerInfo("乙", c.score, c.change);
    EXPECT_EQ(texts(panel), (std::vector<std::string>{"甲", c.scoreText, c.changeText, "乙",
                                                      c.scoreText, c.changeText, ""}));
}

// A gain gets a plus sign, a loss keeps its minus and zero has no sign: 1 reads (+1), -15 reads
// (-15) and 0 reads (0).
INSTANTIATE_TEST_SUITE_P(
    Values, ResultScoreTest,
    ::testing::Values(ScoreCase{"NoChange", 0, 0, "0", "(0)"},
                      ScoreCase{"Gain", 1520, 1, "1520", "(+1)"},
                      ScoreCase{"Loss", 1520, -15, "1520", "(-15)"},
                      // Below zero the score reads as itself, not as a huge unsigned number.
                      ScoreCase{"NegativeScore", -25, -30, "-25", "(-30)"}),
    [](const auto& info) { return std::string(info.param.name); });

std::string repeat(const std::string& part, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) {
        all += part;
    }
    return all;
}

// The texts are strings, not pointers as in ScoreCase, because repeat() builds them at run time
// and the case has to own them.
struct NickCase {
    const char* name;
    std::string nick;
    std::string shown;
};

// Has to stay in the namespace of NickCase, where the test library finds it by argument-dependent
// lookup.
void PrintTo(const NickCase& c, std::ostream* os) {
    *os << c.name;
}

class ResultNickTest : public ResultPanelTest, public ::testing::WithParamInterface<NickCase> {};

TEST_P(ResultNickTest, NicknameWiderThan24IsCut) {
    const NickCase& c = GetParam();
    engine::Node* panel = open();
    ASSERT_NE(panel, nullptr);
    m_controller->setDisplayPlayerInfo(c.nick, 1000, 0);
    m_controller->setDisplayOppoerInfo(c.nick, 1000, 0);
    EXPECT_EQ(textOn(panel, "Label_1"), c.shown);
    EXPECT_EQ(textOn(panel, "Label_4"), c.shown);
}

// An ASCII character counts 1 and a Chinese one 2, and a total of 24 is still shown whole: 12
// Chinese characters make 24, 13 make 26. The cut goes by another measure: the expected results
// keep whole characters until 24 UTF-8 bytes are reached, at 3 bytes per Chinese character. So 13
// of them leave 8, and "a" with 12 leaves "a" and 8, which is 25 bytes.
INSTANTIATE_TEST_SUITE_P(
    Nicknames, ResultNickTest,
    ::testing::Values(NickCase{"Ascii24Whole", repeat("a", 24), repeat("a", 24)},
                      NickCase{"Chinese12Whole", repeat("棋", 12), repeat("棋", 12)},
                      NickCase{"Ascii25Cut", repeat("a", 25), repeat("a", 24)},
                      NickCase{"Chinese13Cut", repeat("棋", 13), repeat("棋", 8)},
                      NickCase{"MixedCut", "a" + repeat("棋", 12), "a" + repeat("棋", 8)},
                      NickCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultPanelTest, SecondResultReusesThePanelAndReplacesEveryText) {
    engine::Node* panel = open();
    ASSERT_NE(panel, nullptr);
    m_controller->setResultInfo("胜利！");
    m_controller->setDisplayOppoerInfo("对手", 990, -10);
    m_controller->setDisplayPlayerInfo("自己", 1010, 10);
    EXPECT_EQ(texts(panel), (std::vector<std::string>{"自己", "1010", "(+10)", "对手", "990",
                                                      "(-10)", "胜利！"}));

    // The same node comes back, so a text of the first result would remain wherever a setter
    // failed to replace it.
    EXPECT_EQ(open(), panel);
    m_controller->setResultInfo("和棋");
    m_controller->setDisplayOppoerInfo("对手二", 1000, 0);
    m_controller->setDisplayPlayerInfo("自己", 1005, -5);
    EXPECT_EQ(layer(3)->getChildrenCount(), 1u);
    EXPECT_EQ(texts(panel),
              (std::vector<std::string>{"自己", "1005", "(-5)", "对手二", "1000", "(0)", "和棋"}));
}

TEST_F(ResultPanelTest, LabelsHangOnTheirSlotsInArial34) {
    engine::Node* panel = open();
    ASSERT_NE(panel, nullptr);
    for (int i = 1; i <= 6; ++i) {
        // The labels are there straight after open(), before any setter has run.
        engine::Label* label = labelOn(panel, "Label_" + std::to_string(i));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getFontName(), "Arial");
        EXPECT_EQ(label->getFontSize(), 34);
        EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0, 0.5f));
        EXPECT_EQ(label->getPosition(), engine::Vec2(0, 0));
    }
    engine::Label* title = labelOn(panel, "lbl_result");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(title->getFontSize(), 34);
}

TEST_F(ResultPanelTest, ConfirmPostsNullOnceAtTheEndOfThePress) {
    engine::testing::EventRecorder& events = app().recordEvents({kConfirm});
    engine::Node* panel = open();
    ASSERT_NE(panel, nullptr);
    engine::ui::Button* confirm = button(panel, "btn_1");
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getTag(), 0);
    EXPECT_EQ(confirm->getTitleFontName(), "fonts/Marker Felt.ttf");
    EXPECT_EQ(confirm->getTitleText(), "确定");

    const engine::Vec2 centre = engine::testing::HeadlessApp::worldCentre(confirm);
    app().touchBegan(centre);
    EXPECT_EQ(events.count(kConfirm), 0u);
    // The click is counted at the start of the press and the event posted at its end, so the
    // slide-off below raises clicks() to 2 and leaves the event count at 1.
    EXPECT_EQ(clicks(), 1);
    app().touchEnded(centre);
    ASSERT_EQ(events.count(kConfirm), 1u);
    EXPECT_EQ(events.lastUserData(kConfirm), nullptr);

    slideOff(confirm);
    EXPECT_EQ(events.count(kConfirm), 1u);
    EXPECT_EQ(clicks(), 2);
}

TEST_F(ResultPanelTest, TouchBesideTheButtonStaysOnThePanel) {
    int touchesBelow = 0;
    countTouchesBelow(&touchesBelow);
    engine::Node* panel = open();
    ASSERT_NE(panel, nullptr);
    app().tap(engine::Vec2(320, 900));
    // The panel keeps the touch from the counter on layer 2 even where no button is hit.
    EXPECT_EQ(touchesBelow, 0);
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(ResultPanelTest, ConfirmHandlerMayDestroyThePanel) {
    engine::Node* panel = open();
    ASSERT_NE(panel, nullptr);
    // The handler closes the panel while the button's press is still being handled, so panel must
    // not be used after the press.
    engine::EventListenerCustom* listener =
        engine::Director::instance().getEventDispatcher().addCustomEventListener(
            kConfirm, [this](engine::EventCustom*) { close(); });
    press(button(panel, "btn_1"));
    EXPECT_EQ(m_controller, nullptr);
    EXPECT_EQ(layer(3)->getChildrenCount(), 0u);
    // The listener captures this fixture, so it has to be removed before the fixture goes.
    engine::Director::instance().getEventDispatcher().removeEventListener(listener);
}

TEST_F(ResultPanelTest, LayoutWithoutContainerShowsNothing) {
    useLayoutsWithoutContainer();
    EXPECT_EQ(open(), nullptr);
    EXPECT_TRUE(app().logContains("按钮容器加载失败了！"));
    // The controller exists without a view, so its setters and destroy() run with nothing to fill
    // or remove.
    m_controller->setResultInfo("失败");
    m_controller->setDisplayPlayerInfo("甲", 1, 1);
    m_controller->setDisplayOppoerInfo("乙", 1, 1);
    m_controller->destroy();
    EXPECT_EQ(layer(3)->getChildrenCount(), 0u);
}

}  // namespace
