#include <string>

#include "tests/login/LoginFixture.h"

namespace {

class MissingLayoutTest : public LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        enterLogin();
        engine::FileUtils::instance().setSearchPaths(
            {std::string(QOR_TEST_DATA_DIR) + "/no_container",
             std::string(QOR_SOURCE_DIR) + "/Resources"});
    }
};

// A layout without its container gives no form: the line in the log, nothing on the layer, and
// a press of the missing form's buttons (posted by hand) shows and sends nothing.
TEST_F(MissingLayoutTest, GivesNoFormAndNothingFails) {
    EXPECT_EQ(QorLoginPanel::create(), nullptr);
    EXPECT_EQ(QorRegisterPanel::create(), nullptr);
    EXPECT_TRUE(m_app.logContains("按钮容器加载失败了！"));

    post("EVENT_CLICK_ONLINE_LOGIN_REGISTER");
    EXPECT_TRUE(popups<QorRegisterPanel>().empty());
    EXPECT_TRUE(popups<QorLoginPanel>().empty());
    post("EVENT_CLICK_ONLINE_REGISTER_BUTTON", 0);
    post("EVENT_CLICK_ONLINE_REGISTER_CANCEL");
    EXPECT_TRUE(popups<QorLoginPanel>().empty());
    post("EVENT_CLICK_ONLINE_LOGIN_BUTTON", 0);
    post("NET_EVENT_LOGIN", 0);
    EXPECT_EQ(lastToast(), "用户名或者密码错误");
    EXPECT_FALSE(m_server.waitForRequests(1, std::chrono::milliseconds(100)));
}

}  // namespace
