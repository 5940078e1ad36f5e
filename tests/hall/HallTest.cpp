/*
 * Runs the online hall against two local doubles, an account server for logins, password changes
 * and rank lists, and a game server for room entries. The tests post the events that the views
 * would send, or press real buttons, then check the scene, the bars on the pop-up layer, the
 * loading overlay and the texts on the top layer. Client state lives in singletons, which the
 * tests fill before entering the hall. Two clocks matter: fades and time-outs follow the game
 * clock, moved by advanceSeconds(), while the servers' traffic needs real time, which the wait
 * helpers give it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "Classes/Component/Http/QorNetDataManager.h"
#include "Classes/Component/Http/QorSeverInfo.h"
#include "Classes/Component/Http/QorTableInfo.h"
#include "Classes/Component/Http/QorUserInfo.h"
#include "Classes/Component/Socket/RuvMsgController.h"
#include "Classes/Component/Socket/RuvNetMsgId.h"
#include "Classes/Controller/QorOnlineHallLayerController.h"
#include "Classes/View/layer/QorOnlineHallLayer.h"
#include "Classes/View/panel/QorLoginPanel.h"
#include "Classes/View/panel/QorModifyPwdPanel.h"
#include "Classes/View/panel/QorOnlineBottomPanel.h"
#include "Classes/View/panel/QorOnlineMiddleBarPanel.h"
#include "Classes/View/panel/QorOnlineRankMiddlePanel.h"
#include "Classes/View/panel/QorOnlineRoomPanel.h"
#include "HallFixture.h"
#include "engine/platform/KeyStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/WidgetFinder.h"
#include "tests/support/AccountServerDouble.h"
#include "tests/support/GameServerDouble.h"

namespace {

// Upper limit in real milliseconds for one wait on a server double. It does not move the game
// clock, so no fade or time-out advances meanwhile.
const int FRAME_MS = 2000;

class HallTest : public HallFixture {
protected:
    // The account server runs from construction on, before a test can launch the game. The check
    // is non-fatal because GoogleTest's fatal assertions return from the function, which a
    // constructor does not allow.
    explicit HallTest(const engine::Size& window = engine::Size(640, 960)) : HallFixture(window) {
        EXPECT_GT(m_account.startAsAccountServer(), 0);
    }
    // The message controller is a singleton that outlives the test. Its connection is closed
    // first, while the server double still exists, so that it is not carried into the next test.
    ~HallTest() override {
        RuvMsgController::getInstance()->Close();
        m_game.stop();
    }

    // These helpers hand out the client's own objects, so what a test writes through them is what
    // the hall reads.
    static QorNetDataManager* store() { return QorNetDataManager::getInstance(); }
    static QorUserInfo* me() { return store()->getMyUserInfo(); }
    static QorTableInfo* masterRoom() { return store()->getSeverInfo()->pMasterRoom; }

    // Names the game-server double as the server of the rooms, with the player's account.
    void serveRooms() {
        const unsigned short port = m_game.start();
        // A fatal failure leaves only this helper; the calling test goes on after it.
        ASSERT_GT(port, 0);
        // The server double must know the same user id and session key that are given to the
        // client just below.
        m_game.setAccount(17, "S");
        store()->getSeverInfo()->strHost = "127.0.0.1";
        store()->getSeverInfo()->nPort = port;
        me()->nUserId = 17;
        me()->strSessionKey = "S";
        // The two rooms differ in each field, so a test can tell which room's values reached the
        // player's table: 30 and 10 here, 60 and 20 for the master room.
        QorTableInfo* ordinary = store()->getSeverInfo()->pOrdinaryRoom;
        ordinary->strRoomId = "R01";
        ordinary->nEntry = 0;
        ordinary->nActionTime = 30;
        ordinary->nRoundTime = 10;
        masterRoom()->strRoomId = "R02";
        masterRoom()->nEntry = 1500;
        masterRoom()->nActionTime = 60;
        masterRoom()->nRoundTime = 20;
    }

    // Requires one bar and the absence of the other, so a swap that left both on the layer
    // satisfies neither this check nor the next one.
    static bool roomScreen() {
        return shown<QorOnlineRoomPanel>() != nullptr &&
               shown<QorOnlineRankMiddlePanel>() == nullptr;
    }
    static bool rankScreen() {
        return shown<QorOnlineRankMiddlePanel>() != nullptr &&
               shown<QorOnlineRoomPanel>() == nullptr;
    }

    // Waits in real time, with the clock standing, until the client has queued what the game
    // server sent; false when nothing came within ten seconds.
    static bool waitForQueuedReply() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Counts whatever is queued, not one particular message: a message already waiting on
        // entry ends the wait at once. No frames run here, so the reply stays queued until the
        // caller advances the clock.
        while (RuvMsgController::getInstance()->getWaitingMsgCount() == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // Presses a room and runs frames until the game server has the room request, which it
    // leaves unanswered.
    void enterRoomUnanswered() {
        // Must come before the press, or the double could answer the request before the test has
        // its say.
        m_game.setAutoReply(MSG_REQ_INIT_PLAY, false);
        post("EVENT_CLICK_ONLINE_ROOM_ARDER");
        // The count is exact, so this works once per test: after an earlier room request it would
        // already be past 1 and the wait would run out.
        ASSERT_TRUE(runUntil([this] { return m_game.frameCount(MSG_REQ_INIT_PLAY) == 1; }));
    }

    // Asks to leave by `event` and agrees in its dialog, then lets the fade end.
    void leaveBy(const std::string& event) {
        post(event);
        // Dialogs answer with their own event's name plus this suffix. For leaving, 0 agrees and 1
        // declines.
        post(event + "_TIPPANEL_CONFIRM", intData(0));
        app().advanceSeconds(1.6);
    }

    // The password the local file keeps for the automatic login, unsealed; "<none>" when the
    // file keeps none that opens.
    std::string savedPassword() {
        std::ifstream in(app().writablePath() + "qor.xml");
        // The parentheses around the first iterator keep the line from being parsed as a function
        // declaration. If the file can't be opened the string is empty and the search below finds
        // nothing.
        const std::string file((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        const std::string key = "str_UserPwd=\"";
        const size_t start = file.find(key);
        // A missing key passes on as a missing end, so the single test on end below covers both a
        // lacking key and a lacking closing quote.
        const size_t end = start == std::string::npos ? start : file.find('"', start + key.size());
        std::string password;
        // The end is tested first so that substr never sees a position that was not found. The key
        // is 13 characters long: with start 100 and end 120 the sealed value is the 7 characters
        // from 113.
        if (end == std::string::npos ||
            !engine::KeyStore::instance().unprotect(
                file.substr(start + key.size(), end - start - key.size()), &password)) {
            return "<none>";
        }
        return password;
    }

    static engine::Node* widget(const engine::Node* view, const std::string& name) {
        return engine::ui::WidgetFinder::seekWidgetByName(view, name);
    }

    // The value of `key` in a request's form; "<none>" when the form lacks it.
    static std::string field(const qor::testing::AccountServerDouble::Request& request,
                             const std::string& key) {
        // Looked up with find, so a missing key becomes a readable value in the failure message
        // instead of an exception. The result is a copy and does not depend on the request's
        // lifetime.
        const auto found = request.form.find(key);
        return found == request.form.end() ? "<none>" : found->second;
    }

    qor::testing::AccountServerDouble m_account;
    // Idle until serveRooms() starts it; tests that enter no room on the server leave it so.
    GameServerDouble m_game;
};

// The window differs from the default 640 by 960 in size and in proportion, so the background has
// to be scaled differently on each axis.
class HallOnTallWindowTest : public HallTest {
protected:
    HallOnTallWindowTest() : HallTest(engine::Size(720, 1280)) {}
};

TEST_F(HallOnTallWindowTest, BuildsTheBackgroundTheZorderLayersAndTheRoomScreen) {
    enterHall();
    EXPECT_EQ(sceneType(), SCENE_ONLINE_HALL);
    auto* hall = dynamic_cast<QorOnlineHallLayer*>(
        engine::Director::instance().getRunningScene()->getChildren().at(0));
    ASSERT_NE(hall, nullptr);
    engine::Sprite* background = hall->getBackground();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getPosition(), engine::Vec2(360, 640));
    // The picture is stretched to the window on each axis separately: 720 / 640 is 1.125 and 1280
    // / 960 is about 1.333, so swapped axes would fail.
    EXPECT_FLOAT_EQ(background->getScaleX(), 720.0f / 640);
    EXPECT_FLOAT_EQ(background->getScaleY(), 1280.0f / 960);
    EXPECT_EQ(popupLayer()->getParent(), hall);
    EXPECT_TRUE(roomScreen());
    // The value is 0 while the room bar is up and 1 with the rank bar, as the swap test further
    // down shows.
    EXPECT_EQ(QorOnlineHallLayerController::ntag, 0);
}

TEST_F(HallTest, EnteringFromAnotherSceneMakesNoLogin) {
    // Automatic login is switched on to show that the setting alone is not enough; the request
    // from the main menu has to be there too.
    QorGlobalDefine::shared()->setIsAutoLogin(true);
    enterHall(false);
    // A check that nothing arrives, so a passing run spends the full 200 ms here.
    EXPECT_FALSE(m_account.waitForRequests(1, std::chrono::milliseconds(200)));
    EXPECT_FALSE(overlayShown());
}

TEST_F(HallTest, EnteringFromTheMainMenuLogsInOnceAndTheReplyDuringTheFadeClearsTheOverlay) {
    // Of these values, 5 comes back as the user id and 1200 as the score once the login succeeds.
    m_account.addAccount("alice", {"secret1", 5, "Alice", 1200, 0, ""});
    QorGlobalDefine::shared()->setUserName("alice");
    QorGlobalDefine::shared()->setUserPwd("secret1");
    // The steps of enterHall() are written out because that helper runs past the fade, and this
    // test has to look while the fade is still to come.
    launchGame();
    engine::UserDefault::instance().setBoolForKey("IsFromMainMenuLayer", true);
    QorSceneController::getInstance()->gotoSceneByType(SCENE_ONLINE_HALL);
    // The fallback is true, so false can only come from a stored value: entering the hall has used
    // up the request, and a later entry won't log in by it.
    EXPECT_FALSE(engine::UserDefault::instance().getBoolForKey("IsFromMainMenuLayer", true));
    ASSERT_TRUE(m_account.waitForRequests(1, std::chrono::milliseconds(FRAME_MS)));
    EXPECT_EQ(m_account.requests()[0].path, "/user/login");
    EXPECT_EQ(m_account.requests()[0].form.at("accountName"), "alice");
    EXPECT_TRUE(overlayShown());
    // The reply is handled while the fade is still running; its event waits for the fade.
    ASSERT_TRUE(runUntil([] { return !overlayShown() && sceneType() == SCENE_ONLINE_HALL; }));
    app().advanceSeconds(1.6);
    EXPECT_FALSE(overlayShown());
    EXPECT_TRUE(topTexts().empty());
    // Still one request after the fade has ended, so the end of the fade did not trigger a second
    // login.
    EXPECT_EQ(m_account.requests().size(), 1u);
    EXPECT_EQ(me()->nScore, 1200);
}

// The parameter pairs the dialog's answer with the scene it must lead to.
class AutoLoginAnswerTest : public HallTest,
                            public ::testing::WithParamInterface<std::pair<intptr_t, int>> {};

TEST_P(AutoLoginAnswerTest, ARefusedLoginDialogAnswerLeadsToItsScene) {
    enterHall(false);
    // The refusal is posted by hand, with 0 as its data. The hall was entered without a login, so
    // no real reply can mix in.
    post("NET_EVENT_LOGIN", intData(0));
    EXPECT_TRUE(topShows("用户名或密码错误，请重新登录"));
    post("AUTO_LOGIN_ERROR_TIPPANEL_CONFIRM", intData(GetParam().first));
    app().advanceSeconds(1.6);
    EXPECT_EQ(sceneType(), GetParam().second);
}

// Answer 0 leads to the login and 1 to the main menu; 5 is neither, and the hall must stay.
INSTANTIATE_TEST_SUITE_P(Answers, AutoLoginAnswerTest,
                         ::testing::Values(std::make_pair(intptr_t{0}, int{SCENE_LOGIN}),
                                           std::make_pair(intptr_t{1}, int{SCENE_MAIN_MENU}),
                                           std::make_pair(intptr_t{5}, int{SCENE_ONLINE_HALL})));

TEST_F(HallTest, ALoginWithoutResultOffersARetryThatSendsANewLoginUnderANewOverlay) {
    // Replies without a code reach nobody, so only the time-out answers.
    m_account.scriptReply("/user/login", {200, "{}", false});
    // One scripted reply for each of the two logins, the automatic one and the retry.
    m_account.scriptReply("/user/login", {200, "{}", false});
    enterHall(true);
    ASSERT_TRUE(m_account.waitForRequests(1, std::chrono::milliseconds(FRAME_MS)));
    EXPECT_TRUE(overlayShown());
    app().advanceSeconds(1.5);  // 3.1 s since the request
    EXPECT_FALSE(overlayShown());
    EXPECT_TRUE(topShows("登录失败"));
    post("AUTO_LOGIN_FAILED_TIPPANEL_CONFIRM", intData(0));
    ASSERT_TRUE(m_account.waitForRequests(2, std::chrono::milliseconds(FRAME_MS)));
    EXPECT_TRUE(overlayShown());
    // 2.9 s after the retry the overlay must still stand, and 0.2 s later, at 3.1 s, it must be
    // gone. The retry therefore gets a full time-out of its own rather than the remains of the
    // first.
    app().advanceSeconds(2.9);
    EXPECT_TRUE(overlayShown());
    app().advanceSeconds(0.2);
    EXPECT_FALSE(overlayShown());
    post("AUTO_LOGIN_FAILED_TIPPANEL_CONFIRM", intData(1));
    app().advanceSeconds(1.6);
    EXPECT_EQ(sceneType(), SCENE_MAIN_MENU);
}

TEST_F(HallTest, TheMasterRoomRefusesAGuestFirstThenAScoreBelowItsEntry) {
    serveRooms();
    enterHall();
    // The guest with 9999 points shows that guests are refused whatever their score, and the one
    // with -5 that this refusal comes before the score's. 1499 and 1500 sit on both sides of the
    // limit. The accepted case stands last because it leaves a room entry under way.
    const struct {
        bool tourist;
        int score;
        int entry;
        const char* toast;  // null: the room is entered
    } cases[] = {
        {true, 9999, 1500, "游客无法使用高手区"},
        {false, 1499, 1500, "高手区需要1500分以上"},
        {false, -5, 0, "高手区需要0分以上"},
        {true, -5, 0, "游客无法使用高手区"},
        {false, 1500, 1500, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        me()->bIsTourist = c.tourist;
        me()->nScore = c.score;
        // The refusal text quotes the room's entry score, so an entry of 0 must read 高手区需要0分以上.
        masterRoom()->nEntry = c.entry;
        // Emptied on each pass, so that an empty id afterwards shows the refusal copied nothing,
        // and R02 can only come from this press.
        store()->getMyTableInfo()->strRoomId.clear();
        post("EVENT_CLICK_ONLINE_ROOM_MASTER");
        if (c.toast != nullptr) {
            EXPECT_TRUE(topShows(c.toast));
            EXPECT_FALSE(overlayShown());
            EXPECT_TRUE(store()->getMyTableInfo()->strRoomId.empty());
        } else {
            EXPECT_TRUE(overlayShown());
            EXPECT_EQ(store()->getMyTableInfo()->strRoomId, "R02");
            EXPECT_EQ(store()->getMyTableInfo()->nActionTime, 60);
            EXPECT_EQ(store()->getMyTableInfo()->nRoundTime, 20);
            EXPECT_EQ(store()->getMyTableInfo()->nEntry, 1500);
        }
        // Without this pause the toast of one case could still satisfy the check of a later one;
        // the guest's text is expected twice.
        app().advanceSeconds(2.2);  // the toast has gone
    }
}

TEST_F(HallTest, TheOrdinaryRoomIsEnteredOnTheGameServerAndLeadsToTheTable) {
    serveRooms();
    enterHall();
    // Entering copies the room's values into the player's table; the table must keep this same
    // opponent object, which the pointer comparison below verifies.
    QorUserInfo* opponent = store()->getMyTableInfo()->pOppoInfo;
    post("EVENT_CLICK_ONLINE_ROOM_ARDER");
    EXPECT_TRUE(overlayShown());
    EXPECT_EQ(store()->getMyTableInfo()->strRoomId, "R01");
    EXPECT_EQ(store()->getMyTableInfo()->nActionTime, 30);
    EXPECT_EQ(store()->getMyTableInfo()->pOppoInfo, opponent);
    ASSERT_TRUE(runUntil([] { return sceneType() == SCENE_ONLINE_GAME; }));
    EXPECT_TRUE(m_game.waitForFrame(MSG_REQ_INIT_PLAY, FRAME_MS));
    EXPECT_FALSE(overlayShown());
    // The hall's listeners must be gone once the table is up, or a later room event would still
    // reach them.
    EXPECT_EQ(listeners("EVENT_CLICK_ONLINE_ROOM_ARDER"), 0u);
}

TEST_F(HallTest, ARefusedRoomSaysSoAndKeepsTheBars) {
    enterHall();
    // In this event 0 means refused and 1 accepted. It is posted directly, so the test needs no
    // game server.
    post("NET_EVENT_ENTER_ROOM", intData(0));
    EXPECT_TRUE(topShows("进入房间失败，请重试"));
    EXPECT_FALSE(overlayShown());
    EXPECT_TRUE(roomScreen());
    EXPECT_EQ(sceneType(), SCENE_ONLINE_HALL);
}

TEST_F(HallTest, AfterTheRoomTimeOutALateSuccessStillLeadsToTheTable) {
    serveRooms();
    // Keeps the room request unanswered, so the time-out after 3.1 s is what ends the wait.
    m_game.setAutoReply(MSG_REQ_INIT_PLAY, false);
    enterHall();
    post("EVENT_CLICK_ONLINE_ROOM_ARDER");
    app().advanceSeconds(3.1);
    EXPECT_TRUE(topShows("进入房间超时"));
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(sceneType(), SCENE_ONLINE_HALL);
    // The time-out took the overlay away but did not give the entry up, so a late acceptance still
    // changes the scene.
    post("NET_EVENT_ENTER_ROOM", intData(1));
    app().advanceSeconds(1.6);
    EXPECT_EQ(sceneType(), SCENE_ONLINE_GAME);
}

struct LeaveCase {
    const char* name;
    const char* event;
    emGameSceneType scene;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.name;
}

class LeaveWithARoomPendingTest : public HallTest,
                                  public ::testing::WithParamInterface<LeaveCase> {};

// Leaving gives the room entry up: its connection closes, so the server's acceptance, sent
// while the next hall fades in, reaches nobody: no table, no heartbeat.
TEST_P(LeaveWithARoomPendingTest, GivesTheEntryUpAndALaterHallStaysAHall) {
    serveRooms();
    enterHall();
    enterRoomUnanswered();
    leaveBy(GetParam().event);
    // The road must have reached its scene first, since the checks below are about what happens
    // after the hall was left.
    ASSERT_EQ(sceneType(), GetParam().scene);
    EXPECT_TRUE(m_game.waitForClientClose(FRAME_MS));

    QorSceneController::getInstance()->gotoSceneByType(SCENE_ONLINE_HALL);
    // Expected to be skipped, as the close has been waited for above. If a connection did survive,
    // the acceptance is sent so that the checks below would notice its effects.
    if (m_game.hasClient()) {
        // A connection that was kept gets the acceptance: let it arrive.
        ASSERT_TRUE(m_game.sendFrame(MSG_RES_INIT_PLAY, 0));
        EXPECT_TRUE(waitForQueuedReply());
    }
    app().advanceSeconds(1.6);
    app().advanceSeconds(6.0);  // longer than the heartbeat's interval
    EXPECT_EQ(sceneType(), SCENE_ONLINE_HALL);
    EXPECT_EQ(m_game.frameCount(MSG_HEARTBEAT), 0u);
    // Counts the connections made so far: entering the second hall must not open a new one by
    // itself.
    EXPECT_EQ(m_game.connectionCount(), 1);
}

// The last argument names each test after its case; GoogleTest allows only letters, digits and
// underscores there, so the case names have no spaces.
INSTANTIATE_TEST_SUITE_P(
    Roads, LeaveWithARoomPendingTest,
    ::testing::Values(LeaveCase{"ToTheMainMenu", "EVENT_CLICK_ONLINE_BOTTOMMENU_EXIT_BUTTON",
                                SCENE_MAIN_MENU},
                      LeaveCase{"ByLoggingOut", "EVENT_CLICK_PLAYERINFO_LOGOUT", SCENE_LOGIN}),
    [](const auto& info) { return std::string(info.param.name); });

// The room entry timed out and the rank list now waits under the overlay: the entry's late
// refusal must leave the list's overlay and its time-out, the hall's way back, alone.
TEST_F(HallTest, ALateRoomRefusalLeavesTheRankListsOverlayAndItsWayBack) {
    serveRooms();
    // Without a code the rank reply reaches nobody: only its time-out answers.
    m_account.scriptReply("/rank", {200, "{}", false});
    enterHall();
    enterRoomUnanswered();
    app().advanceSeconds(3.1);
    // The room's overlay has to be gone here; otherwise the overlay checked later could be the
    // room's and not the rank list's.
    ASSERT_FALSE(overlayShown());
    post("EVENT_CLICK_ONLINE_ROOM_RANKMENU");
    post("EVENT_CLICK_ONLINE_ROOM_RANKLIST", intData(0));
    ASSERT_TRUE(m_account.waitForRequests(1, std::chrono::milliseconds(FRAME_MS)));
    // While the list loads, both bars are off the pop-up layer, so the list's time-out is what has
    // to bring them back.
    EXPECT_EQ(popupCount(), 0u);

    // In the frame 1 refuses and 0 accepts, the reverse of the NET_EVENT_ENTER_ROOM data.
    ASSERT_TRUE(m_game.sendFrame(MSG_RES_INIT_PLAY, 1));
    ASSERT_TRUE(waitForQueuedReply());
    // These frames handle the queued refusal. They are kept short so that the rank list's own
    // time-out is still far off.
    app().advanceSeconds(0.2);
    EXPECT_TRUE(topShows("进入房间失败，请重试"));
    EXPECT_TRUE(overlayShown());

    // Together with the 0.2 s above this makes 3.2 s since the list was asked for, past its
    // time-out.
    app().advanceSeconds(3.0);
    EXPECT_TRUE(topShows("请检查网络后重试"));
    EXPECT_FALSE(overlayShown());
    EXPECT_TRUE(rankScreen());
    EXPECT_NE(shown<QorOnlineBottomPanel>(), nullptr);
}

// The password form timed out, was closed, and the hall was left; the server's late yes must
// still reach the local file, which the next run's automatic login reads.
TEST_F(HallTest, APasswordChangeGrantedAfterTheHallWasLeftIsSavedToTheLocalFile) {
    m_account.addAccount("alice", {"oldpass1", 5, "Alice", 1200, 0, ""});
    QorGlobalDefine::shared()->setUserName("alice");
    QorGlobalDefine::shared()->setUserPwd("oldpass1");
    QorGlobalDefine::shared()->setIsAutoLogin(true);
    enterHall(true);
    // Waits for the login to be applied and not just for the overlay to go, since a time-out would
    // remove the overlay too.
    ASSERT_TRUE(runUntil([] { return !overlayShown() && me()->nUserId == 5; }));
    // Shows that the file starts with the old password, so the new one found at the end must have
    // been written by the late reply.
    ASSERT_EQ(savedPassword(), "oldpass1");

    // The last value makes the double hold this reply back until releaseHeld(), which lets the
    // form time out and the hall be left first.
    m_account.scriptReply("/user/setpassword", {200, "{\"code\":0}", true});
    post("EVENT_CLICK_ONLINE_BOTTOMMENU_USER_BUTTON");
    post("EVENT_CLICK_PLAYERINFO_MODIFY_PWD");
    QorModifyPwdPanel* form = shown<QorModifyPwdPanel>();
    ASSERT_NE(form, nullptr);
    // Box 0 takes the old password, boxes 1 and 2 the new one twice.
    form->getEditBox(0)->setText("oldpass1");
    form->getEditBox(1)->setText("newpass2");
    form->getEditBox(2)->setText("newpass2");
    press(widget(form, "btn_1"));
    ASSERT_TRUE(m_account.waitForHeld(std::chrono::milliseconds(FRAME_MS)));
    // Lets the form's time-out pass while the server still holds its reply; btn_2 then closes the
    // form.
    app().advanceSeconds(3.1);
    press(widget(form, "btn_2"));
    ASSERT_EQ(shown<QorModifyPwdPanel>(), nullptr);
    leaveBy("EVENT_CLICK_ONLINE_BOTTOMMENU_EXIT_BUTTON");
    ASSERT_EQ(sceneType(), SCENE_MAIN_MENU);

    // The server takes the new password and says so.
    m_account.addAccount("alice", {"newpass2", 5, "Alice", 1200, 0, ""});
    m_account.releaseHeld();
    // Frames have to run for the reply to be handled. The setting in memory is awaited first, then
    // the file is read.
    ASSERT_TRUE(runUntil([] { return QorGlobalDefine::shared()->getUserPwd() == "newpass2"; }));
    EXPECT_EQ(savedPassword(), "newpass2");
    // The new password must not turn up in the log as plain text.
    EXPECT_FALSE(app().logContains("newpass2"));
}

// A guest who switched automatic login on gets in as the same guest at the next "online" press
// of the main menu, even after the key-value store was read afresh as after a restart, and
// though an account saved by an earlier login is still in the settings.
TEST_F(HallTest, AGuestsAutomaticLoginLogsInAsThatGuestAgain) {
    // The account is valid on the server, so a login that wrongly used the saved name would
    // succeed and show up only in the compared request fields.
    m_account.addAccount("alice", {"secret1", 5, "Alice", 1200, 0, ""});
    QorGlobalDefine::shared()->setUserName("alice");
    QorGlobalDefine::shared()->setUserPwd("secret1");
    launchGame();
    QorSceneController::getInstance()->gotoSceneByType(SCENE_LOGIN);
    app().advanceSeconds(1.6);
    QorLoginPanel* form = shown<QorLoginPanel>();
    ASSERT_NE(form, nullptr);
    press(widget(form, "btn_5"));  // automatic login on
    press(widget(form, "btn_3"));  // 游客
    ASSERT_TRUE(runUntil([] { return sceneType() == SCENE_ONLINE_HALL; }));
    app().advanceSeconds(1.6);
    leaveBy("EVENT_CLICK_ONLINE_BOTTOMMENU_EXIT_BUTTON");
    ASSERT_EQ(sceneType(), SCENE_MAIN_MENU);
    engine::UserDefault::destroyInstance();

    post("EVENT_MAIN_MENU_ONLINE");
    // Request 0 is the guest's login from the form and request 1 the automatic one after the store
    // was dropped.
    ASSERT_TRUE(m_account.waitForRequests(2, std::chrono::milliseconds(FRAME_MS)));
    ASSERT_TRUE(runUntil([] { return !overlayShown() && sceneType() == SCENE_ONLINE_HALL; }));
    app().advanceSeconds(1.6);
    const auto requests = m_account.requests();
    EXPECT_EQ(field(requests[1], "tourist"), "1");
    // Name and password must be those of the first login: a newly made guest would also send the
    // tourist mark but would be someone else.
    EXPECT_EQ(field(requests[1], "accountName"), field(requests[0], "accountName"));
    EXPECT_EQ(field(requests[1], "password"), field(requests[0], "password"));
    EXPECT_FALSE(topShows("用户名或密码错误，请重新登录"));
    EXPECT_TRUE(me()->bIsTourist);
    EXPECT_EQ(sceneType(), SCENE_ONLINE_HALL);
}

// What an earlier build left behind for a guest: automatic login on and no account saved. The
// automatic login is the guest's; refused, it does not speak of a wrong password.
TEST_F(HallTest, AnAutomaticLoginWithoutASavedAccountIsTheGuestsAndNoPasswordIsBlamed) {
    QorGlobalDefine::shared()->setIsAutoLogin(true);
    // Code 1 is a refusal that reaches the client at once, unlike the replies without a code,
    // which end in a time-out.
    m_account.scriptReply("/user/login", {200, "{\"code\":1}", false});
    enterHall(true);
    ASSERT_TRUE(m_account.waitForRequests(1, std::chrono::milliseconds(FRAME_MS)));
    EXPECT_EQ(field(m_account.requests()[0], "tourist"), "1");
    ASSERT_TRUE(runUntil([] { return !overlayShown(); }));
    // Both texts are checked because a refused login has two wordings, one for guests and one for
    // accounts.
    EXPECT_TRUE(topShows("游客登录失败，请重新登录"));
    EXPECT_FALSE(topShows("用户名或密码错误，请重新登录"));
    post("AUTO_LOGIN_ERROR_TIPPANEL_CONFIRM", intData(0));
    app().advanceSeconds(1.6);
    EXPECT_EQ(sceneType(), SCENE_LOGIN);
}

TEST_F(HallTest, ExitAndLogoutAskAndOnlyTheFirstAnswerLeaves) {
    const struct {
        const char* event;
        const char* text;
        emGameSceneType scene;
    } cases[] = {
        {"EVENT_CLICK_ONLINE_BOTTOMMENU_EXIT_BUTTON", "确定退出联网吗？", SCENE_MAIN_MENU},
        {"EVENT_CLICK_PLAYERINFO_LOGOUT", "确定注销当前用户吗？", SCENE_LOGIN},
    };
    enterHall();
    // Declining has to leave the hall as it was, since the second case runs in the same hall as
    // the first.
    for (const auto& c : cases) {
        post(c.event);
        EXPECT_TRUE(topShows(c.text));
        post(std::string(c.event) + "_TIPPANEL_CONFIRM", intData(1));
        EXPECT_EQ(sceneType(), SCENE_ONLINE_HALL);
        EXPECT_TRUE(roomScreen());
    }
    QorGlobalDefine::shared()->setUserName("kept");
    // Agreeing to log out leaves the hall, so it comes after the loop. The saved user name must
    // survive it.
    post(cases[1].event);
    post(std::string(cases[1].event) + "_TIPPANEL_CONFIRM", intData(0));
    app().advanceSeconds(1.6);
    EXPECT_EQ(sceneType(), SCENE_LOGIN);
    EXPECT_EQ(QorGlobalDefine::shared()->getUserName(), "kept");
}

TEST_F(HallTest, ExitConfirmedReturnsToTheMainMenu) {
    enterHall();
    post("EVENT_CLICK_ONLINE_BOTTOMMENU_EXIT_BUTTON");
    post("EVENT_CLICK_ONLINE_BOTTOMMENU_EXIT_BUTTON_TIPPANEL_CONFIRM", intData(0));
    app().advanceSeconds(1.6);
    EXPECT_EQ(sceneType(), SCENE_MAIN_MENU);
    // Shows that the hall has dropped its exit listener, so the event can't open the dialog from
    // another scene.
    EXPECT_EQ(listeners("EVENT_CLICK_ONLINE_BOTTOMMENU_EXIT_BUTTON"), 0u);
}

TEST_F(HallTest, TheRankChoiceSwapsTheBarsAndBackRestoresTheRoomBar) {
    enterHall();
    // Button 2 of the room bar opens the rank bar; on the rank bar, button 2 leads back.
    press(shown<QorOnlineRoomPanel>()->getButton(2));
    EXPECT_TRUE(rankScreen());
    EXPECT_EQ(QorOnlineHallLayerController::ntag, 1);
    // 7 matches no rank list, so the bar must stay; a real choice such as 0 would take both bars
    // away while the list loads.
    post("EVENT_CLICK_ONLINE_ROOM_RANKLIST", intData(7));
    EXPECT_TRUE(rankScreen());
    press(shown<QorOnlineRankMiddlePanel>()->getButton(2));
    EXPECT_TRUE(roomScreen());
    EXPECT_EQ(QorOnlineHallLayerController::ntag, 0);
    app().advanceFrames(1);  // the spent bar controllers are freed
}

TEST_F(HallTest, TheRankListsBackButtonBringsBackTheRankBarOnce) {
    enterHall();
    post("EVENT_CLICK_ONLINE_ROOM_RANKMENU");
    // Only 0 is the way back in this test: 1 must leave the bars as they are.
    post("EVENT_CLICK_ONLINE_RANK_PANEL_BUTTON", intData(1));
    EXPECT_TRUE(rankScreen());
    post("EVENT_CLICK_ONLINE_RANK_PANEL_BUTTON", intData(0));
    EXPECT_TRUE(rankScreen());
    EXPECT_EQ(popupCount(), 2u);  // the rank bar and the bottom bar
}

}  // namespace
