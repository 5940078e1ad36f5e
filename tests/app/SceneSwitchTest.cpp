/*
 * Launches the whole game and checks what a scene switch leaves behind, whether it is asked for
 * directly or through a menu event. The switch records the new type and puts up the new root layer
 * at once, then fades with the event dispatcher off, so a test has to let the fade run out before
 * it posts again. Results are read from the running scene's first child, the recorded scene type
 * and the number of listeners for an event. The last tests cover the toast, dialog and overlay
 * services, which depend on the layers of the scene that runs at that moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppFixture.h"
#include "Classes/App/QorAppLauncher.h"
#include "Classes/App/QorSceneController.h"
#include "Classes/App/QorZorderLayer.h"
#include "Classes/Controller/QorLoadingPanelController.h"
#include "Classes/Controller/QorMainMenuLayerController.h"
#include "Classes/Controller/QorTipPanelController.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "engine/event/EventDispatcher.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/UserDefault.h"

namespace {

// Serves as an event to post and as a probe: the number of its listeners tells how many
// stand-alone game controllers are still registered.
const char* const kStandAloneBack = "EVENT_CLICK_HUMAN_COMPUTER_SCENE_BACK";

class SceneSwitchTest : public AppFixture {
protected:
    SceneSwitchTest() {
        m_launcher = new QorAppLauncher();
        app().launch(*m_launcher);
    }

    // Needs a running scene with at least one child, so it cannot be used after a switch to
    // SCENE_EMPTY.
    static engine::Node* rootLayer() {
        return engine::Director::instance().getRunningScene()->getChildren().at(0);
    }

    // Goes straight to the dispatcher, with no holding during a fade, so callers advance past the
    // fade before they post.
    static void post(const std::string& name, void* data = nullptr) {
        engine::Director::instance().getEventDispatcher().dispatchCustomEvent(name, data);
    }

    static size_t listeners(const std::string& name) {
        return engine::Director::instance().getEventDispatcher().countCustomEventListeners(name);
    }

    // Switches and lets the fade run out.
    void gotoScene(emGameSceneType type) {
        QorSceneController::getInstance()->gotoSceneByType(type);
        app().advanceSeconds(1.6);
    }

    QorAppLauncher* m_launcher;  // kept by the engine for the process
};

TEST_F(SceneSwitchTest, BuildsTheNewSceneBeforeTheFadeWithItsTypeRecorded) {
    // No time passes before the next checks, so what they find was done inside this call.
    QorSceneController::getInstance()->gotoSceneByType(SCENE_HUMAN_COMPUTER);

    engine::Director& director = engine::Director::instance();
    EXPECT_EQ(QorGlobalDefine::shared()->getGameSceneType(), SCENE_HUMAN_COMPUTER);
    EXPECT_TRUE(director.getFadeState().active);
    EXPECT_FALSE(director.getEventDispatcher().isEnabled());
    // The new controller has registered its listener although the dispatcher is off: being off
    // stops delivery, not registration.
    EXPECT_EQ(listeners(kStandAloneBack), 1u);
    EXPECT_NE(rootLayer(), QorMainMenuLayerController::getInstance()->getMainMenuLayer());

    app().advanceSeconds(1.6);
    EXPECT_FALSE(director.getFadeState().active);
    EXPECT_TRUE(director.getEventDispatcher().isEnabled());
}

TEST_F(SceneSwitchTest, EveryControllerRootCarriesTheFiveLayersAtZOneToFive) {
    // The main menu comes last, so it is reached as a return from another scene and its reused
    // layer has to meet the same rules as the newly built ones.
    for (emGameSceneType type : {SCENE_HUMAN_COMPUTER, SCENE_HUMAN_HUMAN, SCENE_LOGIN,
                                 SCENE_ONLINE_HALL, SCENE_ONLINE_GAME, SCENE_MAIN_MENU}) {
        gotoScene(type);
        std::vector<engine::Node*> zLayers;
        for (engine::Node* child : rootLayer()->getChildren()) {
            // The root layer may have other children, so only those of the layer type are
            // collected. The checks below rely on their order: the layer at z 1 is at index 0, the
            // one at z 5 at index 4.
            if (dynamic_cast<QorZorderLayer*>(child) != nullptr) {
                zLayers.push_back(child);
            }
        }
        ASSERT_EQ(zLayers.size(), 5u) << type;
        for (int z = 1; z <= 5; ++z) {
            engine::LayerColor* layer = dynamic_cast<engine::LayerColor*>(zLayers[z - 1]);
            EXPECT_EQ(layer->getLocalZOrder(), z) << type;
            // The class name is needed because the local variable hides the fixture's function of
            // the same name.
            EXPECT_EQ(layer, AppFixture::layer(z)) << type;
            EXPECT_EQ(layer->getContentSize().width, 640) << type;
            EXPECT_EQ(layer->getContentSize().height, 960) << type;
            EXPECT_EQ(layer->getOpacity(), 0) << type;
        }
    }
}

TEST_F(SceneSwitchTest, TheMainMenuIsOneLayerShownAgainAtEveryReturn) {
    // The address is kept so that the return can be shown to bring back this very layer and not an
    // equal new one.
    engine::Node* menu = rootLayer();
    post("EVENT_MAIN_MENU_HUMAN_HUMAN");
    app().advanceSeconds(1.6);
    EXPECT_EQ(QorGlobalDefine::shared()->getGameSceneType(), SCENE_HUMAN_HUMAN);
    EXPECT_NE(rootLayer(), menu);

    post(kStandAloneBack);
    app().advanceSeconds(1.6);
    EXPECT_EQ(rootLayer(), menu);
    EXPECT_EQ(QorGlobalDefine::shared()->getGameSceneType(), SCENE_MAIN_MENU);
    // One menu controller: its listeners are not registered twice, and the game's are gone.
    EXPECT_EQ(listeners("EVENT_MAIN_MENU_HUMAN_HUMAN"), 1u);
    EXPECT_EQ(listeners(kStandAloneBack), 0u);
}

// Unlike the main menu, a game scene is not reused: asking for the type that already runs still
// builds another root layer.
TEST_F(SceneSwitchTest, TheSameTypeAgainBuildsANewController) {
    gotoScene(SCENE_HUMAN_COMPUTER);
    engine::Node* first = rootLayer();
    gotoScene(SCENE_HUMAN_COMPUTER);
    EXPECT_NE(rootLayer(), first);
    // The first controller never left its scene, so both listen.
    EXPECT_EQ(listeners(kStandAloneBack), 2u);
}

TEST_F(SceneSwitchTest, OnlineButtonGoesToLoginOrWithAutomaticLoginToTheHall) {
    post("EVENT_MAIN_MENU_ONLINE");
    EXPECT_EQ(QorGlobalDefine::shared()->getGameSceneType(), SCENE_LOGIN);
    // The default given is true, so false can only come from a stored value; a missing key would
    // fail the check.
    EXPECT_FALSE(engine::UserDefault::instance().getBoolForKey("IsFromMainMenuLayer", true));
    app().advanceSeconds(1.6);

    // Set only after the first press has led to the login scene. The second press, after the
    // cancel, then takes the other branch and goes to the hall.
    QorGlobalDefine::shared()->setIsAutoLogin(true);
    post("EVENT_CLICK_ONLINE_LOGIN_CANCEL");
    EXPECT_EQ(QorGlobalDefine::shared()->getGameSceneType(), SCENE_MAIN_MENU);
    app().advanceSeconds(1.6);
    post("EVENT_MAIN_MENU_ONLINE");
    EXPECT_EQ(QorGlobalDefine::shared()->getGameSceneType(), SCENE_ONLINE_HALL);
    // The hall took the main menu's request at once.
    EXPECT_FALSE(engine::UserDefault::instance().getBoolForKey("IsFromMainMenuLayer", true));
}

TEST_F(SceneSwitchTest, TheLoginSceneKeepsTheHandsetRecord) {
    engine::HostBridge::instance().registerStaticStringMethod(
        "com/vemo/tarnel/TarnelActivity", "getMobileID", "()Ljava/lang/String;",
        [] { return std::optional<std::string>("id-42"); });
    gotoScene(SCENE_LOGIN);
    EXPECT_EQ(QorGlobalDefine::shared()->getDeviceInfo().strMobileID, "id-42");
    // Only the handset id is given an answer in this test; the model is expected to hold this
    // fixed text.
    EXPECT_EQ(QorGlobalDefine::shared()->getDeviceInfo().strMobileModel, "mobile_model");
}

TEST_F(SceneSwitchTest, OnTheMainMenuTheLayersAreTheMenusOwnAgain) {
    engine::LayerColor* menuLayers[5];
    for (int z = 1; z <= 5; ++z) {
        // Saved before leaving the menu, with layer z at index z - 1, for comparison after the
        // return.
        menuLayers[z - 1] = layer(z);
    }
    gotoScene(SCENE_ONLINE_HALL);
    EXPECT_NE(layer(5), menuLayers[4]);

    // The hall's exit, confirmed on its dialog, returns to the menu.
    post("EVENT_CLICK_ONLINE_BOTTOMMENU_EXIT_BUTTON");
    // Gives the dialog time to slide in, because the tap goes to where the button is at that
    // moment.
    app().advanceSeconds(1.0);
    // The hall's own bars have a "btn_1" too: take the dialog's, on the top layer.
    engine::Node* confirm = layer(5)->getDescendantByName("btn_1");
    ASSERT_NE(confirm, nullptr);
    app().tap(engine::testing::HeadlessApp::worldCentre(confirm));
    EXPECT_EQ(QorGlobalDefine::shared()->getGameSceneType(), SCENE_MAIN_MENU);
    app().advanceSeconds(1.6);
    for (int z = 1; z <= 5; ++z) {
        EXPECT_EQ(layer(z), menuLayers[z - 1]) << z;
    }

    // What is shown now lands on the menu's own top layer, not on a freed one.
    const size_t before = menuLayers[4]->getChildrenCount();
    QorTipPanelController::getInstance()->showBlackPanel("已退出联网", 1.0f);
    // Compared with the earlier count, since the menu's top layer may already have children of its
    // own.
    EXPECT_EQ(menuLayers[4]->getChildrenCount(), before + 1);
    app().advanceSeconds(3.0);
}

TEST_F(SceneSwitchTest, WithNoLayerInTheRunningSceneTheServicesRefuse) {
    gotoScene(SCENE_EMPTY);
    for (int z = 1; z <= 5; ++z) {
        EXPECT_EQ(layer(z), nullptr) << z;
    }
    // With no layer to add to, each of the three calls must log its refusal and return without
    // adding a node to the scene.
    QorTipPanelController::getInstance()->showBlackPanel("toast", 1.0f);
    QorTipPanelController::getInstance()->showPanel("dialog", 2, "ASK");
    QorLoadingPanelController::getInstance()->show(0, nullptr, nullptr);
    EXPECT_TRUE(app().logContains("toast dropped: no scene layer"));
    EXPECT_TRUE(app().logContains("tip dialog for ASK dropped: no scene layer"));
    EXPECT_TRUE(app().logContains("loading overlay not shown: no scene layer"));
    EXPECT_EQ(engine::Director::instance().getRunningScene()->getChildrenCount(), 0u);
}

// A target whose time-out is counted.
class TimeOutTarget : public engine::Ref {
public:
    void onTimeOut() { ++calls; }
    int calls = 0;
};

TEST_F(SceneSwitchTest, ASceneChangeClearsTheOverlayAndCancelsItsTimeOut) {
    gotoScene(SCENE_LOGIN);
    TimeOutTarget* target = new TimeOutTarget();
    QorLoadingPanelController::getInstance()->show(3.0f, &TimeOutTarget::onTimeOut, target);
    // Kept in a variable because layer(4) gives the new scene's layer once the switch has been
    // made.
    engine::LayerColor* loginOverlayLayer = layer(4);
    EXPECT_EQ(loginOverlayLayer->getChildrenCount(), 1u);

    post("EVENT_CLICK_ONLINE_LOGIN_CANCEL");
    // Checked before the clock moves: the overlay goes when the switch begins, not when the fade
    // ends.
    EXPECT_EQ(loginOverlayLayer->getChildrenCount(), 0u);
    app().advanceSeconds(4.0);
    EXPECT_EQ(target->calls, 0);
    // Only the reference from new is left, so the cancelled time-out has given back the one it
    // held.
    EXPECT_EQ(target->getReferenceCount(), 1u);

    // The next overlay shows on the scene that runs now.
    gotoScene(SCENE_HUMAN_COMPUTER);
    QorLoadingPanelController::getInstance()->show(0, nullptr, nullptr);
    EXPECT_EQ(layer(4)->getChildrenCount(), 1u);
    target->release();
}

}  // namespace
