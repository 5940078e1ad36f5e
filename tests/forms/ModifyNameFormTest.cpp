#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Classes/Component/Http/QorNetDataManager.h"
#include "Classes/Controller/QorModifyNamePanelController.h"
#include "Classes/View/panel/QorModifyNamePanel.h"
#include "FormsFixture.h"
#include "engine/event/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/WidgetFinder.h"

namespace {

const char* const kBack = "EVENT_CLICK_MODIFY_NAME_BACK";
const char* const kConfirm = "EVENT_CLICK_MODIFY_NAME_CONFIRM";
const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kBlack(0, 0, 0);

class ModifyNameFormTest : public FormsFixture {
protected:
    void SetUp() override {
        FormsFixture::SetUp();
        QorNetDataManager::getInstance()->getMyUserInfo()->strNick = "player1";
        m_events = &m_app.recordEvents({kBack, kConfirm});
        m_controller = QorModifyNamePanelController::create();
        ASSERT_NE(m_controller->getModifyNamePanel(), nullptr);
    }

    void TearDown() override {
        m_controller->destroy();
        m_controller->release();
    }

    engine::ui::EditBox* box() const {
        return m_controller->getModifyNamePanel()->getNewUserNameBox();
    }

    void pressButton(const char* name) {
        press(engine::ui::WidgetFinder::seekWidgetByName(m_controller->getModifyNamePanel(), name));
    }

    // Types `name` and presses "确定".
    void submit(const std::string& name) {
        box()->setText(name);
        pressButton("btn_1");
    }

    // Sends `sent` and lets its time-out pass with the reply held at the server.
    void sendHeldPastTimeOut(const std::string& sent) {
        scriptCode("/user/setnick", 0, true);
        submit(sent);
        ASSERT_TRUE(m_server.waitForHeld(std::chrono::seconds(2)));
        m_app.advanceSeconds(3.1);
        EXPECT_FALSE(overlayShown());
        EXPECT_EQ(toastTexts(), std::vector<std::string>{"请检查网络后重试"});
    }

    engine::testing::EventRecorder* m_events = nullptr;
    QorModifyNamePanelController* m_controller = nullptr;
};

TEST_F(ModifyNameFormTest, ShowsAnEmptyBlackBoxOnThePopupLayer) {
    EXPECT_EQ(popupCount(), 1u);
    EXPECT_EQ(box()->getText(), "");
    EXPECT_EQ(box()->getFontColor(), kBlack);
    EXPECT_EQ(box()->getMaxLength(), 30);
    EXPECT_EQ(box()->getInputFlag(), engine::ui::EditBox::InputFlag::SENSITIVE);
    EXPECT_EQ(box()->getInputMode(), engine::ui::EditBox::InputMode::EMAIL_ADDRESS);
    auto* confirm = dynamic_cast<engine::ui::Button*>(
        engine::ui::WidgetFinder::seekWidgetByName(m_controller->getModifyNamePanel(), "btn_1"));
    auto* cancel = dynamic_cast<engine::ui::Button*>(
        engine::ui::WidgetFinder::seekWidgetByName(m_controller->getModifyNamePanel(), "btn_2"));
    ASSERT_NE(confirm, nullptr);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(confirm->getTitleText(), "确定");
    EXPECT_EQ(cancel->getTitleText(), "取消");
}

// A typed nickname and the toast of the first check it fails.
struct RefusalCase {
    std::string name;
    std::string toast;
};

void PrintTo(const RefusalCase& refusal, std::ostream* out) {
    *out << '"' << refusal.name << '"';
}

class NameRefusalTest : public ModifyNameFormTest,
                        public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(NameRefusalTest, ShowsTheFirstFailingCheckInRedAndSendsNothing) {
    submit(GetParam().name);
    EXPECT_EQ(toastTexts(), std::vector<std::string>{GetParam().toast});
    EXPECT_EQ(box()->getFontColor(), kRed);
    EXPECT_FALSE(overlayShown());
    EXPECT_TRUE(m_server.requests().empty());
    EXPECT_EQ(m_events->records().size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Checks, NameRefusalTest,
                         ::testing::Values(RefusalCase{"", "昵称必须在6～12个字符之间"},
                                           RefusalCase{"一二", "昵称必须在6～12个字符之间"},
                                           RefusalCase{"abcde", "昵称必须在6～12个字符之间"},
                                           RefusalCase{"abcdefghijklm",
                                                       "昵称必须在6～12个字符之间"},
                                           RefusalCase{"player1", "修改昵称失败，与当前昵称相同"},
                                           RefusalCase{"play er1", "昵称非法，请更换昵称！"},
                                           RefusalCase{"player1!", "昵称非法，请更换昵称！"},
                                           RefusalCase{"阿宾abcd", "昵称非法，请更换昵称！"}));

class NameAcceptedTest : public ModifyNameFormTest,
                         public ::testing::WithParamInterface<std::string> {};

TEST_P(NameAcceptedTest, SendsTheEncodedNicknameUnderTheOverlay) {
    scriptCode("/user/setnick", 0, true);
    submit(GetParam());
    EXPECT_TRUE(overlayShown());
    EXPECT_TRUE(toastTexts().empty());
    ASSERT_TRUE(m_server.waitForRequests(1, std::chrono::seconds(2)));
    const auto request = m_server.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/user/setnick");
    EXPECT_EQ(request.keys, std::vector<std::string>{"newName"});
    EXPECT_EQ(request.form.at("newName"), GetParam());
    m_server.releaseHeld();
}

INSTANTIATE_TEST_SUITE_P(Widths, NameAcceptedTest,
                         ::testing::Values("甲乙丙", "abcdefghijkl", "player12"));

TEST_F(ModifyNameFormTest, ChineseIsPercentEncodedFromItsUtf8Bytes) {
    scriptCode("/user/setnick", 0, true);
    submit("棋手三号");
    ASSERT_TRUE(m_server.waitForRequests(1, std::chrono::seconds(2)));
    EXPECT_EQ(m_server.requests().at(0).body, "newName=%E6%A3%8B%E6%89%8B%E4%B8%89%E5%8F%B7");
    m_server.releaseHeld();
}

TEST_F(ModifyNameFormTest, TheTextStaysRedUntilAPressPassesEveryCheck) {
    submit("abc");
    ASSERT_EQ(box()->getFontColor(), kRed);
    box()->setText("abcdefg");
    EXPECT_EQ(box()->getFontColor(), kRed);
    scriptCode("/user/setnick", 0, true);
    pressButton("btn_1");
    EXPECT_EQ(box()->getFontColor(), kBlack);
    ASSERT_TRUE(m_server.waitForRequests(1, std::chrono::seconds(2)));
    m_server.releaseHeld();
}

TEST_F(ModifyNameFormTest, CancelPostsBackWithoutAnyCheckOrRequest) {
    box()->setText("a");
    pressButton("btn_2");
    EXPECT_EQ(m_events->names(), std::vector<std::string>{kBack});
    EXPECT_EQ(m_events->lastUserData(kBack), nullptr);
    EXPECT_TRUE(toastTexts().empty());
    EXPECT_EQ(box()->getFontColor(), kBlack);
    EXPECT_TRUE(m_server.requests().empty());
}

TEST_F(ModifyNameFormTest, AReleaseOffTheButtonPostsNothing) {
    auto* confirm =
        engine::ui::WidgetFinder::seekWidgetByName(m_controller->getModifyNamePanel(), "btn_2");
    m_app.touchBegan(engine::testing::HeadlessApp::worldCentre(confirm));
    m_app.touchEnded(engine::Vec2(5, 5));
    EXPECT_EQ(m_events->records().size(), 0u);
}

// A reply code and what the form makes of it.
struct ReplyCase {
    int code;
    std::string nick;   // the own nickname afterwards
    std::string toast;  // the form's own toast, the first one shown
};

void PrintTo(const ReplyCase& reply, std::ostream* out) {
    *out << "code " << reply.code;
}

class NameReplyTest : public ModifyNameFormTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(NameReplyTest, ShowsTheOutcomeAndConfirmsEveryReply) {
    scriptCode("/user/setnick", GetParam().code);
    submit("newnick");
    ASSERT_TRUE(pumpUntil([&] { return m_events->count(kConfirm) == 1; }));
    EXPECT_EQ(QorNetDataManager::getInstance()->getMyUserInfo()->strNick, GetParam().nick);
    ASSERT_FALSE(toastTexts().empty());
    EXPECT_EQ(toastTexts().front(), GetParam().toast);
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(m_events->lastUserData(kConfirm), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Codes, NameReplyTest,
                         ::testing::Values(ReplyCase{0, "newnick", "修改昵称成功"},
                                           ReplyCase{1, "player1", "修改昵称失败！1"},
                                           ReplyCase{-3, "player1", "修改昵称失败！-3"},
                                           ReplyCase{29, "player1", "修改昵称失败！29"}));

TEST_F(ModifyNameFormTest, ALateReplyStoresTheNicknameThatWasSent) {
    sendHeldPastTimeOut("sentnick");
    // A second press that fails its checks changes what the form holds, not what was sent.
    submit("x");
    m_server.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return m_events->count(kConfirm) == 1; }));
    EXPECT_EQ(QorNetDataManager::getInstance()->getMyUserInfo()->strNick, "sentnick");
}

TEST_F(ModifyNameFormTest, AReplyAfterTheFormClosedStoresTheNameButConfirmsNothing) {
    sendHeldPastTimeOut("sentnick");
    pressButton("btn_2");
    ASSERT_EQ(m_events->count(kBack), 1u);
    m_controller->destroy();
    EXPECT_EQ(popupCount(), 0u);
    m_server.releaseHeld();
    ASSERT_TRUE(waitForReferences(m_controller, 1));
    EXPECT_EQ(QorNetDataManager::getInstance()->getMyUserInfo()->strNick, "sentnick");
    EXPECT_EQ(m_events->count(kConfirm), 0u);
    EXPECT_EQ(toastTexts().back(), "修改昵称成功");
}

TEST_F(ModifyNameFormTest, AfterDestroyNoPressReachesTheController) {
    m_controller->destroy();
    engine::Director::instance().getEventDispatcher().dispatchCustomEvent(
        "EVENT_CLICK_MODIFY_NAME_BUTTON", reinterpret_cast<void*>(1));
    EXPECT_EQ(m_events->count(kBack), 0u);
}

}  // namespace
