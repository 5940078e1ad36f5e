/*
 * Shows the match info card on layer 5 for one seat and checks its seven texts, placement, refill
 * and closing. Tests write straight into the user records held by QorNetDataManager and call
 * open() with the seat, which closes the card before it and creates a new controller. A table push
 * makes an open card read its record again; a touch posts the undisplay event and takes the card
 * away. The controller outlives the card and keeps its listeners until close().
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Classes/Component/Http/QorNetDataManager.h"
#include "Classes/Component/Http/QorTableInfo.h"
#include "Classes/Component/Http/QorUserInfo.h"
#include "Classes/Controller/QorOnlineMatchInfoPanelController.h"
#include "Classes/View/panel/QorOnlineMatchInfoPanel.h"
#include "TablePanelsFixture.h"

namespace {

const char* const kUndisplay = "EVENT_CLICK_ONLINE_MATCH_PANEL_UNDISPLAY";
const char* const kTablePush = "NET_EVENT_UPDATE_TABLE_INFO";
const int kOpponent = 0;
const int kPlayer = 1;

class MatchInfoPanelTest : public TablePanelsFixture {
protected:
    // The window size is fixed when the base is constructed, so a test at another size needs a
    // fixture class of its own.
    explicit MatchInfoPanelTest(const engine::Size& window = engine::Size(640, 960))
        : TablePanelsFixture(window) {}

    ~MatchInfoPanelTest() override { close(); }

    engine::Node* open(int who) {
        close();
        m_controller = QorOnlineMatchInfoPanelController::create(who);
        return shownView(5);
    }

    void close() { qor::testing::closeController(m_controller); }

    static QorUserInfo* me() { return QorNetDataManager::getInstance()->getMyUserInfo(); }
    static QorUserInfo* opponent() {
        return QorNetDataManager::getInstance()->getMyTableInfo()->pOppoInfo;
    }

    // Always gives seven entries: a slot without exactly one label reads "<missing>", so a
    // comparison shows which line failed.
    static std::vector<std::string> lines(const engine::Node* card) {
        std::vector<std::string> texts;
        for (int i = 1; i <= 7; ++i) {
            texts.push_back(textOn(card, "lbl_" + std::to_string(i)));
        }
        return texts;
    }

    QorOnlineMatchInfoPanelController* m_controller = nullptr;
};

struct RecordCase {
    const char* name;
    int win, lose, draw, breaks;
    const char* record;
    const char* winning;
    const char* breaking;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const RecordCase& c, std::ostream* os) {
    *os << c.name;
}

class MatchRecordTest : public MatchInfoPanelTest,
                        public ::testing::WithParamInterface<RecordCase> {};

TEST_P(MatchRecordTest, OwnCardShowsTheRecordAndRates) {
    const RecordCase& c = GetParam();
    QorUserInfo* user = me();
    user->nUserId = 4711;
    user->strNick = "棋手甲";
    user->nScore = 0;
    user->nWin = c.win;
    user->nLose = c.lose;
    user->nDraw = c.draw;
    user->nBreak = c.breaks;
    engine::Node* card = open(kPlayer);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(lines(card), (std::vector<std::string>{"4711", "棋手甲", "0", c.record, c.winning,
                                                     c.breaking, "九级棋手"}));
}

// Rates are whole percents of win + lose + draw, truncated: 2 of 3 gives 66%. Breaks count only in
// the numerator, so 2 breaks in 3 + 0 + 1 games give 50%, not 2 of 6. The case 29 of 100 catches a
// rate computed in double precision, where 0.29 * 100 falls just below 29. Without games both
// rates are 0%, even with 5 breaks.
INSTANTIATE_TEST_SUITE_P(
    Records, MatchRecordTest,
    ::testing::Values(RecordCase{"NoGames", 0, 0, 0, 0, "0胜0负0平", "0%", "0%"},
                      RecordCase{"OneOfThree", 1, 2, 0, 0, "1胜2负0平", "33%", "0%"},
                      RecordCase{"TwoOfThreeTruncated", 2, 1, 0, 0, "2胜1负0平", "66%", "0%"},
                      RecordCase{"TwentyNine", 29, 71, 0, 0, "29胜71负0平", "29%", "0%"},
                      RecordCase{"BreaksInNumeratorOnly", 3, 0, 1, 2, "3胜0负1平", "75%", "50%"},
                      RecordCase{"BreaksWithoutGames", 0, 0, 0, 5, "0胜0负0平", "0%", "0%"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchInfoPanelTest, EmptySeatCardStandsHighWithZeroLines) {
    opponent()->reset();
    engine::Node* card = open(kOpponent);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(lines(card),
              (std::vector<std::string>{"0", "", "0", "0胜0负0平", "0%", "0%", "九级棋手"}));
    engine::Node* frame = widget(card, "Panel_1");
    // The opponent's frame stands at y 610 in this window, while the card node itself stays at the
    // origin.
    EXPECT_EQ(frame->getPosition(), engine::Vec2(70, 960 - 350));
    EXPECT_EQ(card->getPosition(), engine::Vec2(0, 0));
}

class ScaledCardTest : public MatchInfoPanelTest {
protected:
    ScaledCardTest() : MatchInfoPanelTest(engine::Size(320, 480)) {}
};

TEST_F(ScaledCardTest, OwnCardStandsLowAndScaledWithColouredSlots) {
    me()->strNick = std::string(40, 'n') + "很长很长的名字";
    engine::Node* card = open(kPlayer);
    ASSERT_NE(card, nullptr);
    engine::Node* frame = widget(card, "Panel_1");
    EXPECT_FLOAT_EQ(frame->getScale(), 0.5f);
    // Half the window halves the offset as well as the scale: the opponent's frame has x 70 at
    // full size, this one 35.
    EXPECT_EQ(frame->getPosition(), engine::Vec2(35, 25));
    EXPECT_FLOAT_EQ(card->getScale(), 1.0f);
    // The card shows the nickname whole, however long.
    EXPECT_EQ(textOn(card, "lbl_2"), me()->strNick);
    // The colours belong to the layout slots; the labels hung on them stay white, as the loop
    // below checks.
    EXPECT_EQ(widget(card, "lbl_2")->getColor(), engine::Color3B(0, 244, 253));
    EXPECT_EQ(widget(card, "lbl_7")->getColor(), engine::Color3B(0, 255, 0));
    for (int i = 1; i <= 7; ++i) {
        engine::Label* label = labelOn(card, "lbl_" + std::to_string(i));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getFontName(), "Arial");
        EXPECT_EQ(label->getFontSize(), 26);
        EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0, 0.5f));
        EXPECT_EQ(label->getPosition(), engine::Vec2(0, 0));
        EXPECT_EQ(label->getColor(), engine::Color3B(255, 255, 255));
    }
}

TEST_F(MatchInfoPanelTest, TablePushRefillsTheShownCardFromTheRecord) {
    opponent()->reset();
    engine::Node* card = open(kOpponent);
    ASSERT_NE(card, nullptr);
    // The record changes only after open(), so the card was built from the reset values and the
    // new texts check the push path. One win in one game gives 100%.
    QorUserInfo* other = opponent();
    other->nUserId = 9;
    other->strNick = "新对手";
    other->nScore = 1200;
    other->nWin = 1;
    post(kTablePush);
    EXPECT_EQ(textOn(card, "lbl_1"), "9");
    EXPECT_EQ(textOn(card, "lbl_2"), "新对手");
    EXPECT_EQ(textOn(card, "lbl_4"), "1胜0负0平");
    EXPECT_EQ(textOn(card, "lbl_5"), "100%");
}

TEST_F(MatchInfoPanelTest, AnyTouchClosesTheCardAndStillReachesWhatLiesBeneath) {
    engine::testing::EventRecorder& events = app().recordEvents({kUndisplay});
    // Taken before open(), so that the later counts can be compared with what was registered
    // without a card.
    const size_t recorderListeners = listeners(kUndisplay);
    int touchesBelow = 0;
    countTouchesBelow(&touchesBelow);

    engine::Node* card = open(kPlayer);
    ASSERT_NE(card, nullptr);
    app().tap(engine::Vec2(600, 900));
    EXPECT_EQ(events.count(kUndisplay), 1u);
    EXPECT_EQ(events.lastUserData(kUndisplay), nullptr);
    EXPECT_EQ(touchesBelow, 1);
    EXPECT_EQ(layer(5)->getChildrenCount(), 0u);

    // Closed for good: the listeners stay, a push and the next touch change nothing.
    EXPECT_EQ(listeners(kTablePush), 1u);
    EXPECT_EQ(listeners(kUndisplay), recorderListeners + 1);
    post(kTablePush);
    // The second tap still reaches the counter on layer 2 but posts no further undisplay event.
    app().tap(engine::Vec2(600, 900));
    EXPECT_EQ(events.count(kUndisplay), 1u);
    EXPECT_EQ(touchesBelow, 2);
    EXPECT_EQ(layer(5)->getChildrenCount(), 0u);

    // Closing the controller, not the card, is what removes its two listeners.
    close();
    EXPECT_EQ(listeners(kTablePush), 0u);
    EXPECT_EQ(listeners(kUndisplay), recorderListeners);
}

TEST_F(MatchInfoPanelTest, TapOnTheOtherFlagClosesTheOwnCardAndOpensTheOpponents) {
    me()->strNick = "自己";
    opponent()->strNick = "对手";
    // Stands in for the opponent strip's flag: the table makes a new card at its release.
    engine::ui::Button* flag = engine::ui::Button::create();
    flag->setContentSize(engine::Size(80, 80));
    flag->setPosition(engine::Vec2(560, 880));
    flag->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED) {
            open(kOpponent);
        }
    });
    layer(2)->addChild(flag);

    ASSERT_NE(open(kPlayer), nullptr);
    // The touch goes through the own card to the flag on layer 2. At its release open() replaces
    // the controller, and the same touch must not close the new card.
    press(flag);
    engine::Node* card = shownView(5);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(textOn(card, "lbl_2"), "对手");
    // A single listener shows that the first controller took its own away.
    EXPECT_EQ(listeners(kUndisplay), 1u);
}

TEST_F(MatchInfoPanelTest, LayoutWithoutContainerShowsNothingAndIgnoresEvents) {
    useLayoutsWithoutContainer();
    EXPECT_EQ(open(kPlayer), nullptr);
    EXPECT_EQ(layer(5)->getChildrenCount(), 0u);
    EXPECT_TRUE(app().logContains("按钮容器加载失败了！"));
    // The controller registers for the push even without a view, so both events and destroyPanel()
    // have to cope with there being none.
    EXPECT_EQ(listeners(kTablePush), 1u);
    post(kTablePush);
    post(kUndisplay);
    m_controller->destroyPanel();
    EXPECT_EQ(layer(5)->getChildrenCount(), 0u);
}

}  // namespace
