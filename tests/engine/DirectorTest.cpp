/*
 * Checks how the director swaps scenes, by fade or at once, and how it decides when the next frame
 * is needed. Scenes write their enter, exit and free events into one shared log, and the tests
 * compare that log with the exact order expected. The fixture starts an "old" scene and then
 * clears the log, so each test sees only what its own calls cause. Frames both advance time and
 * drain the autorelease pool, so when a scene is freed depends on whether a frame has run since it
 * was made.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/WindowView.h"
#include "engine/scene/actions/Actions.h"

namespace {

using namespace engine;

// Logs its enter and exit, and when it is freed.
class RecordingScene : public Scene {
public:
    RecordingScene(std::string name, std::vector<std::string>* log)
        : m_name(std::move(name)), m_log(log) {}
    ~RecordingScene() override { m_log->push_back("free " + m_name); }
    // The new scene belongs to the autorelease pool, so it lives past the next drain only if the
    // director or someone else has retained it.
    static RecordingScene* create(const std::string& name, std::vector<std::string>* log) {
        auto* scene = new RecordingScene(name, log);
        scene->init();
        scene->autorelease();
        return scene;
    }
    void onEnter() override {
        Scene::onEnter();
        m_log->push_back("enter " + m_name);
    }
    void onExit() override {
        Scene::onExit();
        m_log->push_back("exit " + m_name);
    }

private:
    std::string m_name;
    std::vector<std::string>* m_log;
};

class DirectorTest : public qor::testing::EngineSuiteTest {
protected:
    // The app member is built before this body runs, so the headless engine is up when the scene
    // starts.
    DirectorTest() {
        Director::instance().runWithScene(RecordingScene::create("old", &log));
        app.advanceFrames(1);  // only the director holds the old scene now
        log.clear();
    }
    engine::testing::HeadlessApp app;
    std::vector<std::string> log;
};

TEST_F(DirectorTest, FadeEntersTheNewSceneAtItsStartAndLetsTheOldGoAtItsEnd) {
    Director& director = Director::instance();
    Scene* old = director.getRunningScene();
    auto* next = RecordingScene::create("new", &log);
    // The new scene enters and becomes the running one at once, while the old one is still shown
    // and has not yet exited. Events are off for the whole fade.
    director.replaceSceneWithFade(next, 1.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"enter new"}));
    EXPECT_EQ(director.getRunningScene(), next);
    EXPECT_FALSE(director.getEventDispatcher().isEnabled());
    // A reference to the director's live state, so the later checks through it follow the fade as
    // frames pass.
    const FadeState& fade = director.getFadeState();
    EXPECT_TRUE(fade.active);
    EXPECT_EQ(fade.outgoing, old);
    EXPECT_EQ(fade.visibleScene(), old);

    // 1.5 s are 90 frames. At frame 45 the screen is fully black, and this is where the visible
    // scene changes from old to new.
    app.advanceFrames(45);
    EXPECT_NEAR(fade.blackLevel(), 1.0f, 1e-4);
    EXPECT_EQ(fade.visibleScene(), next);
    // Frame 89, the last one of the fade: the old scene has still not exited.
    app.advanceFrames(44);
    EXPECT_TRUE(fade.active);
    EXPECT_EQ(log.size(), 1u);
    app.advanceFrames(1);  // 1.5 s
    EXPECT_EQ(log, (std::vector<std::string>{"enter new", "exit old", "free old"}));
    EXPECT_FALSE(fade.active);
    EXPECT_TRUE(director.getEventDispatcher().isEnabled());
}

TEST_F(DirectorTest, EventsAndTouchesDuringAFadeAreDropped) {
    Director& director = Director::instance();
    auto* next = RecordingScene::create("new", &log);
    int events = 0;
    int touches = 0;
    director.getEventDispatcher().addCustomEventListener("E", [&](EventCustom*) { ++events; });
    auto* touch = EventListenerTouchOneByOne::create();
    // The result is true on each call, so the listener claims each touch that reaches it.
    touch->onTouchBegan = [&](Touch*, Event*) { return ++touches > 0; };
    director.getEventDispatcher().addEventListenerWithSceneGraphPriority(touch, next);
    director.replaceSceneWithFade(next, 1.5f);
    // Covers all 90 frames of the fade. Event and tap come before the frame is advanced, so the
    // last pair still falls inside it.
    for (int frame = 0; frame < 90; ++frame) {
        director.getEventDispatcher().dispatchCustomEvent("E");
        app.tap(Vec2(5, 5));
        app.advanceFrames(1);
    }
    EXPECT_EQ(events, 0);
    EXPECT_EQ(touches, 0);
    // The dropped events were not kept for later: both counters go from 0 to exactly 1 with this
    // new pair.
    director.getEventDispatcher().dispatchCustomEvent("E");
    app.tap(Vec2(5, 5));
    EXPECT_EQ(events, 1);
    EXPECT_EQ(touches, 1);
}

TEST_F(DirectorTest, ImmediateReplaceFreesTheOldSceneAtTheFrameEnd) {
    Director& director = Director::instance();
    // A null scene is refused with a log line, and the old scene neither exits nor is freed.
    director.replaceScene(nullptr);
    EXPECT_EQ(log.size(), 0u);
    EXPECT_TRUE(app.logContains("running scene stays"));
    director.replaceScene(RecordingScene::create("new", &log));
    // Without a fade the old scene exits before the new one enters, the reverse of the order in a
    // fade.
    EXPECT_EQ(log, (std::vector<std::string>{"exit old", "enter new"}));
    app.advanceFrames(1);
    EXPECT_EQ(log.back(), "free old");
}

TEST_F(DirectorTest, FramesRestUntilAnActionAFadeATaskOrATimerNeedsThem) {
    Director& director = Director::instance();
    // Infinity means that nothing is waiting, and 0 that the very next frame is needed.
    EXPECT_TRUE(std::isinf(director.secondsUntilWork()));

    // Work that must run in the next frame.
    Node* node = Node::create();
    director.getRunningScene()->addChild(node);
    EXPECT_EQ(director.secondsUntilWork(), 0);  // the node waits in the autorelease pool
    app.advanceFrames(1);
    EXPECT_TRUE(std::isinf(director.secondsUntilWork()));
    node->runAction(MoveBy::create(0.1f, Vec2(10, 0)));
    EXPECT_EQ(director.secondsUntilWork(), 0);
    // 0.1 s is 6 frames, after which the finished action no longer asks for frames.
    app.advanceFrames(6);
    EXPECT_TRUE(std::isinf(director.secondsUntilWork()));
    director.getScheduler().performFunctionInMainThread([] {});
    EXPECT_EQ(director.secondsUntilWork(), 0);
    app.advanceFrames(1);
    director.replaceSceneWithFade(RecordingScene::create("new", &log), 1.5f);
    // This frame empties the pool of the new scene's reference, so the 0 that follows comes from
    // the fade alone.
    app.advanceFrames(1);
    EXPECT_EQ(director.secondsUntilWork(), 0);
    app.advanceSeconds(1.5);

    // A timer: until it comes due; nothing while frames are stopped.
    int fired = 0;
    director.getScheduler().schedule([&](float) { ++fired; }, this, "t", 1.0f, false);
    EXPECT_NEAR(director.secondsUntilWork(), 1.0, 1e-9);
    director.stopAnimation();
    EXPECT_TRUE(std::isinf(director.secondsUntilWork()));
    director.startAnimation();
    // The timer's callback refers to a local variable, so it must be gone before the test returns.
    director.getScheduler().unscheduleAllForTarget(this);
}

TEST_F(DirectorTest, AFadeCanBeEndedAtOnce) {
    Director& director = Director::instance();
    director.completeFade();  // none under way: nothing
    EXPECT_TRUE(log.empty());
    auto* next = RecordingScene::create("new", &log);
    director.replaceSceneWithFade(next, 1.5f);
    app.advanceFrames(10);
    // Ends the fade after 10 of its 90 frames. The old scene exits and is freed within this call,
    // with no further frame, since only the director still held it.
    director.completeFade();
    EXPECT_EQ(log, (std::vector<std::string>{"enter new", "exit old", "free old"}));
    EXPECT_FALSE(director.getFadeState().active);
    EXPECT_TRUE(director.getEventDispatcher().isEnabled());
    EXPECT_EQ(director.getRunningScene(), next);
}

TEST_F(DirectorTest, ViewFrameIntervalAndEnd) {
    Director& director = Director::instance();
    EXPECT_EQ(director.getView(), nullptr);
    director.setView(WindowView::create("My Game"));
    // The drain in this frame shows that the director keeps its own hold on the view.
    app.advanceFrames(1);
    ASSERT_NE(director.getView(), nullptr);
    EXPECT_EQ(director.getView()->getTitle(), "My Game");
    director.setAnimationInterval(1.0 / 30);
    // Frames are counted from here, so one second at the new interval gives 30. After the end,
    // three more requested frames leave the count unchanged.
    unsigned long frames = director.getFrameCount();
    app.advanceSeconds(1);
    EXPECT_EQ(director.getFrameCount() - frames, 30u);
    director.end();
    EXPECT_TRUE(director.isEnded());
    app.advanceFrames(3);
    EXPECT_EQ(director.getFrameCount() - frames, 30u);
}

}  // namespace
