/*
 * Checks the register form: its layout, the order of its input checks, the request it sends and
 * what it does with the answer. The fixture opens the form through the login form, fill() types
 * into the four fields and a press of button 1 submits them. Input that fails a check ends in a
 * toast and red fields, and input that passes goes to m_server, whose answer either brings the
 * login form back or leaves the register form as it was. Answers have to be awaited before toasts
 * or forms are read.
 */
#include <ostream>
#include <string>
#include <vector>

#include "engine/testing/EventRecorder.h"
#include "tests/login/LoginFixture.h"

namespace {

const char* const kMismatch = "两次密码不相同";
const char* const kPasswordChars = "密码只能包含字母和数字";
const char* const kEmailBad = "邮箱不合法";
const char* const kNameBad = "用户名不能含有非法字符";

class RegisterFormTest : public LoginFixture {
protected:
    // The form is reached by button 2 of the login form, as a player would. A fatal failure here
    // makes GoogleTest skip the test body, so the tests may use m_form without checking it.
    void SetUp() override {
        LoginFixture::SetUp();
        enterLogin();
        press(loginForm(), 2);
        m_form = registerForm();
        ASSERT_NE(m_form, nullptr);
    }
    // The order of the texts is the order of the fields on the form, so index 0 is the name and
    // index 3 the email. The red flags of the cases use the same order.
    void fill(const std::string& name, const std::string& password, const std::string& again,
              const std::string& email) {
        const std::string texts[] = {name, password, again, email};
        for (size_t i = 0; i < 4; ++i)
            type(m_form, i, texts[i]);
    }

    // Points at the form opened last. Going back to the login form removes that form, so a test
    // that opens another one must fetch the pointer again.
    QorRegisterPanel* m_form = nullptr;
};

TEST_F(RegisterFormTest, OpensEmptyWithItsTitlesAndFields) {
    EXPECT_EQ(button(m_form, 1)->getTitleText(), "注册");
    EXPECT_EQ(button(m_form, 2)->getTitleText(), "返回");
    std::vector<engine::ui::EditBox*> boxes = fields(m_form);
    ASSERT_EQ(boxes.size(), 4u);
    const float rows[] = {570, 472, 374, 200};
    const int lengths[] = {30, 20, 20, 40};
    const bool masked[] = {false, true, true, false};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(boxes[i]->getText().empty());
        EXPECT_FLOAT_EQ(boxes[i]->getPosition().y, rows[i]);
        EXPECT_EQ(boxes[i]->getMaxLength(), lengths[i]);
        EXPECT_EQ(boxes[i]->isPassword(), masked[i]);
    }
}

// One set of inputs with its expected outcome; the toast decides which half of the test runs.
struct RegisterCase {
    const char* name;
    const char* password;
    const char* again;
    const char* email;
    const char* toast;  // null: the registration is sent
    std::vector<bool> red;
};

void PrintTo(const RegisterCase& c, std::ostream* out) {
    *out << '"' << c.name << "\" / \"" << c.password << "\" / \"" << c.again << "\" / \"" << c.email
         << '"';
}

class RegisterCheckTest : public RegisterFormTest,
                          public ::testing::WithParamInterface<RegisterCase> {};

// The checks run in a fixed order; each press first turns every field black, so only the
// fields of the first failure are red, also after an earlier failure marked others.
TEST_P(RegisterCheckTest, ReportsTheFirstFailingCheck) {
    // "12" against "34" leaves both password fields red. The next press must clear these marks, or
    // they would show up in the result of the case.
    fill("ab", "12", "34", "");
    press(m_form, 1);
    ASSERT_EQ(redFields(m_form), (std::vector<bool>{false, true, true, false}));

    fill(GetParam().name, GetParam().password, GetParam().again, GetParam().email);
    press(m_form, 1);
    EXPECT_EQ(redFields(m_form), GetParam().red);
    if (GetParam().toast != nullptr) {
        expectTurnedAway(GetParam().toast);
        return;
    }
    EXPECT_TRUE(overlayShown());
    // The request reaches the server double some time after the press, so it is awaited before
    // requests() is read.
    ASSERT_TRUE(m_server.waitForRequests(1, std::chrono::seconds(2)));
    const qor::testing::AccountServerDouble::Request request = m_server.requests()[0];
    EXPECT_EQ(request.path, "/user/register");
    EXPECT_EQ(request.form.at("accountName"), GetParam().name);
    EXPECT_EQ(request.form.at("password"), GetParam().password);
    EXPECT_EQ(request.form.at("email"), GetParam().email);
}

const std::vector<bool> kNone = {false, false, false, false};
const std::vector<bool> kName = {true, false, false, false};
const std::vector<bool> kPassword = {false, true, false, false};

// The cases follow the order of the checks: each refused one passes the earlier checks and fails
// the next. "a b" also has a bad email, yet the password mismatch is reported. "12345" fails on
// width, "12345_" gets past that and fails on its characters. An empty email is accepted. Width is
// not a count of characters: "abc" is too short with three, while "阿宾" with two passes that check
// and is refused later for its content.
INSTANTIATE_TEST_SUITE_P(
    Fields, RegisterCheckTest,
    ::testing::Values(
        RegisterCase{"a b", "123456", "1234567", "bad", kMismatch, {false, true, true, false}},
        RegisterCase{"abc", "", "", "", kNameWidth, kName},
        RegisterCase{"abcd", "", "", "", kPasswordWidth, kPassword},
        RegisterCase{"abcd", "12345", "12345", "", kPasswordWidth, kPassword},
        RegisterCase{"abcd", "12345_", "12345_", "", kPasswordChars, kPassword},
        RegisterCase{"abcd", "1234中", "1234中", "", kPasswordChars, kPassword},
        RegisterCase{
            "abcd", "abc123", "abc123", "not-an-address", kEmailBad, {false, false, false, true}},
        RegisterCase{"ab cd", "abc123", "abc123", "", kNameBad, kName},
        RegisterCase{"阿宾", "abc123", "abc123", "", kNameBad, kName},
        RegisterCase{"newuser", "abc123", "abc123", "", nullptr, kNone},
        RegisterCase{"用户四个", "abc123", "abc123", "me@example.com", nullptr, kNone}));

// One server answer. A null body scripts nothing, so the double answers in its own way, which has
// to count as a success.
struct ReplyCase {
    const char* name;
    const char* body;
    const char* toast;
    bool backToLogin;
};

void PrintTo(const ReplyCase& c, std::ostream* os) {
    *os << c.name;
}

class RegisterReplyTest : public RegisterFormTest,
                          public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(RegisterReplyTest, ReportsTheAnswer) {
    if (GetParam().body != nullptr)
        m_server.scriptReply("/user/register", {200, GetParam().body, false});
    fill("newuser", "abc123", "abc123", "");
    press(m_form, 1);
    // The toast and the form swap come from the answer, so nothing below may be read before it has
    // arrived.
    ASSERT_TRUE(awaitReply(1));
    EXPECT_EQ(toasts().at(0), GetParam().toast);
    if (!GetParam().backToLogin) {
        // After a refusal the same form object stays, with the typed name kept and no field
        // marked, since the input itself passed the checks.
        EXPECT_EQ(registerForm(), m_form);
        EXPECT_EQ(redFields(m_form), kNone);
        EXPECT_EQ(fields(m_form).at(0)->getText(), "newuser");
        return;
    }
    // The login form comes back with the new account and automatic login off.
    EXPECT_TRUE(popups<QorRegisterPanel>().empty());
    QorLoginPanel* login = loginForm();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(fields(login).at(0)->getText(), "newuser");
    EXPECT_EQ(fields(login).at(1)->getText(), "abc123");
    EXPECT_TRUE(button(login, 5)->isBright());
    EXPECT_FALSE(QorGlobalDefine::shared()->getIsAutoLogin());
}

INSTANTIATE_TEST_SUITE_P(
    Codes, RegisterReplyTest,
    ::testing::Values(ReplyCase{"Registered", nullptr, "注册成功，请牢记用户名和密码", true},
                      ReplyCase{"NameTaken", "{\"code\":1}", "用户名重复，请更换一个试一试", false},
                      ReplyCase{"Refused", "{\"code\":2}", "注册失败", false}),
    [](const ::testing::TestParamInfo<ReplyCase>& info) { return info.param.name; });

TEST_F(RegisterFormTest, AutomaticLoginIsSwitchedOffByARegistration) {
    press(m_form, 2);
    press(loginForm(), 5);
    press(loginForm(), 3);  // the guest login stores the choice
    ASSERT_TRUE(awaitReply(1));
    ASSERT_TRUE(QorGlobalDefine::shared()->getIsAutoLogin());
    // The guest got in and the hall came; the scene is entered again to register.
    enterLogin();
    press(loginForm(), 2);
    // The form from SetUp() was closed by the first press of this test, so m_form must be set to
    // the new one before fill() uses it.
    m_form = registerForm();
    fill("newuser", "abc123", "abc123", "");
    press(m_form, 1);
    // The count runs over the whole test: the guest login was answer 1, the registration is answer
    // 2.
    ASSERT_TRUE(awaitReply(2));
    EXPECT_FALSE(QorGlobalDefine::shared()->getIsAutoLogin());
    // Button 5 is bright while automatic login is off; the press at the start had switched it on.
    EXPECT_TRUE(button(loginForm(), 5)->isBright());
}

TEST_F(RegisterFormTest, NoAnswerIn3SecondsShowsTheNetworkNotice) {
    // The last value makes the server keep this answer back until releaseHeld().
    m_server.scriptReply("/user/register", {200, "{\"code\":0}", true});
    fill("newuser", "abc123", "abc123", "");
    press(m_form, 1);
    // The request must have arrived at the server before the clock is moved; otherwise the later
    // release could find nothing to let go.
    ASSERT_TRUE(m_server.waitForHeld(std::chrono::seconds(2)));
    m_app.advanceSeconds(3.1);
    EXPECT_EQ(lastToast(), "请检查网络后重试");
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(registerForm(), m_form);
    // The registration still completes later.
    m_server.releaseHeld();
    // The late answer is still acted on: code 0 closes the register form even though the notice
    // was shown before.
    ASSERT_TRUE(pumpUntil([] { return popups<QorRegisterPanel>().empty(); }));
    EXPECT_NE(loginForm(), nullptr);
}

// The number in the event is not the number press() takes: 2 is the back button for press(), but
// as event data it lies past the end and must not send the cancel event.
TEST_F(RegisterFormTest, ButtonIndicesOutsideTheFormDoNothing) {
    engine::testing::EventRecorder& events =
        m_app.recordEvents({"EVENT_CLICK_ONLINE_REGISTER_CANCEL"});
    for (intptr_t data : {2, 3, -1})
        post("EVENT_CLICK_ONLINE_REGISTER_BUTTON", data);
    EXPECT_TRUE(events.records().empty());
    EXPECT_TRUE(toasts().empty());
    EXPECT_EQ(registerForm(), m_form);
}

}  // namespace
