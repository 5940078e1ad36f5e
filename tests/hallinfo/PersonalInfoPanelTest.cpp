/*
 * Opens the personal page through its controller in a headless scene, then reads back what it
 * shows and which events its buttons post. The id given to open() picks the mode: -1 shows the
 * player's own record, while 1 stands for a page reached from the rank list, with blank lines and
 * buttons that lead back there. Tests fill me() before open(), since the page takes its text from
 * that record. The controller kept in m_controller has to be closed before another page is opened,
 * because shownView() returns null unless the pop-up layer holds exactly one child.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Classes/Controller/QorPersonalInfoPanelController.h"
#include "Classes/Data/QorGetLevel.h"
#include "Classes/View/panel/QorPersonalInfoPanel.h"
#include "HallInfoFixture.h"

namespace {

// Posted first by a press on the own page, with the button's index as its user data; the
// controller's listener for it is gone after destroy().
const char* const kPressEvent = "EVENT_CLICK_PERSONAL_INFO_BUTTON";
// Replaces both own-page events in rank mode and carries the id the page was opened with, not the
// button's index.
const char* const kBackToRank = "EVENT_CLICK_ONLINE_PERSONAL_BACK_TO_RANK";
// The order is significant: entry i belongs to the widget "btn_<i+1>", and the press tests index
// this list with the button's number.
const std::vector<std::string> kButtonEvents = {
    "EVENT_CLICK_PERSONAL_INFO_MODIFY_NAME",
    "EVENT_CLICK_PERSONAL_INFO_HELP",
    "EVENT_CLICK_PERSONAL_INFO_BACK",
};

// Recording the events of both modes together lets an exact comparison of names() also show that
// nothing from the other mode was posted.
std::vector<std::string> allEvents() {
    std::vector<std::string> names = kButtonEvents;
    names.push_back(kPressEvent);
    names.push_back(kBackToRank);
    return names;
}

class PersonalInfoPanelTest : public HallInfoFixture {
protected:
    // Closing here works because a derived destructor runs before the base members go, so the
    // HeadlessApp still exists while the page is taken down.
    ~PersonalInfoPanelTest() override { close(); }

    // Opens the page for `id` and lets it slide into place.
    engine::Node* open(int id) {
        // This overwrites the pointer, so a second open() needs a close() before it or the earlier
        // controller can no longer be reached.
        m_controller = QorPersonalInfoPanelController::create(id);
        app().advanceSeconds(0.7);
        // Null when no page was built, which is why callers check the result before reading
        // widgets.
        return shownView();
    }

    void close() { qor::testing::closeController(m_controller); }

    QorPersonalInfoPanelController* m_controller = nullptr;
};

// One player record and the texts the page should make of it; the nickname and the rank title are
// added by the test because they aren't fixed per case.
struct RecordCase {
    const char* name;
    bool guest;
    int userId, score, win, lose, draw, breaks, status;
    std::vector<std::string> shown;  // lines 1 and 3 to 7; 2 is the nickname, 8 the rank title
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const RecordCase& c, std::ostream* os) {
    *os << c.name;
}

class PersonalLinesTest : public PersonalInfoPanelTest,
                          public ::testing::WithParamInterface<RecordCase> {};

// Checks the texts in display order, so a value on the wrong line fails as well as a wrong value.
TEST_P(PersonalLinesTest, TheOwnRecordFillsTheEightLines) {
    const RecordCase& c = GetParam();
    QorUserInfo* user = me();
    user->bIsTourist = c.guest;
    user->nUserId = c.userId;
    user->strNick = "一个很长很长很长很长很长的昵称";
    user->nScore = c.score;
    user->nWin = c.win;
    user->nLose = c.lose;
    user->nDraw = c.draw;
    user->nBreak = c.breaks;
    user->nStatus = c.status;
    engine::Node* page = open(-1);
    ASSERT_NE(page, nullptr);

    std::vector<std::string> expected = c.shown;
    expected.insert(expected.begin() + 1, "一个很长很长很长很长很长的昵称");  // never shortened
    // The title comes from the same lookup for the same score, so this checks that the page uses
    // it, not which title a score earns.
    expected.push_back(QorGetLevel::getInstance()->getLevel(c.score));
    EXPECT_EQ(lines(page, 8), expected);
}

// Account has 12 wins in 12 + 3 + 1 = 16 games, hence 75%. TwoOfThree gives 66%, as the fraction
// is dropped rather than rounded. Guest shows the guest word in place of id 99, and its 1 break in
// 3 games reads 33%. Five breaks in two games read 250%, so the rate isn't capped at 100. Status 7
// reads the same as 2.
INSTANTIATE_TEST_SUITE_P(
    Records, PersonalLinesTest,
    ::testing::Values(
        RecordCase{"Account",
                   false,
                   4711,
                   1600,
                   12,
                   3,
                   1,
                   0,
                   0,
                   {"4711", "1600", "12胜3负1平", "75%", "0%", "空闲"}},
        RecordCase{"Guest",
                   true,
                   99,
                   1000,
                   1,
                   2,
                   0,
                   1,
                   1,
                   {"游客", "1000", "1胜2负0平", "33%", "33%", "对战"}},
        RecordCase{"NoGames",
                   false,
                   5,
                   1000,
                   0,
                   0,
                   0,
                   0,
                   2,
                   {"5", "1000", "0胜0负0平", "0%", "0%", "离线"}},
        RecordCase{"TwoOfThree",
                   false,
                   6,
                   1050,
                   2,
                   1,
                   0,
                   0,
                   7,
                   {"6", "1050", "2胜1负0平", "66%", "0%", "离线"}},
        // Integer rates: 53 and 59 wins of 100 games read 53% and 59%, not 52% and 58%.
        RecordCase{"FiftyThree",
                   false,
                   7,
                   1200,
                   53,
                   47,
                   0,
                   3,
                   0,
                   {"7", "1200", "53胜47负0平", "53%", "3%", "空闲"}},
        RecordCase{"FiftyNine",
                   false,
                   8,
                   1200,
                   59,
                   40,
                   1,
                   0,
                   0,
                   {"8", "1200", "59胜40负1平", "59%", "0%", "空闲"}},
        RecordCase{"MoreBreaksThanGames",
                   false,
                   9,
                   990,
                   1,
                   1,
                   0,
                   5,
                   0,
                   {"9", "990", "1胜1负0平", "50%", "250%", "空闲"}},
        RecordCase{"NegativeIdAndScore",
                   false,
                   -7,
                   -30,
                   0,
                   1,
                   0,
                   0,
                   0,
                   {"-7", "-30", "0胜1负0平", "0%", "0%", "空闲"}},
        RecordCase{"IdZero",
                   false,
                   0,
                   1000,
                   0,
                   0,
                   0,
                   0,
                   0,
                   {"0", "1000", "0胜0负0平", "0%", "0%", "空闲"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PersonalInfoPanelTest, ButtonsAreTitledInBothModes) {
    for (int id : {-1, 1}) {
        engine::Node* page = open(id);
        ASSERT_NE(page, nullptr);
        const char* const titles[] = {"修改", "帮助", "返回"};
        for (int i = 0; i < 3; ++i) {
            engine::ui::Button* b = button(page, "btn_" + std::to_string(i + 1));
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->getTitleText(), titles[i]);
            EXPECT_EQ(b->getTitleFontName(), "fonts/Marker Felt.ttf");
            // Tags count from 0 while widget names count from 1, so "btn_1" has tag 0, the same
            // number its press posts.
            EXPECT_EQ(b->getTag(), i);
        }
        // Without this the next round would put a second page on the layer and shownView() would
        // return null.
        close();
    }
}

class PersonalPressTest : public PersonalInfoPanelTest,
                          public ::testing::WithParamInterface<int> {};

// The generic event has to come before the named one, and a single press must count as a single
// click.
TEST_P(PersonalPressTest, OwnPagePressPostsItsIndexAndThenItsNamedEvent) {
    const int index = GetParam();
    engine::Node* page = open(-1);
    ASSERT_NE(page, nullptr);
    engine::testing::EventRecorder& events = app().recordEvents(allEvents());
    // The click count is compared as a difference, so clicks made earlier don't matter.
    const int before = clicks();

    press(button(page, "btn_" + std::to_string(index + 1)));

    EXPECT_EQ(clicks(), before + 1);
    EXPECT_EQ(events.names(), (std::vector<std::string>{kPressEvent, kButtonEvents[index]}));
    // The index travels as the pointer value itself and is never dereferenced; index 0 is
    // therefore a null pointer.
    EXPECT_EQ(events.records()[0].userData, data(index));
    EXPECT_EQ(events.records()[1].userData, nullptr);
    EXPECT_EQ(shownView(), page);  // the hall closes the page
}

TEST_P(PersonalPressTest, RankModePressLeadsBackToTheRankListWithTheId) {
    const int index = GetParam();
    me()->nUserId = 4711;
    me()->strNick = "自己";
    engine::Node* page = open(1);
    ASSERT_NE(page, nullptr);
    // The own record is filled above, so blank lines show that it doesn't leak into this mode. A
    // missing label would read "<missing>", so this also proves that the eight labels exist.
    EXPECT_EQ(lines(page, 8), std::vector<std::string>(8, ""));
    engine::testing::EventRecorder& events = app().recordEvents(allEvents());

    press(button(page, "btn_" + std::to_string(index + 1)));

    EXPECT_EQ(events.names(), (std::vector<std::string>{kBackToRank}));
    // The expected value is the page's id 1 for each of the three buttons; indices 0 and 2 would
    // expose a page that sent the button's index instead.
    EXPECT_EQ(events.lastUserData(kBackToRank), data(1));
}

INSTANTIATE_TEST_SUITE_P(Buttons, PersonalPressTest, ::testing::Values(0, 1, 2));

// Valid indices are 0 to 2, so 3 and -1 probe just past both ends. The two posts made here are
// recorded themselves; what must be absent is a named event following them.
TEST_F(PersonalInfoPanelTest, ASlidOffPressOrABadIndexPostsNothing) {
    engine::Node* page = open(-1);
    ASSERT_NE(page, nullptr);
    engine::testing::EventRecorder& events = app().recordEvents(allEvents());
    slideOff(button(page, "btn_3"));
    EXPECT_TRUE(events.records().empty());
    post(kPressEvent, 3);
    post(kPressEvent, -1);
    EXPECT_EQ(events.names(), (std::vector<std::string>{kPressEvent, kPressEvent}));
}

TEST_F(PersonalInfoPanelTest, DestroyTakesPageAndListenerAwayAndIsHarmlessTwice) {
    ASSERT_NE(open(-1), nullptr);
    m_controller->destroy();
    EXPECT_EQ(popUpLayer()->getChildrenCount(), 0u);
    EXPECT_EQ(listeners(kPressEvent), 0u);
    // The first destroy() must leave the object alive, since it is called again here and the
    // test's destructor still passes it to closeController().
    m_controller->destroy();
}

TEST_F(PersonalInfoPanelTest, ALayoutWithoutContainerShowsNothing) {
    // Has to come before open(), which is when the layout is read.
    useLayoutsWithoutContainer();
    EXPECT_EQ(open(-1), nullptr);
    EXPECT_EQ(popUpLayer()->getChildrenCount(), 0u);
    EXPECT_TRUE(app().logContains("按钮容器加载失败了！"));
}

}  // namespace
