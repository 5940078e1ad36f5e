#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "Classes/App/QorWindowUtil.h"
#include "Classes/Component/Http/QorNetDataManager.h"
#include "Classes/Controller/QorLoadingPanelController.h"
#include "Classes/Controller/QorMainMenuLayerController.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Data/QorPreLoadingWord.h"
#include "engine/base/Application.h"
#include "engine/base/HostEntry.h"
#include "engine/event/EventDispatcher.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/HostBridge.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/WindowView.h"

namespace {

const char* const kHostClass = "com.vemo.tarnel.Tarnel";
const char* const kSignature = "()Ljava/lang/String;";

class LaunchTest : public AppFixture {
protected:
    // Starts the game as the host does: load entry, init hook, launch.
    engine::Application* startGame() {
        engineHostLoad(&m_hostHandle);
        engineApplicationInit();
        engine::Application* application = engine::Application::getInstance();
        EXPECT_NE(application, nullptr);
        EXPECT_TRUE(app().launch(*application));
        return application;
    }

    // Host methods that answer a new channel text at every call, so each call can be told apart.
    void registerHost() {
        engine::HostBridge& bridge = engine::HostBridge::instance();
        bridge.registerStaticStringMethod(kHostClass, "getChannel", kSignature, [this] {
            return std::optional<std::string>("ch-" + std::to_string(++m_channelCalls));
        });
        bridge.registerStaticStringMethod(kHostClass, "getVersion", kSignature,
                                          [] { return std::optional<std::string>("1.2.3"); });
    }

    static std::vector<std::string> hostMethodsCalled() {
        std::vector<std::string> methods;
        for (const engine::HostCall& call : engine::HostBridge::instance().getCalls()) {
            methods.push_back(call.method);
        }
        return methods;
    }

    // Index of the first log line containing `text`; -1 when none.
    long logIndexOf(const std::string& text) {
        std::vector<std::string> lines = app().logLines();
        auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
        return found == lines.end() ? -1 : found - lines.begin();
    }

    int m_hostHandle = 0;
    int m_channelCalls = 0;
};

TEST_F(LaunchTest, LoadEntryHandsTheHostHandleToTheBridgeAndTheAnalyticsKit) {
    EXPECT_EQ(engineHostLoad(&m_hostHandle), 0x00010004);
    EXPECT_EQ(engine::HostBridge::instance().getHostHandle(), &m_hostHandle);
    engine::Analytics& analytics = engine::Analytics::instance();
    EXPECT_EQ(analytics.getHostHandle(), &m_hostHandle);
    // Setting the kit up starts nothing: the session starts at launch.
    EXPECT_FALSE(analytics.isStarted());
    EXPECT_TRUE(analytics.getCalls().empty());
}

TEST_F(LaunchTest, RunsItsStepsInOrder) {
    registerHost();
    engine::Director& director = engine::Director::instance();
    director.setDisplayStats(true);
    director.setAnimationInterval(0.5);

    startGame();

    EXPECT_LT(logIndexOf("D/main: engineApplicationInit"), logIndexOf("XML 文件地址"));
    // Steps 1 to 3: the view, no statistics, 60 frames a second.
    ASSERT_NE(director.getView(), nullptr);
    EXPECT_EQ(director.getView()->getTitle(), "My Game");
    EXPECT_FALSE(director.isDisplayStats());
    EXPECT_EQ(director.getAnimationInterval(), 0.016666666666666666);
    // Steps 4 and 5: metrics and the frames of all three sheets.
    EXPECT_EQ(QorWindowUtil::width, 640.0f);
    EXPECT_TRUE(engine::SpriteFrameCache::instance().hasSpriteFrame("back_9_black.png"));
    EXPECT_TRUE(engine::SpriteFrameCache::instance().hasSpriteFrame("logo.png"));
    // Steps 6 and 7: the local file exists, then the seven sounds are preloaded.
    EXPECT_TRUE(engine::FileUtils::instance().isFileExist(app().writablePath() + "qor.xml"));
    size_t preloads = 0;
    for (const engine::AudioCall& call : engine::AudioEngine::instance().getRecord()) {
        preloads += call.kind == engine::AudioCall::Kind::Preload ? 1 : 0;
    }
    EXPECT_EQ(preloads, 7u);
    // Step 9: the built-in texts.
    EXPECT_EQ(QorPreLoadingWord::getInstance()->getWord(5), "渠道号:");
    // Step 10: the main menu runs, in the scene type of the main menu.
    ASSERT_NE(director.getRunningScene(), nullptr);
    ASSERT_EQ(director.getRunningScene()->getChildrenCount(), 1u);
    EXPECT_EQ(director.getRunningScene()->getChildren()[0],
              QorMainMenuLayerController::getInstance()->getMainMenuLayer());
    EXPECT_EQ(QorGlobalDefine::shared()->getGameSceneType(), SCENE_MAIN_MENU);
    // Steps 12 to 14: the kit starts on the first channel answer, the store keeps the second.
    engine::Analytics& analytics = engine::Analytics::instance();
    ASSERT_EQ(analytics.getCalls().size(), 1u);
    EXPECT_EQ(analytics.getCalls()[0].kind, engine::AnalyticsCall::Kind::Start);
    EXPECT_EQ(analytics.getCalls()[0].channel, "ch-1");
    EXPECT_EQ(analytics.getAppKey(), QorNetDataManager::getInstance()->getUMKey());
    EXPECT_EQ(QorNetDataManager::getInstance()->getChannelName(), "ch-2");
    EXPECT_EQ(QorNetDataManager::getInstance()->getVersion(), "1.2.3");
    EXPECT_EQ(hostMethodsCalled(),
              (std::vector<std::string>{"getChannel", "getChannel", "getVersion"}));
    EXPECT_LT(logIndexOf("XML 文件地址"), logIndexOf("analytics start channel=ch-1"));

    // Step 11: the kit's per-frame update runs every frame.
    app().advanceFrames(3);
    EXPECT_EQ(analytics.getFrameUpdates(), 3);
}

TEST_F(LaunchTest, AHostWithoutChannelOrVersionGivesEmptyTexts) {
    // A channel method that answers no text at all counts as missing, like the version.
    engine::HostBridge::instance().registerStaticStringMethod(
        kHostClass, "getChannel", kSignature, [] { return std::optional<std::string>(); });
    startGame();
    EXPECT_EQ(engine::Analytics::instance().getCalls().at(0).channel, "");
    EXPECT_EQ(QorNetDataManager::getInstance()->getChannelName(), "");
    EXPECT_EQ(QorNetDataManager::getInstance()->getVersion(), "");
}

// A target whose time-out is counted.
class TimeOutTarget : public engine::Ref {
public:
    void onTimeOut() { ++calls; }
    int calls = 0;
};

TEST_F(LaunchTest, TheBackgroundStopsEveryTimerUntilTheForeground) {
    engine::Application* application = startGame();
    engine::Analytics& analytics = engine::Analytics::instance();
    TimeOutTarget* target = new TimeOutTarget();
    QorLoadingPanelController::getInstance()->show(3.0f, &TimeOutTarget::onTimeOut, target);
    app().advanceSeconds(2.0);
    const long updates = analytics.getFrameUpdates();

    application->enterBackground();
    app().advanceSeconds(10.0);
    EXPECT_EQ(target->calls, 0);
    EXPECT_EQ(analytics.getFrameUpdates(), updates);

    application->enterForeground();
    app().advanceSeconds(0.9);
    EXPECT_EQ(target->calls, 0);
    app().advanceSeconds(0.2);
    EXPECT_EQ(target->calls, 1);
    EXPECT_GT(analytics.getFrameUpdates(), updates);

    std::vector<engine::AnalyticsCall::Kind> kinds;
    for (const engine::AnalyticsCall& call : analytics.getCalls()) {
        kinds.push_back(call.kind);
    }
    EXPECT_EQ(kinds,
              (std::vector<engine::AnalyticsCall::Kind>{engine::AnalyticsCall::Kind::Start,
                                                        engine::AnalyticsCall::Kind::Background,
                                                        engine::AnalyticsCall::Kind::Foreground}));
    QorLoadingPanelController::getInstance()->clear();
    target->release();
}

TEST_F(LaunchTest, TheWholeGameStartsOnTheShippedAssetsWithoutErrors) {
    registerHost();
    startGame();
    app().advanceSeconds(1.0);
    // Into a game against the computer and back to the menu.
    engine::EventDispatcher& dispatcher = engine::Director::instance().getEventDispatcher();
    dispatcher.dispatchCustomEvent("EVENT_MAIN_MENU_HUMAN_COMPUTER");
    app().advanceSeconds(2.0);
    dispatcher.dispatchCustomEvent("EVENT_CLICK_HUMAN_COMPUTER_SCENE_BACK");
    app().advanceSeconds(2.0);
    EXPECT_EQ(engine::Director::instance().getRunningScene()->getChildren().at(0),
              QorMainMenuLayerController::getInstance()->getMainMenuLayer());

    // No font file is shipped: the engine draws the game's text font with the installed one
    // and says so once for that font. The game scene notes where its root layer is made.
    const std::vector<std::string> expected = {"analytics set up for the host",
                                               "D/main: engineApplicationInit",
                                               "XML 文件地址 ",
                                               "analytics start channel=ch-1",
                                               "Label: no font file 'fonts/Marker Felt.ttf'",
                                               "Debug info: "};
    for (const std::string& line : app().logLines()) {
        EXPECT_TRUE(std::any_of(expected.begin(), expected.end(), [&](const std::string& start) {
            return line.rfind(start, 0) == 0;
        })) << line;
    }
}

}  // namespace
