#include <ostream>
#include <string>
#include <vector>

#include "Classes/Data/QorXmlUtil.h"
#include "engine/testing/EventRecorder.h"
#include "tests/login/LoginFixture.h"

namespace {

const char* const kNameBad = "用户名不合法";
const char* const kRefused = "用户名或者密码错误";
const char* const kNoNetwork = "请检查网络后重试";

class LoginFormTest : public LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        enterLogin();
        m_form = loginForm();
        ASSERT_NE(m_form, nullptr);
    }
    void fill(const std::string& name, const std::string& password) {
        type(m_form, 0, name);
        type(m_form, 1, password);
    }
    static bool storedAutoLoginInFile() {
        bool value = false;
        QorXmlUtil::getInstance()->readLocalData("CMD_OL", "b_AutoLogin", value);
        return value;
    }

    QorLoginPanel* m_form = nullptr;
};

TEST_F(LoginFormTest, ShowsTheTitlesAndTheSavedAccount) {
    const char* titles[] = {"登录", "注册", "游客", "返回", ""};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(button(m_form, i + 1)->getTitleText(), titles[i]);
        EXPECT_EQ(button(m_form, i + 1)->getTag(), i);
        EXPECT_EQ(button(m_form, i + 1)->getTitleFontSize(), 42);
    }
    std::vector<engine::ui::EditBox*> boxes = fields(m_form);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(boxes[1]->isPassword());
    EXPECT_EQ(boxes[0]->getMaxLength(), 30);
    EXPECT_EQ(boxes[1]->getMaxLength(), 20);
    EXPECT_FLOAT_EQ(boxes[0]->getPosition().y, 350);
    EXPECT_FLOAT_EQ(boxes[1]->getPosition().y, 255);
    EXPECT_EQ(redFields(m_form), (std::vector<bool>{false, false}));
    EXPECT_TRUE(button(m_form, 5)->isBright());  // automatic login off
}

struct CheckCase {
    const char* name;
    const char* password;
    const char* toast;  // null: the login is sent
    std::vector<bool> red;
};

void PrintTo(const CheckCase& c, std::ostream* out) {
    *out << '"' << c.name << "\" / \"" << c.password << '"';
}

class LoginCheckTest : public LoginFormTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(LoginCheckTest, ChecksWidthsThenTheName) {
    fill(GetParam().name, GetParam().password);
    press(m_form, 1);
    EXPECT_EQ(redFields(m_form), GetParam().red);
    if (GetParam().toast != nullptr) {
        expectTurnedAway(GetParam().toast);
        return;
    }
    EXPECT_TRUE(overlayShown());
    ASSERT_TRUE(m_server.waitForRequests(1, std::chrono::seconds(2)));
    const qor::testing::AccountServerDouble::Request request = m_server.requests()[0];
    EXPECT_EQ(request.path, "/user/login");
    EXPECT_EQ(request.form.at("accountName"), GetParam().name);
    EXPECT_EQ(request.form.at("password"), GetParam().password);
    EXPECT_EQ(request.form.count("tourist"), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, LoginCheckTest,
    ::testing::Values(CheckCase{"abc", "123456", kNameWidth, {true, false}},
                      CheckCase{"abcdefghijklmnopq", "123456", kNameWidth, {true, false}},
                      CheckCase{"abc", "12", kNameWidth, {true, false}},
                      CheckCase{"abcd", "123456", nullptr, {false, false}},
                      CheckCase{"abcdefghijklmnop", "123456", nullptr, {false, false}},
                      CheckCase{"中文", "123456", nullptr, {false, false}},
                      CheckCase{"abcd", "12345", kPasswordWidth, {false, true}},
                      CheckCase{"abcd", "12345678901234567", kPasswordWidth, {false, true}},
                      CheckCase{"abcd", "1234567890123456", nullptr, {false, false}},
                      CheckCase{"abcd", "密码好", nullptr, {false, false}},
                      CheckCase{"abcd", "a&b=c%", nullptr, {false, false}},
                      CheckCase{"ab cd", "123456", kNameBad, {true, false}},
                      CheckCase{"ab,cd", "123456", kNameBad, {true, false}},
                      CheckCase{"阿宾", "123456", kNameBad, {true, false}}));

// A refusal turns both fields red; the next press turns black only what the checks read.
TEST_F(LoginFormTest, ARefusalColoursBothFieldsUntilTheChecksReadThem) {
    fill("player1", "wrong99");
    press(m_form, 1);
    ASSERT_TRUE(awaitReply(1));
    EXPECT_EQ(redFields(m_form), (std::vector<bool>{true, true}));
    EXPECT_EQ(lastToast(), kRefused);
    EXPECT_EQ(sceneType(), SCENE_LOGIN);

    type(m_form, 0, "abc");
    press(m_form, 1);
    EXPECT_EQ(redFields(m_form), (std::vector<bool>{true, true}));
    EXPECT_EQ(lastToast(), kNameWidth);

    fill("player1", "secret1");
    press(m_form, 1);
    EXPECT_EQ(redFields(m_form), (std::vector<bool>{false, false}));
    ASSERT_TRUE(awaitReply(2));
    EXPECT_EQ(sceneType(), SCENE_ONLINE_HALL);
}

TEST_F(LoginFormTest, AGoodLoginGoesToTheHall) {
    engine::testing::EventRecorder& events =
        m_app.recordEvents({"EVENT_CLICK_ONLINE_LOGIN_SUCCESS"});
    fill("player1", "secret1");
    press(m_form, 1);
    ASSERT_TRUE(awaitReply(1));
    EXPECT_EQ(events.names().size(), 1u);
    EXPECT_EQ(events.records()[0].userData, nullptr);
    EXPECT_EQ(sceneType(), SCENE_ONLINE_HALL);
    EXPECT_EQ(listeners("EVENT_CLICK_ONLINE_LOGIN_BUTTON"), 0u);
}

TEST_F(LoginFormTest, TheGuestLogsInWithEmptyFieldsUnchecked) {
    fill("", "");
    press(m_form, 3);
    EXPECT_TRUE(overlayShown());
    ASSERT_TRUE(m_server.waitForRequests(1, std::chrono::seconds(2)));
    const qor::testing::AccountServerDouble::Request request = m_server.requests()[0];
    EXPECT_EQ(request.path, "/user/login");
    EXPECT_EQ(request.form.at("tourist"), "1");
    EXPECT_EQ(redFields(m_form), (std::vector<bool>{false, false}));
    EXPECT_TRUE(toasts().empty());
}

// The toggle's choice reaches the store only with a login, and the file only with a success.
TEST_F(LoginFormTest, TheToggleIsStoredOnlyWhenALoginIsSent) {
    press(m_form, 5);
    EXPECT_FALSE(button(m_form, 5)->isBright());
    press(m_form, 5);
    EXPECT_TRUE(button(m_form, 5)->isBright());
    press(m_form, 5);
    EXPECT_FALSE(button(m_form, 5)->isBright());
    EXPECT_FALSE(QorGlobalDefine::shared()->getIsAutoLogin());

    press(m_form, 2);  // register and back: a new form from the store
    press(registerForm(), 2);
    m_form = loginForm();
    EXPECT_TRUE(button(m_form, 5)->isBright());
    EXPECT_FALSE(QorGlobalDefine::shared()->getIsAutoLogin());

    press(m_form, 5);
    fill("player1", "wrong99");
    press(m_form, 1);
    ASSERT_TRUE(awaitReply(1));
    EXPECT_EQ(lastToast(), kRefused);
    EXPECT_TRUE(QorGlobalDefine::shared()->getIsAutoLogin());
    EXPECT_FALSE(storedAutoLoginInFile());
}

TEST_F(LoginFormTest, ButtonIndicesOutsideTheFormDoNothing) {
    engine::testing::EventRecorder& events = m_app.recordEvents(
        {"EVENT_CLICK_ONLINE_LOGIN_REGISTER", "EVENT_CLICK_ONLINE_LOGIN_CANCEL"});
    for (intptr_t data : {5, 6, -1}) {
        post("EVENT_CLICK_ONLINE_LOGIN_BUTTON", data);
    }
    EXPECT_TRUE(events.records().empty());
    EXPECT_FALSE(overlayShown());
    EXPECT_TRUE(toasts().empty());
    EXPECT_EQ(loginForm(), m_form);
}

TEST_F(LoginFormTest, APressSlidOffAButtonOnlyClicks) {
    engine::testing::EventRecorder& events =
        m_app.recordEvents({"EVENT_CLICK_ONLINE_LOGIN_BUTTON"});
    const size_t sounds = engine::AudioEngine::instance().getRecord().size();
    m_app.touchBegan(engine::testing::HeadlessApp::worldCentre(button(m_form, 4)));
    EXPECT_EQ(engine::AudioEngine::instance().getRecord().size(), sounds + 1);
    m_app.touchMoved(engine::Vec2(1, 1));
    m_app.touchEnded(engine::Vec2(1, 1));
    EXPECT_TRUE(events.records().empty());
    EXPECT_EQ(sceneType(), SCENE_LOGIN);
}

struct LateCase {
    const char* name;
    const char* body;
    emGameSceneType scene;
    std::vector<bool> red;
};

void PrintTo(const LateCase& c, std::ostream* os) {
    *os << c.name;
}

class LoginLateReplyTest : public LoginFormTest, public ::testing::WithParamInterface<LateCase> {};

// No answer within 3 s: the notice, the overlay goes; the answer that comes later still counts.
TEST_P(LoginLateReplyTest, IsStillHandledAfterTheTimeOut) {
    m_server.scriptReply("/user/login", {200, GetParam().body, true});
    fill("player1", "secret1");
    press(m_form, 1);
    ASSERT_TRUE(m_server.waitForHeld(std::chrono::seconds(2)));
    m_app.advanceSeconds(3.1);
    EXPECT_EQ(lastToast(), kNoNetwork);
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(sceneType(), SCENE_LOGIN);

    m_server.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] {
        return sceneType() != SCENE_LOGIN || redFields(m_form) != std::vector<bool>{false, false};
    }));
    EXPECT_EQ(sceneType(), GetParam().scene);
    if (GetParam().scene == SCENE_LOGIN) {
        EXPECT_EQ(redFields(m_form), GetParam().red);
        EXPECT_EQ(lastToast(), kRefused);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Replies, LoginLateReplyTest,
    ::testing::Values(LateCase{"Success", "{\"code\":0}", SCENE_ONLINE_HALL, {}},
                      LateCase{"Refusal", "{\"code\":999}", SCENE_LOGIN, {true, true}}),
    [](const ::testing::TestParamInfo<LateCase>& info) { return info.param.name; });

}  // namespace
