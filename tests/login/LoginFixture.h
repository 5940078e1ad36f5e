#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/App/QorAppLauncher.h"
#include "Classes/App/QorSceneController.h"
#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/View/panel/QorLoginPanel.h"
#include "Classes/View/panel/QorRegisterPanel.h"
#include "engine/event/EventDispatcher.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/WidgetFinder.h"
#include "tests/support/AccountServerDouble.h"
#include "tests/support/MainThreadPump.h"
#include "tests/support/SceneHelpers.h"

// The warnings the login and the register form both give for a name or a password of the
// wrong width.
const char* const kNameWidth = "用户名必须在4～16个字符之间";
const char* const kPasswordWidth = "密码必须在6-16个字符之间";

// The whole game started headless on its shipped assets, the account-server double on loopback
// as its account server, and helpers to reach the login scene, its forms, their fields and
// buttons, the toasts and the overlay.
class LoginFixture : public ::testing::Test {
protected:
    LoginFixture() { qor::testing::useGameAssets(); }

    void SetUp() override {
        ASSERT_GT(m_server.startAsAccountServer(), 0);
        m_server.addAccount("player1", {"secret1", 7, "Nick", 1200, 3, ""});
    }

    // Starts the game and enters the login scene, fade included.
    void enterLogin() {
        if (m_launcher == nullptr) {
            m_launcher = new QorAppLauncher();  // kept by the engine for the process
            m_app.launch(*m_launcher);
        }
        QorSceneController::getInstance()->gotoSceneByType(SCENE_LOGIN);
        finishFade();
    }
    void finishFade() { m_app.advanceSeconds(1.6); }

    static emGameSceneType sceneType() { return QorGlobalDefine::shared()->getGameSceneType(); }

    // The views of type T on the pop-up layer.
    template <class T>
    static std::vector<T*> popups() {
        return qor::testing::childrenOf<T>(QorZorderLayerManager::getInstance()->m_pZorderLayer3);
    }
    // The one login (or register) form shown; fails the test when there is not exactly one.
    static QorLoginPanel* loginForm() { return theOne(popups<QorLoginPanel>()); }
    static QorRegisterPanel* registerForm() { return theOne(popups<QorRegisterPanel>()); }

    // The edit boxes of a form's container, in the order the form made them.
    static std::vector<engine::ui::EditBox*> fields(engine::Node* form) {
        std::vector<engine::ui::EditBox*> boxes;
        engine::Node* panel = engine::ui::WidgetFinder::seekWidgetByName(form, "Panel_1");
        for (engine::Node* child : panel->getChildren()) {
            if (auto* box = dynamic_cast<engine::ui::EditBox*>(child))
                boxes.push_back(box);
        }
        return boxes;
    }
    // Types into field `index` of `form` as the player does: a tap for the focus, then the text
    // after whatever was there is deleted.
    void type(engine::Node* form, size_t index, const std::string& text) {
        engine::ui::EditBox* box = fields(form).at(index);
        m_app.tap(engine::testing::HeadlessApp::worldCentre(box));
        while (!box->getText().empty())
            engine::ui::EditBox::deleteBackward();
        engine::ui::EditBox::insertText(text);
    }
    static bool isRed(engine::ui::EditBox* box) { return box->getFontColor().r == 255; }
    static std::vector<bool> redFields(engine::Node* form) {
        std::vector<bool> red;
        for (engine::ui::EditBox* box : fields(form))
            red.push_back(isRed(box));
        return red;
    }

    static engine::ui::Button* button(engine::Node* form, int number) {
        return dynamic_cast<engine::ui::Button*>(
            engine::ui::WidgetFinder::seekWidgetByName(form, "btn_" + std::to_string(number)));
    }
    // A whole press on button "btn_<number>" of `form`.
    void press(engine::Node* form, int number) { qor::testing::press(m_app, button(form, number)); }

    static void post(const std::string& name, intptr_t data = 0) {
        qor::testing::post(name, reinterpret_cast<void*>(data));
    }
    static size_t listeners(const std::string& name) { return qor::testing::listeners(name); }

    // The texts of the toasts shown, oldest first.
    static std::vector<std::string> toasts() {
        return qor::testing::labelTexts(QorZorderLayerManager::getInstance()->m_pZorderLayer5);
    }
    static std::string lastToast() {
        const std::vector<std::string> texts = toasts();
        return texts.empty() ? std::string() : texts.back();
    }
    static bool overlayShown() {
        engine::LayerColor* layer = QorZorderLayerManager::getInstance()->m_pZorderLayer4;
        return layer != nullptr && !layer->getChildren().empty();
    }
    // Checks that the form turned the press away itself: `toast` shown, no overlay up and no
    // request sent.
    void expectTurnedAway(const std::string& toast) {
        EXPECT_EQ(lastToast(), toast);
        EXPECT_FALSE(overlayShown());
        EXPECT_FALSE(m_server.waitForRequests(1, std::chrono::milliseconds(100)));
    }

    static bool pumpUntil(const std::function<bool()>& done) {
        return qor::testing::pumpUntil(done);
    }
    // Waits for the reply to the `count`-th request to be handled (the overlay goes with it).
    bool awaitReply(size_t count) {
        return m_server.waitForRequests(count, std::chrono::seconds(2)) &&
               pumpUntil([] { return !overlayShown(); });
    }

    engine::testing::HeadlessApp m_app;
    qor::testing::AccountServerDouble m_server;

private:
    template <class T>
    static T* theOne(const std::vector<T*>& views) {
        EXPECT_EQ(views.size(), 1u);
        return views.size() == 1 ? views[0] : nullptr;
    }

    QorAppLauncher* m_launcher = nullptr;
};
