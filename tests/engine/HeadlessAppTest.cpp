/*
 * Launches a small game without a real host, drives it by node paths and simulated time, and
 * checks the writable folder and log capture that come with the harness. The engine's state lives
 * in singletons shared by the whole process, so the later tests dirty many of them, call the
 * static reset and check that each is back at its starting state. A reset that missed one would
 * let a test change the outcome of those after it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "EngineFixture.h"
#include "engine/base/Application.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/HostBridge.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/WindowView.h"
#include "engine/scene/actions/DelayTime.h"
#include "engine/testing/HeadlessApp.h"
#include "tests/support/EngineSuiteTest.h"

namespace {

using namespace engine;

using HeadlessAppTest = qor::testing::EngineSuiteTest;

// A small game: a layer named "root" holding a button-like node and a label.
class SampleApp : public Application {
public:
    bool launch() override {
        Director& director = Director::instance();
        // A view set before the launch would be kept. The test expects the title given here, so no
        // view is set at that point.
        if (director.getView() == nullptr) {
            director.setView(WindowView::create("My Game"));
        }
        director.setAnimationInterval(1.0 / 60);
        Scene* scene = Scene::create();
        Layer* root = Layer::create();
        root->setName("root");
        scene->addChild(root);
        Node* button = Node::create();
        button->setName("button");
        button->setContentSize(Size(100, 50));
        button->setPosition(200, 300);
        root->addChild(button);
        Label* label = Label::createWithSystemFont("0", "Arial", 30);
        label->setName("count");
        button->addChild(label);
        auto* listener = EventListenerTouchOneByOne::create();
        // The node and label are captured as plain pointers, so the listener must not be called
        // after they are freed; it is registered for `button` below. Returning false leaves the
        // touch unclaimed. `std::stoi` throws on text that is not a number, so the label has to
        // start with one, here "0".
        listener->onTouchBegan = [button, label](Touch* touch, Event*) {
            if (!button->getBoundingBoxInWorld().containsPoint(touch->getLocation())) {
                return false;
            }
            label->setString(std::to_string(std::stoi(label->getString()) + 1));
            return true;
        };
        director.getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, button);
        director.runWithScene(scene);
        return true;
    }
};

TEST_F(HeadlessAppTest, LaunchesAnApplicationAndDrivesItByNamesAndTime) {
    engine::testing::HeadlessApp app(Size(720, 1280));
    SampleApp game;
    // Constructing the object is enough to make it the current application; its `launch` has not
    // run yet.
    EXPECT_EQ(Application::getInstance(), &game);
    ASSERT_TRUE(app.launch(game));
    EXPECT_EQ(Director::instance().getWinSize(), Size(720, 1280));
    EXPECT_EQ(Director::instance().getView()->getTitle(), "My Game");

    EXPECT_EQ(app.labelString("root/button/count"), "0");
    EXPECT_TRUE(app.tapNode("root/button"));
    EXPECT_TRUE(app.tapNode("root/button"));
    // Each tap that hits the button adds one: "0", "1", "2".
    EXPECT_EQ(app.labelString("root/button/count"), "2");
    EXPECT_FALSE(app.tapNode("root/nothing"));
    app.tap(Vec2(10, 10));  // outside the button
    // The recursive search takes a bare name at any depth, while the path names each step from the
    // scene down. Both must end at the same node.
    EXPECT_EQ(app.findNodeRecursive("count"), app.findNode("root/button/count"));
    EXPECT_EQ(app.labelString("root/button"), "");  // not a label

    int64_t before = Clock::monotonicMicros();
    unsigned long frames = Director::instance().getFrameCount();
    app.advanceSeconds(1.5);
    // At 1/60 s a frame, 1.5 s is 90 frames.
    EXPECT_EQ(Director::instance().getFrameCount() - frames, 90u);
    // One frame is 16,666.67 microseconds, not a whole number, so the clock must not add up a
    // rounded step: 90 times 16,666 would fall 60 short.
    EXPECT_EQ(Clock::monotonicMicros() - before, 1'500'000);
}

TEST_F(HeadlessAppTest, GivesAFreshWritableFolderAndCapturesTheLog) {
    std::string folder;
    {
        engine::testing::HeadlessApp app;
        folder = app.writablePath();
        EXPECT_EQ(FileUtils::instance().getWritablePath(), folder);
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        // Serves to produce a log line: asking for no scene is reported in the log.
        Director::instance().replaceScene(nullptr);
        EXPECT_TRUE(app.logContains("no scene"));
        EXPECT_FALSE(app.logLines().empty());
    }
    // The folder goes with the app object, which is why its path was copied into a string that
    // outlives the block.
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(HeadlessAppTest, ResetLeavesTheEngineAsAFreshProcessHasIt) {
    engine::testing::HeadlessApp app;
    Director& director = Director::instance();
    EventDispatcher& dispatcher = director.getEventDispatcher();
    Scheduler& scheduler = director.getScheduler();
    // A fade half done between two scenes, and a bit of everything a test may leave behind.
    bool oldFreed = false;
    bool nextFreed = false;
    Scene* old = Scene::create();
    old->addChild(TrackedNode::create(&oldFreed));
    director.runWithScene(old);
    Scene* next = Scene::create();
    next->addChild(TrackedNode::create(&nextFreed));
    director.replaceSceneWithFade(next, 1.5f);
    // Ten frames of 1/60 s are about 0.17 s of the 1.5 s fade, so both scenes are still in use
    // when the reset comes.
    app.advanceFrames(10);
    int target = 0;
    int fired = 0;
    // No frame runs between here and the reset, so `fired` can rise only if this entry survives
    // it. The same holds for the posted function and `queuedRan` below.
    scheduler.schedule([&fired](float) { ++fired; }, &target, "tick", 0, false);
    next->runAction(DelayTime::create(5));
    dispatcher.addCustomEventListener("E", [](EventCustom*) {});
    bool queuedRan = false;
    MainThreadQueue::instance().post([&queuedRan] { queuedRan = true; });
    FileUtils::instance().setSearchPaths({"/nowhere"});
    Log::writeOnce("once");
    AudioEngine::instance().playEffect("sound/none.mp3");
    HostBridge::instance().registerStaticVoidMethod("Host", "doExit", "()V", [] {});
    // Leaves an entry in the record of calls, so that the reset has both a record and a
    // registration to drop.
    HostBridge::instance().callStaticVoidMethod("Host", "doExit", "()V");
    Analytics::instance().applicationDidEnterBackground();
    director.setView(WindowView::create("Left"));
    director.setAnimationInterval(1.0 / 30);
    director.stopAnimation();

    // The references taken above are used again afterwards, so the reset must restore these
    // objects in place and not replace them.
    engine::testing::HeadlessApp::reset();

    EXPECT_EQ(director.getRunningScene(), nullptr);
    EXPECT_FALSE(director.getFadeState().active);
    EXPECT_TRUE(oldFreed);
    // No frame has passed since the reset, so it must itself let go of whatever still held the
    // scenes, the autorelease pool included.
    EXPECT_TRUE(nextFreed);
    EXPECT_FALSE(scheduler.isScheduled(&target, "tick"));
    EXPECT_EQ(dispatcher.countEventListeners(), 0u);
    EXPECT_TRUE(dispatcher.isEnabled());
    EXPECT_EQ(MainThreadQueue::instance().pending(), 0u);
    EXPECT_TRUE(FileUtils::instance().getSearchPaths().empty());
    EXPECT_TRUE(AudioEngine::instance().getRecord().empty());
    EXPECT_TRUE(HostBridge::instance().getCalls().empty());
    // Fails now because the registration is gone as well, not just the record of calls.
    EXPECT_FALSE(HostBridge::instance().callStaticVoidMethod("Host", "doExit", "()V"));
    EXPECT_TRUE(Analytics::instance().getCalls().empty());
    EXPECT_EQ(director.getView(), nullptr);
    EXPECT_EQ(director.getAnimationInterval(), 1.0 / 60);
    EXPECT_TRUE(director.isAnimationRunning());

    // The engine runs on from there, and nothing left behind comes back.
    Log::startCapture();
    // The same text was written before the reset. It appears again only if the reset also forgot
    // which messages have been written.
    Log::writeOnce("once");
    EXPECT_EQ(Log::captured(), (std::vector<std::string>{"once"}));
    director.runWithScene(Scene::create());
    // Gives a leftover timer or posted function the frames it would need to run.
    app.advanceFrames(2);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(queuedRan);
}

TEST_F(HeadlessAppTest, ResetAbandonsATouchInProgress) {
    engine::testing::HeadlessApp app;
    Scene* scene = Scene::create();
    Director::instance().runWithScene(scene);
    EventDispatcher& dispatcher = Director::instance().getEventDispatcher();
    auto* listener = EventListenerTouchOneByOne::create();
    // Claiming the touch is what keeps it in progress; no end or cancel is ever sent.
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    dispatcher.addEventListenerWithSceneGraphPriority(listener, scene);
    app.touchBegan(Vec2(5, 5));
    ASSERT_TRUE(dispatcher.isTouchInProgress());

    engine::testing::HeadlessApp::reset();

    EXPECT_FALSE(dispatcher.isTouchInProgress());
}

}  // namespace
