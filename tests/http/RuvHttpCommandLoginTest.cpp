#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/Component/Http/QorGuestSecret.h"
#include "Classes/Component/Http/QorHttpEventDefine.h"
#include "Classes/Component/Http/QorNetDataManager.h"
#include "Classes/Component/Http/RuvHttpCommandLogin.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Data/QorXmlUtil.h"
#include "HttpFixture.h"
#include "engine/event/EventDispatcher.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/UserDefault.h"
#include "engine/testing/EventRecorder.h"

namespace {

using Account = qor::testing::AccountServerDouble::Account;
using Reply = qor::testing::AccountServerDouble::Reply;

const char* const kPassword = "p w&=+中";

std::string readFile(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class RuvHttpCommandLoginTest : public HttpFixture {
protected:
    void SetUp() override {
        HttpFixture::SetUp();
        engine::HostBridge& host = engine::HostBridge::instance();
        const char* activity = "com/vemo/tarnel/TarnelActivity";
        host.registerStaticStringMethod(activity, "getMobileID", "()Ljava/lang/String;",
                                        [] { return std::optional<std::string>("HANDSET-1"); });
        host.registerStaticStringMethod(activity, "getModel", "()Ljava/lang/String;",
                                        [] { return std::optional<std::string>("Model X"); });
        QorNetDataManager::getInstance()->setChannelName("ch 1");
        QorNetDataManager::getInstance()->setVersion("1.2.3");
        ASSERT_TRUE(QorXmlUtil::getInstance()->createXmlFile());
        QorGlobalDefine::shared()->setGameSceneType(SCENE_LOGIN);

        Account me;
        me.password = kPassword;
        me.userId = 17;
        me.nick = "Me";
        me.score = 1234;
        me.win = 3;
        me.email = "a@b.c";
        m_server.addAccount("me", me);
        m_server.setGameServer("127.0.0.1", 4321);
    }

    // Logs in (named or as the guest) and waits for "NET_EVENT_LOGIN".
    void login(bool guest, const std::string& name = "me",
               const std::string& password = kPassword) {
        const size_t before = m_events.count(NET_EVENT_LOGIN);
        RuvHttpCommandLogin* command = new RuvHttpCommandLogin();
        if (guest) {
            command->sendGuestLoginMsg();
        } else {
            command->sendLoginMsg(name, password);
        }
        command->release();
        ASSERT_TRUE(pumpUntil([&] { return m_events.count(NET_EVENT_LOGIN) > before; }));
    }

    intptr_t lastLoginResult() const {
        return reinterpret_cast<intptr_t>(m_events.lastUserData(NET_EVENT_LOGIN));
    }

    // Logs in against a scripted reply body.
    void loginWithReply(const std::string& body) {
        m_server.scriptReply("/user/login", Reply{200, body, false});
        login(false);
    }

    QorUserInfo* me() { return QorNetDataManager::getInstance()->getMyUserInfo(); }
    QorSeverInfo* server() { return QorNetDataManager::getInstance()->getSeverInfo(); }

    engine::testing::EventRecorder& m_events = m_app.recordEvents({NET_EVENT_LOGIN});
};

TEST_F(RuvHttpCommandLoginTest, ANamedLoginSendsItsFormAndFillsTheStores) {
    login(false);

    const auto request = m_server.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/user/login");
    EXPECT_EQ(request.keys,
              (std::vector<std::string>{"accountName", "password", "chanelId", "platformId",
                                        "versionId", "deviceId", "model"}));
    EXPECT_EQ(request.form.at("accountName"), "me");
    EXPECT_EQ(request.form.at("password"), kPassword);
    EXPECT_EQ(request.form.at("chanelId"), "ch 1");
    EXPECT_EQ(request.form.at("platformId"), "0");
    EXPECT_EQ(request.form.at("versionId"), "1.2.3");
    EXPECT_EQ(request.form.at("deviceId"), "HANDSET-1");
    EXPECT_EQ(request.form.at("model"), "Model X");

    EXPECT_EQ(lastLoginResult(), 1);
    EXPECT_EQ(me()->strAccountName, "me");
    EXPECT_FALSE(me()->bIsTourist);
    EXPECT_EQ(me()->nUserId, 17);
    EXPECT_EQ(me()->strNick, "Me");
    EXPECT_EQ(me()->nScore, 1234);
    EXPECT_EQ(me()->nWin, 3);
    EXPECT_EQ(me()->nCTime, 1700000000);
    EXPECT_EQ(me()->nLTime, 1700000100);
    EXPECT_EQ(me()->strEmail, "a@b.c");
    EXPECT_EQ(me()->strSessionKey, "S");
    EXPECT_EQ(server()->strHost, "127.0.0.1");
    EXPECT_EQ(server()->nPort, 4321);
    EXPECT_EQ(server()->pOrdinaryRoom->strRoomId, "R01");
    EXPECT_EQ(server()->pOrdinaryRoom->nActionTime, 60);
    EXPECT_EQ(server()->pOrdinaryRoom->nRoundTime, 20);
    EXPECT_EQ(server()->pMasterRoom->strRoomId, "R02");
    EXPECT_EQ(server()->pMasterRoom->nEntry, 1000);

    EXPECT_EQ(QorGlobalDefine::shared()->getUserName(), "me");
    EXPECT_EQ(QorGlobalDefine::shared()->getUserPwd(), kPassword);
    // The account is saved, its password only in protected form; no secret reaches the log.
    const std::string saved = readFile(m_app.writablePath() + "qor.xml");
    EXPECT_NE(saved.find("\"me\""), std::string::npos);
    EXPECT_EQ(saved.find(kPassword), std::string::npos);
    for (const std::string& line : m_app.logLines()) {
        EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
        EXPECT_EQ(line.find("sid-"), std::string::npos) << line;
    }
}

TEST_F(RuvHttpCommandLoginTest, AGuestLogsInWithTheInstallationsOwnSecret) {
    QorGlobalDefine::shared()->setUserName("saved");
    QorGlobalDefine::shared()->setUserPwd("saved-pw");
    login(true);
    login(true);

    const auto requests = m_server.requests();
    ASSERT_EQ(requests.size(), 2u);
    const auto& form = requests[0].form;
    EXPECT_EQ(requests[0].keys.back(), "tourist");
    EXPECT_EQ(form.at("tourist"), "1");
    EXPECT_EQ(form.at("accountName"), "HANDSET-1");
    EXPECT_EQ(form.at("deviceId"), "HANDSET-1");
    EXPECT_EQ(form.at("model"), "Model X");
    const std::string secret = form.at("password");
    EXPECT_EQ(secret.size(), 32u);
    EXPECT_EQ(secret.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(requests[1].form.at("password"), secret);
    EXPECT_EQ(QorGuestSecret::get(), secret);
    EXPECT_EQ(readFile(engine::UserDefault::getFilePath()).find(secret), std::string::npos);

    EXPECT_EQ(lastLoginResult(), 1);
    EXPECT_TRUE(me()->bIsTourist);
    EXPECT_EQ(me()->strAccountName, "HANDSET-1");
    EXPECT_EQ(QorGlobalDefine::shared()->getUserName(), "saved");
    EXPECT_EQ(QorGlobalDefine::shared()->getUserPwd(), "saved-pw");
}

TEST_F(RuvHttpCommandLoginTest, ARefusedLoginStoresOnlyWhatWasSent) {
    QorGlobalDefine::shared()->setUserName("saved");
    login(false, "me", "wrong");
    EXPECT_EQ(lastLoginResult(), 0);
    EXPECT_EQ(me()->strAccountName, "me");
    EXPECT_EQ(me()->nUserId, 0);
    EXPECT_EQ(me()->strSessionKey, "");
    EXPECT_EQ(QorGlobalDefine::shared()->getUserName(), "saved");
    EXPECT_TRUE(toastTexts().empty());
}

TEST_F(RuvHttpCommandLoginTest, RoomValuesGoToTheLatestRoomIdAndTheLastServerStands) {
    loginWithReply(
        "{\"code\":0,\"lobby\":{\"rooms\":["
        "{\"entry\":7,\"roomId\":\"R01\",\"roundTime\":20,\"actionTime\":60,\"entry\":0},"
        "{\"entry\":1000,\"roomId\":\"R09\",\"actionTime\":99},"
        "{\"roomId\":\"R02\",\"entry\":1500,\"roundTime\":10,\"actionTime\":30}],"
        "\"servers\":[{\"host\":\"127.0.0.1\",\"port\":1},{\"port\":2,\"host\":\"127.0.0.2\"}]}}");
    EXPECT_EQ(lastLoginResult(), 1);
    const QorTableInfo* ordinary = server()->pOrdinaryRoom;
    EXPECT_EQ(ordinary->nEntry, 1000);  // listed before "R09" in the next room
    EXPECT_EQ(ordinary->nRoundTime, 20);
    EXPECT_EQ(ordinary->nActionTime, 60);
    const QorTableInfo* master = server()->pMasterRoom;
    EXPECT_EQ(master->nEntry, 1500);
    EXPECT_EQ(master->nRoundTime, 10);
    EXPECT_EQ(master->nActionTime, 30);
    EXPECT_EQ(server()->strHost, "127.0.0.2");
    EXPECT_EQ(server()->nPort, 2);
}

TEST_F(RuvHttpCommandLoginTest, AReplyWithoutTheUserKeepsTheEarlierValues) {
    me()->nUserId = 5;
    me()->strNick = "old";
    loginWithReply("{\"session\":\"S2\",\"code\":0}");
    EXPECT_EQ(lastLoginResult(), 1);
    EXPECT_EQ(me()->nUserId, 5);
    EXPECT_EQ(me()->strNick, "old");
    EXPECT_EQ(me()->strSessionKey, "S2");
    EXPECT_EQ(QorGlobalDefine::shared()->getUserName(), "me");
}

TEST_F(RuvHttpCommandLoginTest, ValuesOfTheWrongKindReadAsEmpty) {
    me()->strNick = "old";
    server()->strHost = "127.0.0.1";
    loginWithReply(
        "{\"code\":0,\"user\":{\"userId\":\"17\",\"nick\":5,\"socores\":12.5,\"records\":[1],"
        "\"email\":null},\"lobby\":{\"rooms\":{\"roomId\":\"R01\"},\"servers\":[{\"host\":9,"
        "\"port\":\"80\"},7]},\"session\":7}");
    EXPECT_EQ(lastLoginResult(), 1);
    EXPECT_EQ(me()->nUserId, 0);
    EXPECT_EQ(me()->strNick, "");
    EXPECT_EQ(me()->nScore, 0);
    EXPECT_EQ(me()->strEmail, "");
    EXPECT_EQ(me()->strSessionKey, "");
    EXPECT_EQ(server()->strHost, "");
    EXPECT_EQ(server()->nPort, 0);
    EXPECT_EQ(server()->pOrdinaryRoom->strRoomId, "");
}

TEST_F(RuvHttpCommandLoginTest, TheResultWaitsOutASceneFade) {
    engine::EventDispatcher& dispatcher = engine::Director::instance().getEventDispatcher();
    dispatcher.setEnabled(false);
    RuvHttpCommandLogin* command = new RuvHttpCommandLogin();
    command->sendLoginMsg("me", kPassword);
    command->release();
    ASSERT_TRUE(pumpUntil([&] { return me()->nUserId == 17; }));
    m_app.advanceSeconds(0.5);
    EXPECT_EQ(m_events.count(NET_EVENT_LOGIN), 0u);

    dispatcher.setEnabled(true);
    m_app.advanceSeconds(0.35);
    EXPECT_EQ(m_events.count(NET_EVENT_LOGIN), 1u);
    EXPECT_EQ(lastLoginResult(), 1);
}

}  // namespace
