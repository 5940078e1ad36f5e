/*
 * Walks through the hall by posting the events its buttons would post and checks which screen
 * results. The account-server double is started before a test enters the hall, so logins and
 * rankings get their replies from it. move posts one event and runs a frame, and screen then
 * reduces the popups present to a single enum value. Steps that wait for a reply poll with
 * runUntil instead of assuming a number of frames. The hall's static ntag is checked along the
 * way, as it tells which middle bar a return leads to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "Classes/Component/Http/QorNetDataManager.h"
#include "Classes/Component/Http/QorUserInfo.h"
#include "Classes/Controller/QorOnlineHallLayerController.h"
#include "Classes/View/panel/QorModifyNamePanel.h"
#include "Classes/View/panel/QorModifyPwdPanel.h"
#include "Classes/View/panel/QorOnlineBottomPanel.h"
#include "Classes/View/panel/QorOnlineHelpPanel.h"
#include "Classes/View/panel/QorOnlineRankMiddlePanel.h"
#include "Classes/View/panel/QorOnlineRankPanel.h"
#include "Classes/View/panel/QorOnlineRoomPanel.h"
#include "Classes/View/panel/QorPersonalInfoPanel.h"
#include "Classes/View/panel/QorPlayerInfoPanel.h"
#include "HallFixture.h"
#include "tests/support/AccountServerDouble.h"

namespace {

// ROOM and RANK stand for two popups together, the bottom bar plus one middle bar. The named
// values after them mean a single popup, and OTHER covers whatever fits neither, such as an empty
// layer.
enum class Screen { ROOM, RANK, RANK_LIST, ACCOUNT, PASSWORD, PERSONAL, NICKNAME, HELP, OTHER };

// The hall against the account-server double, read as the screen it shows.
class NavigationTest : public HallFixture {
protected:
    // EXPECT is used because gtest's ASSERT macros return from the function and so cannot be used
    // in a constructor. A failed start is reported, but the test still runs on.
    NavigationTest() { EXPECT_GT(m_account.startAsAccountServer(), 0); }

    static Screen screen() {
        const bool bottom = shown<QorOnlineBottomPanel>() != nullptr;
        const bool room = shown<QorOnlineRoomPanel>() != nullptr;
        const bool rank = shown<QorOnlineRankMiddlePanel>() != nullptr;
        // The count guards against leftovers: bottom bar, room bar and one forgotten panel make 3,
        // which reads as OTHER and not as ROOM.
        const size_t count = popupCount();
        if (bottom && room && count == 2) {
            return Screen::ROOM;
        }
        if (bottom && rank && count == 2) {
            return Screen::RANK;
        }
        // From here on exactly one popup exists, so the order of the checks below does not affect
        // the answer.
        if (count != 1) {
            return Screen::OTHER;
        }
        if (shown<QorOnlineRankPanel>() != nullptr) {
            return Screen::RANK_LIST;
        }
        if (shown<QorPlayerInfoPanel>() != nullptr) {
            return Screen::ACCOUNT;
        }
        if (shown<QorModifyPwdPanel>() != nullptr) {
            return Screen::PASSWORD;
        }
        if (shown<QorPersonalInfoPanel>() != nullptr) {
            return Screen::PERSONAL;
        }
        if (shown<QorModifyNamePanel>() != nullptr) {
            return Screen::NICKNAME;
        }
        if (shown<QorOnlineHelpPanel>() != nullptr) {
            return Screen::HELP;
        }
        return Screen::OTHER;
    }

    // Posts `event` and then frees what the move gave up.
    void move(const std::string& event, void* data = nullptr) {
        post(event, data);
        app().advanceFrames(1);
    }

    // Every label text below `node`.
    static std::vector<std::string> textsBelow(engine::Node* node) {
        std::vector<std::string> texts;
        // An explicit stack replaces recursion. The last child is visited first, so the texts do
        // not come in reading order and suit searches only. The node must not be null, as it is
        // dereferenced at once.
        std::vector<engine::Node*> open = {node};
        while (!open.empty()) {
            engine::Node* next = open.back();
            open.pop_back();
            if (auto* label = dynamic_cast<engine::Label*>(next)) {
                texts.push_back(label->getString());
            }
            // Children of labels are walked too, so a text nested below another text is found.
            for (engine::Node* child : next->getChildren()) {
                open.push_back(child);
            }
        }
        return texts;
    }
    static bool contains(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    // This is the record held by the data manager singleton, the same object the hall works with,
    // so a test can prepare it before entering.
    static QorUserInfo* me() { return QorNetDataManager::getInstance()->getMyUserInfo(); }

    qor::testing::AccountServerDouble m_account;
};

TEST_F(NavigationTest, BackFromEitherInformationPanelFindsTheBarShownBefore) {
    // Both panels are opened once from the room screen and once from the rank screen. The rows run
    // in one hall, so each has to leave it on the room screen for the next.
    const struct {
        bool fromRank;
        const char* open;
        Screen panel;
        const char* back;
    } cases[] = {
        {false, "EVENT_CLICK_ONLINE_BOTTOMMENU_USER_BUTTON", Screen::ACCOUNT,
         "EVENT_CLICK_PLAYERINFO_BACK"},
        {true, "EVENT_CLICK_ONLINE_BOTTOMMENU_USER_BUTTON", Screen::ACCOUNT,
         "EVENT_CLICK_PLAYERINFO_BACK"},
        {false, "EVENT_CLICK_ONLINE_BOTTOMMENU_DETAILS_BUTTON", Screen::PERSONAL,
         "EVENT_CLICK_PERSONAL_INFO_BACK"},
        {true, "EVENT_CLICK_ONLINE_BOTTOMMENU_DETAILS_BUTTON", Screen::PERSONAL,
         "EVENT_CLICK_PERSONAL_INFO_BACK"},
    };
    enterHall();
    EXPECT_EQ(screen(), Screen::ROOM);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.open) + (c.fromRank ? " from the rank screen" : ""));
        if (c.fromRank) {
            move("EVENT_CLICK_ONLINE_ROOM_RANKMENU");
        }
        const Screen start = c.fromRank ? Screen::RANK : Screen::ROOM;
        ASSERT_EQ(screen(), start);
        move(c.open);
        EXPECT_EQ(screen(), c.panel);
        // ntag is 1 when the rank bar was showing and 0 for the room bar. It is checked while the
        // panel is open, when neither bar is there to tell.
        EXPECT_EQ(QorOnlineHallLayerController::ntag, c.fromRank ? 1 : 0);
        move(c.back);
        EXPECT_EQ(screen(), start);
        if (c.fromRank) {
            // Index 2 is the rank bar's back button. Without this step the third row, which starts
            // from the room screen, would fail its first assertion.
            move("EVENT_CLICK_ONLINE_ROOM_RANKLIST", intData(2));
        }
    }
}

TEST_F(NavigationTest, AGuestMayNotOpenTheAccountButMayOpenThePersonalPanelAndItsForm) {
    // Set before entering, so that the hall already sees a guest when the first button event
    // arrives.
    me()->bIsTourist = true;
    enterHall();
    move("EVENT_CLICK_ONLINE_BOTTOMMENU_USER_BUTTON");
    EXPECT_TRUE(topShows("游客不能使用该功能"));
    // The tip on top does not count as a popup: screen needs exactly two of them to answer ROOM.
    // The next move also works without dismissing it.
    EXPECT_EQ(screen(), Screen::ROOM);
    move("EVENT_CLICK_ONLINE_BOTTOMMENU_DETAILS_BUTTON");
    EXPECT_EQ(screen(), Screen::PERSONAL);
    move("EVENT_CLICK_PERSONAL_INFO_MODIFY_NAME");
    EXPECT_EQ(screen(), Screen::NICKNAME);
}

TEST_F(NavigationTest, TheFormsReturnToTheirPanelOnAReplyAndOnCancel) {
    // Each form appears twice, once closed by its confirm event and once by its back event, and
    // both must land on the panel that opened it.
    const struct {
        const char* openPanel;
        Screen panel;
        const char* openForm;
        Screen form;
        const char* close;
    } cases[] = {
        {"EVENT_CLICK_ONLINE_BOTTOMMENU_DETAILS_BUTTON", Screen::PERSONAL,
         "EVENT_CLICK_PERSONAL_INFO_MODIFY_NAME", Screen::NICKNAME,
         "EVENT_CLICK_MODIFY_NAME_CONFIRM"},
        {"EVENT_CLICK_ONLINE_BOTTOMMENU_DETAILS_BUTTON", Screen::PERSONAL,
         "EVENT_CLICK_PERSONAL_INFO_MODIFY_NAME", Screen::NICKNAME, "EVENT_CLICK_MODIFY_NAME_BACK"},
        {"EVENT_CLICK_ONLINE_BOTTOMMENU_USER_BUTTON", Screen::ACCOUNT,
         "EVENT_CLICK_PLAYERINFO_MODIFY_PWD", Screen::PASSWORD, "EVENT_CLICK_MODIFY_PWD_CONFIRM"},
        {"EVENT_CLICK_ONLINE_BOTTOMMENU_USER_BUTTON", Screen::ACCOUNT,
         "EVENT_CLICK_PLAYERINFO_MODIFY_PWD", Screen::PASSWORD, "EVENT_CLICK_MODIFY_PWD_BACK"},
    };
    enterHall();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.close);
        move(c.openPanel);
        ASSERT_EQ(screen(), c.panel);
        move(c.openForm);
        EXPECT_EQ(screen(), c.form);
        move(c.close);
        EXPECT_EQ(screen(), c.panel);
        // A second close of a form that is gone opens nothing more.
        move(c.close);
        EXPECT_EQ(screen(), c.panel);
        // Each panel has its own back event, and the next row can start only from the room screen.
        move(c.panel == Screen::ACCOUNT ? "EVENT_CLICK_PLAYERINFO_BACK"
                                        : "EVENT_CLICK_PERSONAL_INFO_BACK");
        ASSERT_EQ(screen(), Screen::ROOM);
    }
}

TEST_F(NavigationTest, TheScoreRankingReplacesTheBarsAndItsBackBringsBackTheRankScreen) {
    enterHall();
    move("EVENT_CLICK_ONLINE_ROOM_RANKMENU");
    move("EVENT_CLICK_ONLINE_ROOM_RANKLIST", intData(0));
    EXPECT_EQ(popupCount(), 0u);  // nothing until the reply has been read
    // The reply takes an unknown number of frames, so the list is awaited and not expected after a
    // single move.
    ASSERT_TRUE(runUntil([] { return screen() == Screen::RANK_LIST; }));
    // On the ranking panel index 1 leaves the list open, while index 0 is the way back.
    move("EVENT_CLICK_ONLINE_RANK_PANEL_BUTTON", intData(1));
    EXPECT_EQ(screen(), Screen::RANK_LIST);
    move("EVENT_CLICK_ONLINE_RANK_PANEL_BUTTON", intData(0));
    EXPECT_EQ(screen(), Screen::RANK);
    EXPECT_EQ(QorOnlineHallLayerController::ntag, 1);
    move("EVENT_CLICK_ONLINE_ROOM_RANKLIST", intData(2));
    EXPECT_EQ(screen(), Screen::ROOM);
}

TEST_F(NavigationTest, ARankingThatNeverComesLeadsBackToTheRankScreen) {
    // The reply arrives with status 200 but its body cannot be parsed, so no list can be built
    // from it. It is scripted before the request goes out.
    m_account.scriptReply("/rank", {200, "not json", false});
    enterHall();
    move("EVENT_CLICK_ONLINE_ROOM_RANKMENU");
    move("EVENT_CLICK_ONLINE_ROOM_RANKLIST", intData(1));
    app().advanceSeconds(3.2);
    // Waiting after the 3.2 seconds keeps the test from depending on the exact frame in which the
    // rank screen returns.
    ASSERT_TRUE(runUntil([] { return screen() == Screen::RANK; }));
}

TEST_F(NavigationTest, ASuccessfulAutomaticLoginRewritesTheBottomBar) {
    m_account.addAccount("alice", {"secret1", 5, "Alice", 1200, 0, ""});
    // The stored name and password must match the account added above, or the double would have no
    // such login to accept.
    QorGlobalDefine::shared()->setUserName("alice");
    QorGlobalDefine::shared()->setUserPwd("secret1");
    enterHall(true);
    // Both conditions are needed: the score shows that the reply was stored, and the missing
    // overlay that the hall has finished with it before the labels are read.
    ASSERT_TRUE(runUntil([] { return me()->nScore == 1200 && !overlayShown(); }));
    const std::vector<std::string> texts = textsBelow(shown<QorOnlineBottomPanel>());
    EXPECT_TRUE(contains(texts, "Alice"));
    EXPECT_TRUE(contains(texts, "1200"));
}

TEST_F(NavigationTest, HelpShowsTheBuildsTagsAndItsConfirmReturnsToThePersonalPanel) {
    enterHall();
    // Start-up has stored the host's channel by now.
    QorNetDataManager* data = QorNetDataManager::getInstance();
    data->setChannelName("chan");
    // The url and key come from the same getters at run time, so the test fixes the order and the
    // underscores, not the values. The match below is by substring, since the label may hold more
    // text.
    const std::string line = "chan_" + data->checkSeverUrl() + "_" + data->checkUmengKey();
    move("EVENT_CLICK_ONLINE_BOTTOMMENU_DETAILS_BUTTON");
    move("EVENT_CLICK_PERSONAL_INFO_HELP");
    ASSERT_EQ(screen(), Screen::HELP);
    const std::vector<std::string> texts = textsBelow(shown<QorOnlineHelpPanel>());
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&line](const std::string& text) {
        return text.find(line) != std::string::npos;
    }));
    move("EVENT_CLICK_ONLINE_HELP_CONFIRM_BUTTON");
    EXPECT_EQ(screen(), Screen::PERSONAL);
    // The detour through the personal panel and the help leaves the remembered bar at the room
    // bar.
    EXPECT_EQ(QorOnlineHallLayerController::ntag, 0);
}

TEST_F(NavigationTest, LeavingFromAPopUpRemovesEveryPanelAndListener) {
    enterHall();
    move("EVENT_CLICK_ONLINE_BOTTOMMENU_USER_BUTTON");
    move("EVENT_CLICK_PLAYERINFO_LOGOUT");
    // Index 0 is the confirming answer of the logout question. The listeners must be gone one
    // frame later, well before the login scene is checked.
    move("EVENT_CLICK_PLAYERINFO_LOGOUT_TIPPANEL_CONFIRM", intData(0));
    EXPECT_EQ(listeners("EVENT_CLICK_PLAYERINFO_BUTTON"), 0u);
    EXPECT_EQ(listeners("EVENT_CLICK_PLAYERINFO_BACK"), 0u);
    app().advanceSeconds(1.6);
    EXPECT_EQ(sceneType(), SCENE_LOGIN);
}

}  // namespace
