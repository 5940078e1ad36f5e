/*
 * Checks the hall's bottom bar: the five text lines about the player, the three buttons with their
 * events, and its placement in differently shaped windows. open creates the controller, which
 * builds the bar from the shared user record, so a test fills that record first. A press posts an
 * index event, and the controller's listener answers with the named event for that index. That
 * listener exists independently of the bar, so it still answers when the layout fails to load. The
 * fixture's destructor closes the controller, also when an assertion has ended the test early.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Classes/Controller/QorOnlineBottomPanelController.h"
#include "Classes/Data/QorGetLevel.h"
#include "Classes/View/panel/QorOnlineBottomPanel.h"
#include "HallInfoFixture.h"

namespace {

const char* const kPressEvent = "EVENT_CLICK_ONLINE_BOTTOMMENU_BUTTON";
// Ordered by button index: index 0 gives the USER event, 1 the DETAILS event and 2 the EXIT event.
const std::vector<std::string> kButtonEvents = {
    "EVENT_CLICK_ONLINE_BOTTOMMENU_USER_BUTTON",
    "EVENT_CLICK_ONLINE_BOTTOMMENU_DETAILS_BUTTON",
    "EVENT_CLICK_ONLINE_BOTTOMMENU_EXIT_BUTTON",
};

// Includes the index event, for tests that check the order of both steps. Tests that post the
// index event themselves record kButtonEvents instead, so their own posts do not show up.
std::vector<std::string> allEvents() {
    std::vector<std::string> names = kButtonEvents;
    names.push_back(kPressEvent);
    return names;
}

class BottomPanelTest : public HallInfoFixture {
protected:
    explicit BottomPanelTest(const engine::Size& window = engine::Size(640, 960))
        : HallInfoFixture(window) {}

    // A derived destructor runs before its base's, so the controller is closed while the fixture's
    // scene is still there.
    ~BottomPanelTest() override { close(); }

    // Returns null when the layout could not be loaded, though the controller exists even then.
    // Call it once per test, as a second call would overwrite the pointer to the first controller.
    engine::Node* open() {
        m_controller = QorOnlineBottomPanelController::create();
        return shownView();
    }

    void close() { qor::testing::closeController(m_controller); }

    QorOnlineBottomPanelController* m_controller = nullptr;
};

struct LinesCase {
    const char* name;
    int win, lose, draw, score, status;
    std::vector<std::string> shown;  // lines 1 to 4; line 5 is the score's rank title
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const LinesCase& c, std::ostream* os) {
    *os << c.name;
}

class BottomLinesTest : public BottomPanelTest, public ::testing::WithParamInterface<LinesCase> {};

TEST_P(BottomLinesTest, ShowsThePlayersRecordWhenItComesOnStage) {
    const LinesCase& c = GetParam();
    QorUserInfo* user = me();
    // The record has to be filled before open, because the lines are written once and do not
    // follow later changes.
    user->strNick = "棋手甲";
    user->nWin = c.win;
    user->nLose = c.lose;
    user->nDraw = c.draw;
    user->nScore = c.score;
    user->nStatus = c.status;
    engine::Node* bar = open();
    ASSERT_NE(bar, nullptr);

    std::vector<std::string> expected = c.shown;
    // The name goes in front and the bracketed rank title at the end, which makes the five lines
    // of the bar.
    expected.insert(expected.begin(), "棋手甲");
    // The title is looked up with the same class the game uses, so this checks the brackets and
    // the score passed in, not the wording of the title.
    expected.push_back("[" + QorGetLevel::getInstance()->getLevel(c.score) + "]");
    EXPECT_EQ(lines(bar, 5), expected);
    EXPECT_EQ(lineAt(bar, "Label_1")->getColor(), engine::Color3B(0, 255, 0));
    EXPECT_EQ(lineAt(bar, "Label_5")->getColor(), engine::Color3B(0, 244, 253));
    for (int i = 1; i <= 5; ++i) {
        engine::Label* line = lineAt(bar, "Label_" + std::to_string(i));
        EXPECT_EQ(line->getAnchorPoint(), engine::Vec2(0, 0.5f));
        EXPECT_EQ(line->getPosition(), engine::Vec2(0, 0));
        EXPECT_EQ(line->getFontSize(), 34);
    }
}

// The rate is wins * 100 / (wins + losses + draws), rounded down: 12 of 20 gives 60, 1 of 3 gives
// 33 and 2 of 3 gives 66. With no games it is 0, not a division by zero. Status 0 reads as idle
// and 1 as playing, while 2 and -1 both read as offline.
INSTANTIATE_TEST_SUITE_P(
    Records, BottomLinesTest,
    ::testing::Values(LinesCase{"Idle", 12, 6, 2, 1600, 0, {"1600", "空闲", "60%"}},
                      LinesCase{"NoGames", 0, 0, 0, 1000, 1, {"1000", "对战", "0%"}},
                      LinesCase{"Offline", 1, 2, 0, 1200, 2, {"1200", "离线", "33%"}},
                      LinesCase{"NegativeState", 2, 1, 0, 1100, -1, {"1100", "离线", "66%"}},
                      // Integer rates: 53 wins of 100 games read 53, not 52.
                      LinesCase{"WholeRate", 53, 47, 0, 1300, 0, {"1300", "空闲", "53%"}},
                      LinesCase{"NegativeScore", 1, 0, 0, -25, 0, {"-25", "空闲", "100%"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BottomPanelTest, LinesStayUntilRewrittenByTheController) {
    me()->strNick = "旧名";
    engine::Node* bar = open();
    ASSERT_NE(bar, nullptr);
    me()->strNick = "新名";
    // The record has changed but the label has not: the bar holds copies of the texts and needs
    // setLabelText to show new ones.
    EXPECT_EQ(lineAt(bar, "Label_1")->getString(), "旧名");

    // The arguments are name, state, score and rate, yet the score is shown above the state. The
    // percent sign and the rank title are added by the callee, the title from the score 1700.
    m_controller->setLabelText("新名", "对战", 1700, 45);
    EXPECT_EQ(lines(bar, 5),
              (std::vector<std::string>{"新名", "1700", "对战", "45%",
                                        "[" + QorGetLevel::getInstance()->getLevel(1700) + "]"}));
}

TEST_F(BottomPanelTest, ButtonsCarryTheirTitleLabelsAndTags) {
    engine::Node* bar = open();
    ASSERT_NE(bar, nullptr);
    const char* const titles[] = {"用户", "详细", "退出"};
    for (int i = 0; i < 3; ++i) {
        engine::ui::Button* b = button(bar, "btn_" + std::to_string(i + 1));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->getTag(), i);
        EXPECT_EQ(b->getTitleText(), "");
        EXPECT_EQ(b->getTitleFontName(), "fonts/Marker Felt.ttf");
        EXPECT_EQ(b->getTitleFontSize(), 42);
        engine::Label* title = nullptr;
        for (engine::Node* child : b->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            // The button may have a built-in title label among its children, so that one is
            // skipped to find the label added on top.
            if (label != nullptr && label != b->getTitleLabel()) {
                title = label;
            }
        }
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getString(), titles[i]);
        EXPECT_EQ(title->getPosition(), engine::Vec2(87, 48));
        EXPECT_EQ(title->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    }
}

class BottomPressTest : public BottomPanelTest, public ::testing::WithParamInterface<int> {};

TEST_P(BottomPressTest, APressPostsItsIndexAndThenExactlyOneNamedEvent) {
    const int index = GetParam();
    engine::Node* bar = open();
    ASSERT_NE(bar, nullptr);
    engine::testing::EventRecorder& events = app().recordEvents(allEvents());
    // The click is checked as a difference, so clicks counted while the bar was opened do not
    // matter.
    const int before = clicks();

    press(button(bar, "btn_" + std::to_string(index + 1)));

    EXPECT_EQ(clicks(), before + 1);
    // The index event must come first, since the named event is posted in answer to it.
    EXPECT_EQ(events.names(), (std::vector<std::string>{kPressEvent, kButtonEvents[index]}));
    EXPECT_EQ(events.records()[0].userData, data(index));
    EXPECT_EQ(events.records()[1].userData, nullptr);
    // The hall closes the bar, not its controller.
    EXPECT_EQ(shownView(), bar);
}

INSTANTIATE_TEST_SUITE_P(Buttons, BottomPressTest, ::testing::Values(0, 1, 2));

TEST_F(BottomPanelTest, APressSlidOffTheButtonOnlyClicks) {
    engine::Node* bar = open();
    ASSERT_NE(bar, nullptr);
    engine::testing::EventRecorder& events = app().recordEvents(allEvents());
    const int before = clicks();
    slideOff(button(bar, "btn_2"));
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_TRUE(events.records().empty());
}

TEST_F(BottomPanelTest, AnIndexOutsideTheButtonsPostsNothing) {
    ASSERT_NE(open(), nullptr);
    engine::testing::EventRecorder& events = app().recordEvents(kButtonEvents);
    // The valid range is 0 to 2, so these indices lie just past it, below it and far beyond it.
    for (intptr_t index : {3, 4, -1, 100}) {
        post(kPressEvent, index);
    }
    EXPECT_TRUE(events.records().empty());
}

TEST_F(BottomPanelTest, DestroyRemovesListenerAndBarAndIsHarmlessTwice) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(listeners(kPressEvent), 1u);
    m_controller->destroy();
    EXPECT_EQ(listeners(kPressEvent), 0u);
    EXPECT_EQ(popUpLayer()->getChildrenCount(), 0u);
    // The bar and the listener are already gone, so this call and the post further down must find
    // nothing to act on.
    m_controller->destroy();
    m_controller->setLabelText("x", "y", 1, 2);  // no bar to write to
    engine::testing::EventRecorder& events = app().recordEvents(kButtonEvents);
    post(kPressEvent, 0);
    EXPECT_TRUE(events.records().empty());
}

TEST_F(BottomPanelTest, TheBarHasNoTouchListenerOfItsOwn) {
    engine::Node* bar = open();
    ASSERT_NE(bar, nullptr);
    // Touches are left to the buttons; a listener on the bar itself could claim touches that fall
    // beside them.
    EXPECT_EQ(engine::Director::instance().getEventDispatcher().countListenersForTarget(bar), 0u);
}

TEST_F(BottomPanelTest, ALayoutWithoutContainerShowsNoBarButKeepsTheListener) {
    // The layout is read during open, so the search path has to change before it.
    useLayoutsWithoutContainer();
    EXPECT_EQ(open(), nullptr);
    EXPECT_EQ(popUpLayer()->getChildrenCount(), 0u);
    EXPECT_TRUE(app().logContains("按钮容器加载失败了！"));
    EXPECT_EQ(listeners(kPressEvent), 1u);
    engine::testing::EventRecorder& events = app().recordEvents(kButtonEvents);
    // The event is posted directly, as there is no button to press; index 2 still leads to the
    // EXIT event.
    post(kPressEvent, 2);
    EXPECT_EQ(events.names(), (std::vector<std::string>{kButtonEvents[2]}));
}

struct WindowCase {
    const char* name;
    float width, height;
    // The expected button_scale, which is the smaller of width / 640 and height / 960. For 1536 x
    // 1536 these are 2.4 and 1.6, so 1.6 applies.
    float scale;
};

void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

class BottomPlacementTest : public BottomPanelTest,
                            public ::testing::WithParamInterface<WindowCase> {
protected:
    // The window size is needed by the base constructor. GetParam is static in gtest, so it can be
    // called before any base has been built.
    BottomPlacementTest() : BottomPanelTest(engine::Size(GetParam().width, GetParam().height)) {}
};

TEST_P(BottomPlacementTest, TheScaledPageStartsAtTheWindowsLowerLeftCorner) {
    const WindowCase& c = GetParam();
    engine::Node* bar = open();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(QorWindowUtil::button_scale, c.scale);
    EXPECT_EQ(bar->getAnchorPoint(), engine::Vec2(0, 0));
    // The page is not centred: at 720 x 1280 it covers 1080 of the height, and the spare 200 stays
    // above it.
    EXPECT_EQ(bar->getPosition(), engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(bar->getScale(), c.scale);
}

INSTANTIATE_TEST_SUITE_P(Windows, BottomPlacementTest,
                         ::testing::Values(WindowCase{"Design", 640, 960, 1.0f},
                                           WindowCase{"Taller", 720, 1280, 1.125f},
                                           WindowCase{"Wider", 1536, 1536, 1.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
