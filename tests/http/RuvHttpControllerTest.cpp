#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "Classes/Component/Http/RuvHttpController.h"
#include "Classes/Controller/QorLoadingPanelController.h"
#include "HttpFixture.h"
#include "engine/platform/HttpClient.h"

namespace {

using Reply = qor::testing::AccountServerDouble::Reply;

class RuvHttpControllerTest : public HttpFixture {
protected:
    void showOverlay() {
        QorLoadingPanelController::getInstance()->show(0.0f, nullptr, nullptr);
        ASSERT_TRUE(overlayShown());
    }
};

// One reply body and what the controller makes of it.
struct ReplyCase {
    std::string name;
    int status;
    std::string body;
    bool calledBack;
    int code;
    std::string toast;  // empty: none
};

void PrintTo(const ReplyCase& replyCase, std::ostream* out) {
    *out << replyCase.name;
}

class ReplyCodeTest : public RuvHttpControllerTest,
                      public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(ReplyCodeTest, CallsBackWithTheCodeThenShowsItsTip) {
    const ReplyCase& expected = GetParam();
    m_server.scriptReply("/user/setnick", Reply{expected.status, expected.body, false});
    showOverlay();

    ReplyCatcher* catcher = new ReplyCatcher();
    bool overlayAtCallBack = false;
    size_t toastsAtCallBack = 99;
    catcher->onEach = [&](Ruv_HTTP_ERROR) {
        overlayAtCallBack = overlayShown();
        toastsAtCallBack = toastTexts().size();
    };
    RuvHttpCommand* command = makeCommand("/user/setnick", catcher);
    command->setCmdMsg("newName=x");
    command->retain();
    send(command);
    ASSERT_TRUE(waitForReplyHandled(command, expected.calledBack ? 1 : 2));

    if (expected.calledBack) {
        ASSERT_EQ(catcher->replies.size(), 1u);
        EXPECT_EQ(catcher->replies[0].code, expected.code);
        EXPECT_EQ(catcher->replies[0].body, expected.body);
        // The requester hears first; the tip and the cleared overlay follow.
        EXPECT_TRUE(overlayAtCallBack);
        EXPECT_EQ(toastsAtCallBack, 0u);
    } else {
        EXPECT_TRUE(catcher->replies.empty());
    }
    if (expected.toast.empty()) {
        EXPECT_TRUE(toastTexts().empty());
        EXPECT_TRUE(overlayShown());
    } else {
        EXPECT_EQ(toastTexts(), std::vector<std::string>{expected.toast});
        EXPECT_FALSE(overlayShown());
    }
    // The caller's target is let go once answered; an unusable reply leaves the command waiting.
    EXPECT_EQ(catcher->getReferenceCount(), expected.calledBack ? 1u : 2u);
    command->release();
    catcher->release();
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ReplyCodeTest,
    ::testing::Values(
        ReplyCase{"success_with_members", 200, "{\"code\":0,\"nick\":\"n\"}", true, 0, ""},
        ReplyCase{"success_under_status_500", 500, "{\"code\":0}", true, 0, ""},
        ReplyCase{"no_answer", 200, "{\"code\":-3}", true, -3, "超时无应答"},
        ReplyCase{"network", 200, "{\"code\":-1}", true, -1, "网络异常"},
        ReplyCase{"no_command", 200, "{\"code\":3}", true, 3, "服务器端没有该命令"},
        ReplyCase{"relogin", 200, "{\"code\":29}", true, 29, "发生错误，需要强制用户重新登录"},
        ReplyCase{"multi_device", 200, "{\"code\":1006}", true, 1006,
                  "用户在多台设备上登录了同一个账号"},
        ReplyCase{"code_without_text", 200, "{\"code\":2}", true, 2, ""},
        ReplyCase{"array", 200, "[{\"code\":0}]", false, 0, ""},
        ReplyCase{"empty", 200, "", false, 0, ""},
        ReplyCase{"object_without_code", 200, "{}", false, 0, ""},
        ReplyCase{"code_as_text", 200, "{\"code\":\"0\"}", false, 0, ""},
        ReplyCase{"code_as_fraction", 200, "{\"code\":0.5}", false, 0, ""},
        ReplyCase{"error_page", 502, "<html>Bad Gateway</html>", false, 0, ""}));

TEST_F(RuvHttpControllerTest, SendsTheBodyUnchangedWithTheMethodTheCommandNames) {
    ReplyCatcher* catcher = new ReplyCatcher();
    RuvHttpCommand* post = makeCommand("/user/setpassword", catcher);
    post->setCmdMsg("newPassword=a%26b&oldPassword=");
    send(post);
    ASSERT_TRUE(pumpUntil([&] { return catcher->replies.size() == 1; }));
    send(makeCommand("/rank", catcher, false));
    ASSERT_TRUE(pumpUntil([&] { return catcher->replies.size() == 2; }));

    const auto requests = m_server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/user/setpassword");
    EXPECT_EQ(requests[0].body, "newPassword=a%26b&oldPassword=");
    EXPECT_EQ(requests[1].method, "GET");
    EXPECT_EQ(requests[1].path, "/rank");
    EXPECT_EQ(requests[1].body, "");
    catcher->release();
}

// A's reply is held back by the server until B has been sent and answered: B goes out at once,
// not after A's stall, and A's reply, when it comes at last, reaches nobody.
TEST_F(RuvHttpControllerTest, ACommandSentBeforeTheReplyReplacesTheWaitingOne) {
    m_server.scriptReply("/a", Reply{200, "{\"code\":0,\"from\":\"a\"}", true});
    ReplyCatcher* first = new ReplyCatcher();
    ReplyCatcher* second = new ReplyCatcher();
    RuvHttpCommand* replaced = makeCommand("/a", first);
    replaced->retain();
    send(replaced);
    ASSERT_TRUE(m_server.waitForHeld(std::chrono::seconds(2)));

    send(makeCommand("/rank", second, false));
    // The replaced command lets its requester go at once.
    EXPECT_EQ(first->getReferenceCount(), 1u);
    ASSERT_TRUE(m_server.waitForRequests(2, std::chrono::seconds(2)))
        << "the second command waits behind the held reply";
    ASSERT_TRUE(pumpUntil([&] { return second->replies.size() == 1; }));
    EXPECT_EQ(second->replies[0].code, HTTP_ERROR_NONE);
    EXPECT_NE(second->replies[0].body.find("socores"), std::string::npos);

    m_server.releaseHeld();
    ASSERT_TRUE(waitForReplyHandled(replaced, 1));
    EXPECT_TRUE(first->replies.empty());
    EXPECT_EQ(second->replies.size(), 1u);
    replaced->release();
    first->release();
    second->release();
}

TEST_F(RuvHttpControllerTest, ACommandSentFromACallBackWaitsForItsOwnReply) {
    ReplyCatcher* first = new ReplyCatcher();
    ReplyCatcher* chained = new ReplyCatcher();
    m_server.scriptReply("/user/setnick", Reply{200, "{\"code\":31}", false});
    first->onEach = [&](Ruv_HTTP_ERROR) { send(makeCommand("/rank", chained, false)); };
    send(makeCommand("/user/setnick", first));

    ASSERT_TRUE(pumpUntil([&] { return chained->replies.size() == 1; }));
    EXPECT_EQ(first->replies.size(), 1u);
    EXPECT_EQ(first->replies[0].code, HTTP_ERROR_SERVER_STOPPED);
    EXPECT_EQ(chained->replies[0].code, HTTP_ERROR_NONE);
    EXPECT_EQ(toastTexts(), std::vector<std::string>{"停服"});
    first->release();
    chained->release();
}

TEST_F(RuvHttpControllerTest, JoinsTheBaseAddressAndThePathWithNothingBetween) {
    setenv("QOR_ACCOUNT_URL", (m_server.baseUrl() + "/").c_str(), 1);
    ReplyCatcher* catcher = new ReplyCatcher();
    send(makeCommand("/rank", catcher, false));
    ASSERT_TRUE(m_server.waitForRequests(1, std::chrono::seconds(2)));
    EXPECT_EQ(m_server.requests()[0].path, "//rank");
    catcher->release();
}

TEST_F(RuvHttpControllerTest, NoResponseAtAllShowsItsTipAndClearsTheOverlay) {
    showOverlay();
    RuvHttpController::getInstance()->onCallBack(&engine::HttpClient::instance(), nullptr);
    EXPECT_EQ(toastTexts(), std::vector<std::string>{"未返回数据"});
    EXPECT_FALSE(overlayShown());
}

TEST_F(RuvHttpControllerTest, TheLoginCookieComesBackAndIsKeptInTheCookieFile) {
    qor::testing::AccountServerDouble::Account account;
    account.password = "pw";
    account.userId = 17;
    m_server.addAccount("me", account);
    ReplyCatcher* catcher = new ReplyCatcher();
    RuvHttpCommand* login = makeCommand("/user/login", catcher);
    login->setCmdMsg("accountName=me&password=pw");
    send(login);
    ASSERT_TRUE(pumpUntil([&] { return catcher->replies.size() == 1; }));
    RuvHttpCommand* nick = makeCommand("/user/setnick", catcher);
    nick->setCmdMsg("newName=Nick");
    send(nick);
    ASSERT_TRUE(pumpUntil([&] { return catcher->replies.size() == 2; }));

    EXPECT_EQ(catcher->replies[0].code, HTTP_ERROR_NONE);
    EXPECT_EQ(catcher->replies[1].code, HTTP_ERROR_NONE);
    EXPECT_NE(m_server.requests()[1].cookie.find("sid=sid-1"), std::string::npos);
    EXPECT_EQ(m_server.account("me").nick, "Nick");
    std::ifstream cookies(m_app.writablePath() + "cookie.txt");
    std::stringstream text;
    text << cookies.rdbuf();
    EXPECT_NE(text.str().find("sid-1"), std::string::npos);
    catcher->release();
}

}  // namespace
