/*
 * Checks when the engine's timers fire, counted in whole frames. Each test schedules a method of a
 * plain counting object, or a node's callback, steps frames through the fixture's app, and
 * compares firing counts, recorded frame numbers or the reported wait. The expected numbers rest
 * on sixty frames a second, so 0.2 s is 12 frames. The scheduler is handed a target's address, so
 * a plain target declared inside a test is unscheduled before it goes out of scope.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "EngineFixture.h"
#include "engine/scene/Scheduler.h"

namespace {

using engine::Scheduler;

// A timer target that is not a node.
struct Ticker {
    void tick(float dt) {
        ++ticks;
        lastDt = dt;
        // The counter does not yet include the running frame while a callback runs, hence the
        // added one: firing in the first frame after a count of 100 records 101.
        firedAt.push_back(engine::Director::instance().getFrameCount() + 1);
        // Runs after the counting, so a callback that removes this timer still leaves the firing
        // counted.
        if (onTick) {
            onTick();
        }
    }
    void other(float) { ++others; }

    int ticks = 0;
    int others = 0;
    float lastDt = 0;
    std::vector<unsigned long> firedAt;  // frame numbers, from 1
    std::function<void()> onTick;
};

class SchedulerTest : public EngineTest {
protected:
    Scheduler& scheduler() { return director().getScheduler(); }
    Ticker ticker;
};

TEST_F(SchedulerTest, FiresOnExactFrameCountsWithoutDrift) {
    struct Case {
        float interval;
        unsigned repeat;
        float delay;
        std::vector<unsigned long> frames;  // within the first 40 frames
    };
    // A delay comes on top of the first interval: 0.1 s + 0.05 s is 9 frames. The repeat count
    // leaves out the first firing, so repeat 2 fires three times.
    const Case cases[] = {
        {0.2f, Scheduler::REPEAT_FOREVER, 0, {12, 24, 36}},
        {0.1f, 1, 0, {6, 12}},  // one repeat: two firings
        {0.05f, 0, 0.1f, {9}},  // one-shot after the delay
        {0, 2, 0, {1, 2, 3}},   // every frame
        {0.5f, Scheduler::REPEAT_FOREVER, 0, {30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        Ticker t;
        scheduler().schedule(&t, &Ticker::tick, c.interval, c.repeat, c.delay, false);
        unsigned long start = director().getFrameCount();
        app.advanceFrames(40);
        // The frame count runs on from case to case, so the count at scheduling is taken off.
        for (unsigned long& frame : t.firedAt) {
            frame -= start;
        }
        EXPECT_EQ(t.firedAt, c.frames);
        scheduler().unscheduleAllForTarget(&t);
    }
}

TEST_F(SchedulerTest, TellsWhenTheNextTimerComesDueLeavingOutPerFrameAndHeldOnes) {
    const double frame = director().getAnimationInterval();
    EXPECT_TRUE(std::isinf(scheduler().secondsToNextTimer()));
    Ticker everyFrame;
    Ticker held;
    scheduler().schedule(&everyFrame, &Ticker::tick, 0, false);
    scheduler().schedule(&held, &Ticker::tick, 0.1f, true);
    EXPECT_TRUE(std::isinf(scheduler().secondsToNextTimer()));

    scheduler().schedule(&ticker, &Ticker::tick, 0.2f, false);
    scheduler().schedule(&ticker, &Ticker::other, 0.5f, 0, 0.25f, false);  // one-shot at 0.75 s
    EXPECT_NEAR(scheduler().secondsToNextTimer(), 0.2, 1e-9);
    app.advanceFrames(5);
    // Of 12 frames 7 are left. The step below advances ceil(7 - 0.000001) - 1 = 6 of them; the
    // small subtraction keeps a rounding error just above 7 from becoming 8.
    EXPECT_NEAR(scheduler().secondsToNextTimer(), 0.2 - 5 * frame, 1e-9);
    // Running exactly as many frames as it says fires the timer in the last of them.
    app.advanceFrames(static_cast<int>(std::ceil(scheduler().secondsToNextTimer() / frame - 1e-6)) -
                      1);
    EXPECT_EQ(ticker.ticks, 0);
    app.advanceFrames(1);
    EXPECT_EQ(ticker.ticks, 1);
    EXPECT_NEAR(scheduler().secondsToNextTimer(), 0.2, 1e-9);

    scheduler().unschedule(&ticker, &Ticker::tick);
    // The one-shot is next now: 12 of its 45 frames have run, which leaves 0.55 s.
    EXPECT_NEAR(scheduler().secondsToNextTimer(), 0.75 - 12 * frame, 1e-9);
    scheduler().pauseTarget(&ticker);
    EXPECT_TRUE(std::isinf(scheduler().secondsToNextTimer()));
    scheduler().unscheduleAllForTarget(&everyFrame);
    scheduler().unscheduleAllForTarget(&held);
    scheduler().unscheduleAllForTarget(&ticker);
}

TEST_F(SchedulerTest, LongRunsKeepThePace) {
    scheduler().schedule(&ticker, &Ticker::tick, 0.2f, false);
    app.advanceSeconds(3600);
    // The last firing falls in the very last frame, so even one frame of accumulated lateness
    // would lose a tick.
    EXPECT_EQ(ticker.ticks, 18000);
}

TEST_F(SchedulerTest, ReschedulingKeepsOneTimerAndItsElapsedTime) {
    scheduler().schedule(&ticker, &Ticker::tick, 1.0f, false);
    app.advanceFrames(30);
    scheduler().schedule(&ticker, &Ticker::tick, 1.0f, false);
    scheduler().schedule(&ticker, &Ticker::tick, 1.0f, false);
    EXPECT_EQ(scheduler().getTimerCount(&ticker), 1u);
    app.advanceFrames(30);
    EXPECT_EQ(ticker.ticks, 1);  // not restarted by the second and third schedule
    scheduler().schedule(&ticker, &Ticker::tick, 0.5f, false);
    // The timer has just fired, so 30 frames fill the new 0.5 s but only half of the old 1 s.
    app.advanceFrames(30);
    EXPECT_EQ(ticker.ticks, 2);  // the new interval applies
}

TEST_F(SchedulerTest, UnschedulingFromInsideACallbackIsSafe) {
    scheduler().schedule(&ticker, &Ticker::other, 0.1f, false);
    ticker.onTick = [&] {
        scheduler().unschedule(&ticker, &Ticker::tick);
        scheduler().unschedule(&ticker, &Ticker::other);
        scheduler().unschedule(&ticker, &Ticker::other);  // not scheduled any more: harmless
    };
    scheduler().schedule(&ticker, &Ticker::tick, 0.1f, false);
    app.advanceFrames(60);
    EXPECT_EQ(ticker.ticks, 1);
    EXPECT_EQ(ticker.others, 1);  // fired before tick in the same frame, then removed
    EXPECT_FALSE(scheduler().isScheduled(&ticker, &Ticker::tick));
}

TEST_F(SchedulerTest, PausedTargetHoldsItsTimersWhereTheyStood) {
    scheduler().schedule(&ticker, &Ticker::tick, 0.5f, true);
    app.advanceFrames(60);
    EXPECT_EQ(ticker.ticks, 0);
    scheduler().resumeTarget(&ticker);
    app.advanceFrames(20);
    scheduler().pauseTarget(&ticker);
    app.advanceFrames(100);
    scheduler().resumeTarget(&ticker);
    // 20 frames before the pause plus these 9 make 29, one short of the 30 that 0.5 s takes.
    app.advanceFrames(9);
    EXPECT_EQ(ticker.ticks, 0);
    app.advanceFrames(1);
    EXPECT_EQ(ticker.ticks, 1);
}

TEST_F(SchedulerTest, StoppedAnimationFreezesTimersAndQueuedTasks) {
    int tasks = 0;
    scheduler().schedule(&ticker, &Ticker::tick, 0.2f, false);
    app.advanceFrames(6);
    director().stopAnimation();
    scheduler().performFunctionInMainThread([&] { ++tasks; });
    app.advanceFrames(600);
    EXPECT_EQ(ticker.ticks, 0);
    EXPECT_EQ(tasks, 0);
    director().startAnimation();
    // With the 6 frames run before the stop this makes 11 of 12; the task queued meanwhile runs as
    // soon as frames count again.
    app.advanceFrames(5);
    EXPECT_EQ(ticker.ticks, 0);
    EXPECT_EQ(tasks, 1);
    app.advanceFrames(1);
    EXPECT_EQ(ticker.ticks, 1);
}

TEST_F(SchedulerTest, NodeTimersStopWithCleanupAndWaitWhileOffStage) {
    int ticks = 0;
    engine::Node* node = engine::Node::create();
    // Without a parent nothing else would keep the node alive over the coming frames; the release
    // at the end balances this.
    node->retain();
    node->schedule([&](float) { ++ticks; }, 0, "count");
    app.advanceFrames(3);
    EXPECT_EQ(ticks, 0);  // not on the stage
    scene->addChild(node);
    app.advanceFrames(3);
    EXPECT_EQ(ticks, 3);
    node->removeFromParent();
    // The node is still alive through the extra reference, so it is the removal, not destruction,
    // that drops the timer.
    EXPECT_FALSE(director().getScheduler().isScheduled(node, "count"));
    node->release();
}

}  // namespace
