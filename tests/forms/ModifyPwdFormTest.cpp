#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "Classes/Controller/QorModifyPwdPanelController.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Data/QorXmlUtil.h"
#include "Classes/View/panel/QorModifyPwdPanel.h"
#include "FormsFixture.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/WidgetFinder.h"

namespace {

const char* const kBack = "EVENT_CLICK_MODIFY_PWD_BACK";
const char* const kConfirm = "EVENT_CLICK_MODIFY_PWD_CONFIRM";

class ModifyPwdFormTest : public FormsFixture {
protected:
    void SetUp() override {
        FormsFixture::SetUp();
        QorGlobalDefine::shared()->setGameSceneType(SCENE_ONLINE_HALL);
        QorGlobalDefine::shared()->setUserPwd("oldpass1");
        m_events = &m_app.recordEvents({kBack, kConfirm});
        m_controller = QorModifyPwdPanelController::create();
        ASSERT_NE(m_controller->getModifyPwdPanel(), nullptr);
    }

    void TearDown() override {
        m_controller->destroy();
        m_controller->release();
    }

    engine::ui::EditBox* box(int index) const {
        return m_controller->getModifyPwdPanel()->getEditBox(index);
    }

    void pressButton(const char* name) {
        press(engine::ui::WidgetFinder::seekWidgetByName(m_controller->getModifyPwdPanel(), name));
    }

    // Fills the three boxes and presses "确定".
    void submit(const std::string& oldPwd, const std::string& newPwd, const std::string& again) {
        box(0)->setText(oldPwd);
        box(1)->setText(newPwd);
        box(2)->setText(again);
        pressButton("btn_1");
    }

    std::string localFile() const {
        std::ifstream in(m_app.writablePath() + "qor.xml");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    engine::testing::EventRecorder* m_events = nullptr;
    QorModifyPwdPanelController* m_controller = nullptr;
};

TEST_F(ModifyPwdFormTest, ShowsThreeEmptyMaskedBoxesOneRowApart) {
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(box(i), nullptr);
        EXPECT_EQ(box(i)->getText(), "");
        EXPECT_TRUE(box(i)->isPassword());
        EXPECT_EQ(box(i)->getMaxLength(), 20);
        EXPECT_EQ(box(i)->getPosition(), engine::Vec2(360, 380 - 88 * i));
    }
    EXPECT_EQ(box(3), nullptr);
}

// The new password, its repetition, and the toast of the first check they fail.
struct RefusalCase {
    std::string newPwd;
    std::string again;
    std::string toast;
};

void PrintTo(const RefusalCase& refusal, std::ostream* out) {
    *out << '"' << refusal.newPwd << "\" / \"" << refusal.again << '"';
}

class PwdRefusalTest : public ModifyPwdFormTest,
                       public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PwdRefusalTest, ShowsTheFirstFailingCheckAndSendsNothing) {
    submit("oldpass1", GetParam().newPwd, GetParam().again);
    EXPECT_EQ(toastTexts(), std::vector<std::string>{GetParam().toast});
    EXPECT_FALSE(overlayShown());
    EXPECT_TRUE(m_server.requests().empty());
    EXPECT_EQ(m_events->records().size(), 0u);
    EXPECT_EQ(box(1)->getFontColor(), engine::Color3B(0, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Checks, PwdRefusalTest,
    ::testing::Values(RefusalCase{"abc123", "abc124", "两次密码不相同"},
                      RefusalCase{"a_b", "a_c", "两次密码不相同"},
                      RefusalCase{"", "", "密码必须在6-16个字符之间"},
                      RefusalCase{"abc12", "abc12", "密码必须在6-16个字符之间"},
                      RefusalCase{"abcdefgh123456789", "abcdefgh123456789",
                                  "密码必须在6-16个字符之间"},
                      RefusalCase{"abc_12", "abc_12", "密码只能包含字母和数字"},
                      RefusalCase{"abc 12", "abc 12", "密码只能包含字母和数字"},
                      RefusalCase{"abcd一", "abcd一", "密码只能包含字母和数字"},
                      RefusalCase{"一二三", "一二三", "密码只能包含字母和数字"}));

// What the boxes hold and the body that goes out.
struct BodyCase {
    std::string oldPwd;
    std::string newPwd;
    std::string body;
};

void PrintTo(const BodyCase& bodyCase, std::ostream* out) {
    *out << bodyCase.body;
}

class PwdBodyTest : public ModifyPwdFormTest, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(PwdBodyTest, PostsBothPasswordsFormEncoded) {
    scriptCode("/user/setpassword", 0, true);
    submit(GetParam().oldPwd, GetParam().newPwd, GetParam().newPwd);
    EXPECT_TRUE(overlayShown());
    ASSERT_TRUE(m_server.waitForRequests(1, std::chrono::seconds(2)));
    const auto request = m_server.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/user/setpassword");
    EXPECT_EQ(request.body, GetParam().body);
    m_server.releaseHeld();
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, PwdBodyTest,
    ::testing::Values(BodyCase{"", "abc123", "newPassword=abc123&oldPassword="},
                      BodyCase{"a&b=", "abcdefgh12345678",
                               "newPassword=abcdefgh12345678&oldPassword=a%26b%3D"},
                      BodyCase{"旧 1", "ABCdef", "newPassword=ABCdef&oldPassword=%E6%97%A7+1"}));

TEST_F(ModifyPwdFormTest, CancelPostsBackWithoutAnyCheckOrRequest) {
    submit("", "a", "b");
    m_events->clear();
    // The refusal's toast stands; the cancel adds nothing.
    pressButton("btn_2");
    EXPECT_EQ(m_events->names(), std::vector<std::string>{kBack});
    EXPECT_EQ(toastTexts().size(), 1u);
    EXPECT_TRUE(m_server.requests().empty());
}

// A reply code and what the form makes of it.
struct ReplyCase {
    int code;
    std::string savedPwd;
    std::string toast;
};

void PrintTo(const ReplyCase& reply, std::ostream* out) {
    *out << "code " << reply.code;
}

class PwdReplyTest : public ModifyPwdFormTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(PwdReplyTest, ShowsTheOutcomeAndConfirmsEveryReply) {
    scriptCode("/user/setpassword", GetParam().code);
    submit("oldpass1", "newpass2", "newpass2");
    ASSERT_TRUE(pumpUntil([&] { return m_events->count(kConfirm) == 1; }));
    EXPECT_EQ(QorGlobalDefine::shared()->getUserPwd(), GetParam().savedPwd);
    ASSERT_FALSE(toastTexts().empty());
    EXPECT_EQ(toastTexts().front(), GetParam().toast);
    EXPECT_FALSE(overlayShown());
}

INSTANTIATE_TEST_SUITE_P(Codes, PwdReplyTest,
                         ::testing::Values(ReplyCase{0, "newpass2", "修改密码成功"},
                                           ReplyCase{1, "oldpass1", "原密码错误！"},
                                           ReplyCase{7, "oldpass1", "修改密码失败！7"},
                                           ReplyCase{-2, "oldpass1", "修改密码失败！-2"}));

TEST_F(ModifyPwdFormTest, AGrantedChangeReachesTheLocalFileSealed) {
    ASSERT_TRUE(QorXmlUtil::getInstance()->createXmlFile());
    scriptCode("/user/setpassword", 0);
    submit("oldpass1", "newpass2", "newpass2");
    ASSERT_TRUE(pumpUntil([&] { return m_events->count(kConfirm) == 1; }));
    const std::string file = localFile();
    EXPECT_NE(file.find("str_UserPwd"), std::string::npos);
    EXPECT_EQ(file.find("newpass2"), std::string::npos);
    EXPECT_FALSE(m_app.logContains("newpass2"));
}

TEST_F(ModifyPwdFormTest, ALateReplySavesThePasswordThatWasSent) {
    scriptCode("/user/setpassword", 0, true);
    submit("oldpass1", "sentpass1", "sentpass1");
    ASSERT_TRUE(m_server.waitForHeld(std::chrono::seconds(2)));
    m_app.advanceSeconds(3.1);
    EXPECT_EQ(toastTexts(), std::vector<std::string>{"请检查网络后重试"});
    EXPECT_FALSE(overlayShown());
    // A second press that fails its checks changes what the form holds, not what was sent.
    submit("oldpass1", "otherpass1", "otherpass2");
    m_server.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return m_events->count(kConfirm) == 1; }));
    EXPECT_EQ(QorGlobalDefine::shared()->getUserPwd(), "sentpass1");
}

TEST_F(ModifyPwdFormTest, AReplyAfterTheFormClosedSavesButConfirmsNothing) {
    scriptCode("/user/setpassword", 0, true);
    submit("oldpass1", "sentpass1", "sentpass1");
    ASSERT_TRUE(m_server.waitForHeld(std::chrono::seconds(2)));
    m_app.advanceSeconds(3.1);
    pressButton("btn_2");
    m_controller->destroy();
    EXPECT_EQ(popupCount(), 0u);
    m_server.releaseHeld();
    ASSERT_TRUE(waitForReferences(m_controller, 1));
    EXPECT_EQ(QorGlobalDefine::shared()->getUserPwd(), "sentpass1");
    EXPECT_EQ(m_events->count(kConfirm), 0u);
}

}  // namespace
