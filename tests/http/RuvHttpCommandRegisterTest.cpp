#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Classes/Component/Http/QorHttpEventDefine.h"
#include "Classes/Component/Http/RuvHttpCommandRegister.h"
#include "Classes/Controller/QorLoadingPanelController.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "HttpFixture.h"
#include "engine/platform/HostBridge.h"
#include "engine/testing/EventRecorder.h"

namespace {

using Reply = qor::testing::AccountServerDouble::Reply;

class RuvHttpCommandRegisterTest : public HttpFixture {
protected:
    void SetUp() override {
        HttpFixture::SetUp();
        engine::HostBridge::instance().registerStaticStringMethod(
            "com/vemo/tarnel/TarnelActivity", "getMobileID", "()Ljava/lang/String;",
            [] { return std::optional<std::string>("HANDSET-1"); });
        QorGlobalDefine* settings = QorGlobalDefine::shared();
        settings->setUserName("saved");
        settings->setUserPwd("saved-pw");
        settings->setIsAutoLogin(true);
        QorLoadingPanelController::getInstance()->show(0.0f, nullptr, nullptr);
    }

    // Registers and returns the code "NET_EVENT_REGISTER" carried.
    intptr_t registerAccount(const std::string& name, const std::string& email = "") {
        RuvHttpCommandRegister* command = new RuvHttpCommandRegister();
        command->sendRegisterMsg(name, "new pw&", email);
        command->release();
        EXPECT_TRUE(pumpUntil([&] { return m_events.count(NET_EVENT_REGISTER) == 1; }));
        return reinterpret_cast<intptr_t>(m_events.lastUserData(NET_EVENT_REGISTER));
    }

    engine::testing::EventRecorder& m_events = m_app.recordEvents({NET_EVENT_REGISTER});
};

TEST_F(RuvHttpCommandRegisterTest, SendsTheFixedChannelAndVersion) {
    EXPECT_EQ(registerAccount("new one", "x@y.z"), 0);
    const auto request = m_server.requests().at(0);
    EXPECT_EQ(request.path, "/user/register");
    EXPECT_EQ(request.keys,
              (std::vector<std::string>{"accountName", "password", "email", "chanelId",
                                        "platformId", "versionId", "deviceId", "model"}));
    EXPECT_EQ(request.form.at("accountName"), "new one");
    EXPECT_EQ(request.form.at("password"), "new pw&");
    EXPECT_EQ(request.form.at("email"), "x@y.z");
    EXPECT_EQ(request.form.at("chanelId"), "Pellow");
    EXPECT_EQ(request.form.at("platformId"), "0");
    EXPECT_EQ(request.form.at("versionId"), "2.2.1");
    EXPECT_EQ(request.form.at("deviceId"), "HANDSET-1");
    EXPECT_EQ(request.form.at("model"), "mobile_model");
}

TEST_F(RuvHttpCommandRegisterTest, ASuccessKeepsTheAccountWithAutomaticLoginOff) {
    EXPECT_EQ(registerAccount("new one"), 0);
    QorGlobalDefine* settings = QorGlobalDefine::shared();
    EXPECT_EQ(settings->getUserName(), "new one");
    EXPECT_EQ(settings->getUserPwd(), "new pw&");
    EXPECT_FALSE(settings->getIsAutoLogin());
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(m_server.requests().at(0).form.at("email"), "");
}

// A taken name (code 1) and an unknown command (code 3, which also has a tip) both leave the
// settings alone and clear the overlay.
TEST_F(RuvHttpCommandRegisterTest, ARefusalReportsItsCodeAndStoresNothing) {
    EXPECT_EQ(registerAccount("first"), 0);
    m_events.clear();
    QorGlobalDefine::shared()->setUserName("saved");
    QorLoadingPanelController::getInstance()->show(0.0f, nullptr, nullptr);
    EXPECT_EQ(registerAccount("first"), 1);
    EXPECT_EQ(QorGlobalDefine::shared()->getUserName(), "saved");
    EXPECT_FALSE(overlayShown());
    EXPECT_TRUE(toastTexts().empty());

    m_events.clear();
    m_server.scriptReply("/user/register", Reply{200, "{\"code\":3}", false});
    EXPECT_EQ(registerAccount("other"), 3);
    EXPECT_EQ(QorGlobalDefine::shared()->getUserName(), "saved");
    EXPECT_EQ(toastTexts(), std::vector<std::string>{"服务器端没有该命令"});
}

}  // namespace
