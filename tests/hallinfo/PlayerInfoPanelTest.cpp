/*
 * Opens the account page on a prepared player record and checks its name, e-mail and date lines,
 * its three buttons and its teardown. The page copies the record while it is being built, so the
 * record and the time zone must be set before open(). A press posts a generic event with the
 * button's index, then the event named for that button, and leaves the page on the layer.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <ostream>
#include <string>
#include <vector>

#include "Classes/Controller/QorPlayerInfoPanelController.h"
#include "Classes/View/panel/QorPlayerInfoPanel.h"
#include "HallInfoFixture.h"

namespace {

const char* const kPressEvent = "EVENT_CLICK_PLAYERINFO_BUTTON";
// Kept in button order: the event at index i is the one expected from "btn_<i+1>".
const std::vector<std::string> kButtonEvents = {
    "EVENT_CLICK_PLAYERINFO_MODIFY_PWD",
    "EVENT_CLICK_PLAYERINFO_LOGOUT",
    "EVENT_CLICK_PLAYERINFO_BACK",
};

class PlayerInfoPanelTest : public HallInfoFixture {
protected:
    // Runs while the base class's HeadlessApp is still alive, so the controller is closed before
    // the engine goes down.
    ~PlayerInfoPanelTest() override { close(); }

    // Opens the account page and lets it slide into place.
    engine::Node* open() {
        // The pointer is set even if shownView() then returns null, so the destructor can still
        // close the controller.
        m_controller = QorPlayerInfoPanelController::create();
        app().advanceSeconds(0.7);
        return shownView();
    }

    void close() { qor::testing::closeController(m_controller); }

    // The TZ variable applies to the whole process, and tzset() makes the C library read it again.
    // Call this before open(), because the dates are turned into text when the page is built.
    static void useTimeZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

    QorPlayerInfoPanelController* m_controller = nullptr;
};

struct EmailCase {
    const char* name;
    std::string email;
    std::string shown;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const EmailCase& c, std::ostream* os) {
    *os << c.name;
}

class AccountEmailTest : public PlayerInfoPanelTest,
                         public ::testing::WithParamInterface<EmailCase> {};

// The limit counts bytes, not characters. Nineteen ASCII bytes lose the last one, and ten Chinese
// characters, at three UTF-8 bytes apiece, shrink from 30 bytes to six characters, exactly 18
// bytes. An address of 18 bytes stays whole, and one of three stays as it is.
TEST_P(AccountEmailTest, TheAddressIsCutOnlyWhenOutsideFourToEighteenUnits) {
    me()->strAccountName = "player01";
    me()->strEmail = GetParam().email;
    engine::Node* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(lineAt(page, "Label_1")->getString(), "player01");
    EXPECT_EQ(lineAt(page, "Label_2")->getString(), GetParam().shown);
}

std::string repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, AccountEmailTest,
    ::testing::Values(
        EmailCase{"Empty", "", ""}, EmailCase{"ThreeAscii", "a@b", "a@b"},
        EmailCase{"EighteenAscii", repeat("a", 12) + "@b.com", repeat("a", 12) + "@b.com"},
        EmailCase{"NineteenAscii", repeat("a", 13) + "@b.com", repeat("a", 13) + "@b.co"},
        EmailCase{"TenChinese", repeat("邮", 10), repeat("邮", 6)}),
    [](const auto& info) { return std::string(info.param.name); });

struct DateCase {
    const char* name;
    // A POSIX TZ string, whose offset counts westward: "CST-8" is eight hours ahead of UTC and
    // "EST5" five hours behind.
    const char* zone;
    // Both times are seconds since the Unix epoch, so 0 is a real date and not a blank.
    int created;
    int lastLogin;
    std::vector<std::string> shown;  // lines 3 and 4
};

// GoogleTest finds this through the argument's namespace, so it must stay beside DateCase.
void PrintTo(const DateCase& c, std::ostream* os) {
    *os << c.name;
}

class AccountDateTest : public PlayerInfoPanelTest,
                        public ::testing::WithParamInterface<DateCase> {};

// The same instants fall on different days by zone. 16:53 UTC plus eight hours is 00:53 on the
// 11th, while the epoch minus five hours is 19:00 on 31 December 1969.
TEST_P(AccountDateTest, DatesAreTheDevicesLocalCalendarDays) {
    const DateCase& c = GetParam();
    useTimeZone(c.zone);
    me()->nCTime = c.created;
    me()->nLTime = c.lastLogin;
    engine::Node* page = open();
    ASSERT_NE(page, nullptr);
    const std::vector<std::string> all = lines(page, 4);
    EXPECT_EQ(std::vector<std::string>(all.begin() + 2, all.end()), c.shown);
}

// 1710089580 is 2024-03-10 16:53:00 UTC.
INSTANTIATE_TEST_SUITE_P(
    Zones, AccountDateTest,
    ::testing::Values(DateCase{"EpochAtUtc", "UTC0", 0, 1710089580, {"1970-01-01", "2024-03-10"}},
                      DateCase{
                          "EightHoursAhead", "CST-8", 0, 1710089580, {"1970-01-01", "2024-03-11"}},
                      DateCase{"WestOfUtc", "EST5", 0, 1710089580, {"1969-12-31", "2024-03-10"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerInfoPanelTest, TheRecordIsReadOnceWhenThePageIsBuilt) {
    me()->strAccountName = "before";
    engine::Node* page = open();
    ASSERT_NE(page, nullptr);
    me()->strAccountName = "after";
    // Gives a page that refreshed itself per frame the chance to show the new name, so the old one
    // proves a single read.
    app().advanceFrames(2);
    EXPECT_EQ(lineAt(page, "Label_1")->getString(), "before");
}

TEST_F(PlayerInfoPanelTest, ButtonsAreTitledThroughTheirOwnTitles) {
    engine::Node* page = open();
    ASSERT_NE(page, nullptr);
    const char* const titles[] = {"修改", "注销", "返回"};
    for (int i = 0; i < 3; ++i) {
        engine::ui::Button* b = button(page, "btn_" + std::to_string(i + 1));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->getTitleText(), titles[i]);
        EXPECT_EQ(b->getTitleFontName(), "fonts/Marker Felt.ttf");
        EXPECT_EQ(b->getTitleFontSize(), 42);
        EXPECT_EQ(b->getTag(), i);
    }
}

class AccountPressTest : public PlayerInfoPanelTest, public ::testing::WithParamInterface<int> {};

TEST_P(AccountPressTest, APressPostsItsIndexAndThenItsNamedEvent) {
    const int index = GetParam();
    engine::Node* page = open();
    ASSERT_NE(page, nullptr);
    std::vector<std::string> names = kButtonEvents;
    // The generic event is recorded too, so that its place before the named event can be checked.
    names.push_back(kPressEvent);
    engine::testing::EventRecorder& events = app().recordEvents(names);
    const int before = clicks();

    press(button(page, "btn_" + std::to_string(index + 1)));

    EXPECT_EQ(clicks(), before + 1);
    EXPECT_EQ(events.names(), (std::vector<std::string>{kPressEvent, kButtonEvents[index]}));
    EXPECT_EQ(events.records()[0].userData, data(index));
    EXPECT_EQ(events.records()[1].userData, nullptr);
    EXPECT_EQ(shownView(), page);  // the hall closes the page
}

INSTANTIATE_TEST_SUITE_P(Buttons, AccountPressTest, ::testing::Values(0, 1, 2));

TEST_F(PlayerInfoPanelTest, ASlidOffPressOrABadIndexPostsNothing) {
    engine::Node* page = open();
    ASSERT_NE(page, nullptr);
    // The generic event is left out of the recording, so the two posts below don't show up and an
    // empty list means no named event was sent.
    engine::testing::EventRecorder& events = app().recordEvents(kButtonEvents);
    slideOff(button(page, "btn_1"));
    post(kPressEvent, 3);
    post(kPressEvent, -1);
    EXPECT_TRUE(events.records().empty());
}

TEST_F(PlayerInfoPanelTest, DestroyTakesPageAndListenerAwayAndIsHarmlessTwice) {
    ASSERT_NE(open(), nullptr);
    m_controller->destroy();
    EXPECT_EQ(popUpLayer()->getChildrenCount(), 0u);
    EXPECT_EQ(listeners(kPressEvent), 0u);
    // A repeated destroy() must cope with the page and the listener already being gone.
    m_controller->destroy();
}

TEST_F(PlayerInfoPanelTest, ALayoutWithoutContainerShowsNothing) {
    // The layout is read during open(), so the switch to the copies without a container has to
    // come first.
    useLayoutsWithoutContainer();
    EXPECT_EQ(open(), nullptr);
    EXPECT_EQ(popUpLayer()->getChildrenCount(), 0u);
    EXPECT_TRUE(app().logContains("按钮容器加载失败了！"));
}

}  // namespace
