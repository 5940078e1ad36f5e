/*
 * Drives the login scene with posted events and button presses, then checks the forms shown, the
 * listeners alive and the current scene type. Tests that need the scene call enterLogin() first.
 * EVENT_CLICK_ONLINE_LOGIN_REGISTER and EVENT_CLICK_ONLINE_REGISTER_CANCEL swap the two forms
 * inside the scene, while EVENT_CLICK_ONLINE_LOGIN_CANCEL and EVENT_CLICK_ONLINE_LOGIN_SUCCESS
 * leave it for the main menu or the hall. Scene type and listener counts must be right as soon as
 * the leaving event is posted, before finishFade() runs the transition out.
 */
#include <ostream>
#include <string>
#include <vector>

#include "Classes/Data/QorDeviceInfo.h"
#include "Classes/Data/QorSysUtil.h"
#include "Classes/View/layer/QorLoginLayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/EventRecorder.h"
#include "tests/login/LoginFixture.h"

namespace {

// While the login scene is up each of these has exactly one listener, and after it is left none
// has any.
const std::vector<std::string> kSceneEvents = {
    "EVENT_CLICK_ONLINE_LOGIN_CANCEL", "EVENT_CLICK_ONLINE_LOGIN_REGISTER",
    "EVENT_CLICK_ONLINE_REGISTER_CANCEL", "EVENT_CLICK_ONLINE_LOGIN_GUEST",
    "EVENT_CLICK_ONLINE_LOGIN_SUCCESS"};
// The hall listens for logins too, so the forms' own login listener is not counted here.
const std::vector<std::string> kFormEvents = {
    "EVENT_CLICK_ONLINE_LOGIN_BUTTON", "EVENT_CLICK_ONLINE_REGISTER_BUTTON", "NET_EVENT_REGISTER"};

class LoginSceneTest : public LoginFixture {
protected:
    // The counts are unsigned, so a sum of zero proves that no single event kept a listener.
    static size_t sceneListeners() {
        size_t count = 0;
        for (const std::string& name : kSceneEvents)
            count += listeners(name);
        return count;
    }
    static size_t formListeners() {
        size_t count = 0;
        for (const std::string& name : kFormEvents)
            count += listeners(name);
        return count;
    }
    // Looks at the direct children of the running scene and tells the login layer by its type;
    // null means that no such layer is among them.
    static QorLoginLayer* rootLayer() {
        for (engine::Node* child : engine::Director::instance().getRunningScene()->getChildren()) {
            if (auto* layer = dynamic_cast<QorLoginLayer*>(child))
                return layer;
        }
        return nullptr;
    }
};

TEST_F(LoginSceneTest, OpensWithTheLoginFormOverTheBackgroundAndKeepsTheHandset) {
    // Blanks the handset data, so the values compared at the end must have been filled in on
    // entry.
    QorGlobalDefine::shared()->setDeviceInfo(QorDeviceInfo());
    enterLogin();
    EXPECT_EQ(sceneType(), SCENE_LOGIN);
    QorLoginLayer* root = rootLayer();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(QorZorderLayerManager::getInstance()->m_pZorderLayer3, nullptr);
    EXPECT_EQ(QorZorderLayerManager::getInstance()->m_pZorderLayer3->getParent(), root);
    // The background has to be the first child of the layer; a node added ahead of it makes this
    // cast or the position check fail.
    auto* background = dynamic_cast<engine::Sprite*>(root->getChildren().at(0));
    ASSERT_NE(background, nullptr);
    EXPECT_FLOAT_EQ(background->getPosition().x, 320);
    EXPECT_FLOAT_EQ(background->getPosition().y, 480);
    ASSERT_NE(loginForm(), nullptr);
    EXPECT_TRUE(popups<QorRegisterPanel>().empty());
    for (const std::string& name : kSceneEvents)
        EXPECT_EQ(listeners(name), 1u) << name;
    const QorDeviceInfo device = QorGlobalDefine::shared()->getDeviceInfo();
    EXPECT_EQ(device.strMobileID, QorSysUtil::GetMobileID());
    EXPECT_EQ(device.strMobileModel, QorSysUtil::GetMobileModel());
}

// Register swaps the forms and back swaps them again; the rebuilt login form shows the saved
// account, not what was typed, and each swap asked twice in a row changes nothing the second time.
TEST_F(LoginSceneTest, SwapsTheFormsOnceEachWay) {
    QorGlobalDefine::shared()->setUserName("saved1");
    enterLogin();
    type(loginForm(), 0, "typed");
    post("EVENT_CLICK_ONLINE_REGISTER_CANCEL");  // the login form is shown already
    EXPECT_EQ(fields(loginForm()).at(0)->getText(), "typed");

    // Button 2 leads to the other form on both forms: here to the register form, further down back
    // to the login form.
    press(loginForm(), 2);
    EXPECT_TRUE(popups<QorLoginPanel>().empty());
    QorRegisterPanel* form = registerForm();
    ASSERT_NE(form, nullptr);
    type(form, 0, "reg");
    post("EVENT_CLICK_ONLINE_LOGIN_REGISTER");
    EXPECT_EQ(registerForm(), form);
    EXPECT_EQ(fields(form).at(0)->getText(), "reg");

    press(form, 2);
    EXPECT_TRUE(popups<QorRegisterPanel>().empty());
    ASSERT_NE(loginForm(), nullptr);
    EXPECT_EQ(fields(loginForm()).at(0)->getText(), "saved1");
    // Counts of 1 and 0 show that the form swapped out took its button listener with it and the
    // rebuilt one did not add a second.
    EXPECT_EQ(listeners("EVENT_CLICK_ONLINE_LOGIN_BUTTON"), 1u);
    EXPECT_EQ(listeners("EVENT_CLICK_ONLINE_REGISTER_BUTTON"), 0u);
    EXPECT_EQ(sceneType(), SCENE_LOGIN);
}

TEST_F(LoginSceneTest, TheGuestEventChangesNothing) {
    enterLogin();
    QorLoginPanel* form = loginForm();
    // Comparing pointers proves that the very same form stands, whatever number the event carries.
    for (intptr_t data : {0, 1, 7}) {
        post("EVENT_CLICK_ONLINE_LOGIN_GUEST", data);
        EXPECT_EQ(loginForm(), form);
    }
    EXPECT_TRUE(m_server.requests().empty());
    EXPECT_EQ(sceneType(), SCENE_LOGIN);
}

// One way out: the event posted and the scene type expected right after it.
struct ExitCase {
    const char* name;
    const char* event;
    emGameSceneType scene;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ExitCase& c, std::ostream* os) {
    *os << c.name;
}

class LoginSceneExitTest : public LoginSceneTest, public ::testing::WithParamInterface<ExitCase> {};

// Either way out leaves no form and no listener of the scene, already while the fade runs.
TEST_P(LoginSceneExitTest, LeavesNothingBehind) {
    enterLogin();
    press(loginForm(), 2);  // to the register form and back, so that both kinds were made
    press(registerForm(), 2);
    post(GetParam().event);
    // The scene type is read before finishFade(), because it must change with the event and not
    // with the end of the fade.
    EXPECT_EQ(sceneType(), GetParam().scene);
    EXPECT_EQ(sceneListeners(), 0u);
    EXPECT_EQ(formListeners(), 0u);
    finishFade();
    EXPECT_EQ(sceneListeners(), 0u);
    EXPECT_TRUE(popups<QorLoginPanel>().empty());
    // In the Back case a listener left behind would now turn SCENE_MAIN_MENU into
    // SCENE_ONLINE_HALL.
    post("EVENT_CLICK_ONLINE_LOGIN_SUCCESS");
    EXPECT_EQ(sceneType(), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(
    Exits, LoginSceneExitTest,
    ::testing::Values(ExitCase{"Back", "EVENT_CLICK_ONLINE_LOGIN_CANCEL", SCENE_MAIN_MENU},
                      ExitCase{"LoggedIn", "EVENT_CLICK_ONLINE_LOGIN_SUCCESS", SCENE_ONLINE_HALL}),
    [](const ::testing::TestParamInfo<ExitCase>& info) { return info.param.name; });

TEST_F(LoginSceneTest, TheBackButtonGoesToTheMainMenu) {
    enterLogin();
    // Recording starts after entry, so the list holds just what the press causes; comparing it
    // whole also rules out a second event.
    engine::testing::EventRecorder& events = m_app.recordEvents(kSceneEvents);
    press(loginForm(), 4);
    EXPECT_EQ(events.names(), std::vector<std::string>{"EVENT_CLICK_ONLINE_LOGIN_CANCEL"});
    EXPECT_EQ(events.records()[0].userData, nullptr);
    EXPECT_EQ(sceneType(), SCENE_MAIN_MENU);
}

TEST_F(LoginSceneTest, ASecondEntryBuildsEverythingAfresh) {
    enterLogin();
    QorLoginLayer* first = rootLayer();
    post("EVENT_CLICK_ONLINE_LOGIN_CANCEL");
    finishFade();
    // Blanked again, so that the second entry has to fill the handset data itself and cannot pass
    // on what the first one left.
    QorGlobalDefine::shared()->setDeviceInfo(QorDeviceInfo());
    enterLogin();
    EXPECT_EQ(sceneType(), SCENE_LOGIN);
    EXPECT_NE(rootLayer(), nullptr);
    // The first layer may be gone by now, so its pointer is compared but never followed.
    EXPECT_NE(rootLayer(), first);
    EXPECT_NE(loginForm(), nullptr);
    EXPECT_EQ(QorGlobalDefine::shared()->getDeviceInfo().strMobileID, QorSysUtil::GetMobileID());
    for (const std::string& name : kSceneEvents)
        EXPECT_EQ(listeners(name), 1u) << name;
}

TEST_F(LoginSceneTest, ASuccessWithoutALoginSceneReachesNoOne) {
    m_app.launch(*new QorAppLauncher());
    post("EVENT_CLICK_ONLINE_LOGIN_SUCCESS");
    EXPECT_EQ(sceneType(), SCENE_MAIN_MENU);
}

}  // namespace

namespace {

engine::Node* container(engine::Node* form) {
    return engine::ui::WidgetFinder::seekWidgetByName(form, "Panel_1");
}

// With panel animation on, the register form slides in from the right; the login form stands.
TEST_F(LoginSceneTest, OnlyTheRegisterFormSlidesIn) {
    QorGlobalDefine::shared()->setAllowRunAction(true);
    enterLogin();
    press(loginForm(), 2);
    engine::Node* panel = container(registerForm());
    // Read before any time passes, while the panel is still at its starting place. With a width of
    // 500 and a resting x of 70, start has to be 570.
    const float start = panel->getPosition().x;
    m_app.advanceSeconds(0.7);
    EXPECT_FLOAT_EQ(start, panel->getPosition().x + panel->getContentSize().width);

    press(registerForm(), 2);
    panel = container(loginForm());
    const float place = panel->getPosition().x;
    m_app.advanceSeconds(0.7);
    EXPECT_FLOAT_EQ(panel->getPosition().x, place);
}

}  // namespace
