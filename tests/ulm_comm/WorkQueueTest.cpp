/*
 * Checks a queue that takes calls from several threads and runs them on the main thread, one per
 * frame. PushItem stores a target, a member function and a parameter; the scheduler then calls
 * Execute each frame until a frame finds nothing left and pauses it. The tests advance frames by
 * hand, so they can look at the state between a push, its wake and its call. Reference counts show
 * when the queue takes hold of a target and when it lets go.
 */
#include "libs/ulm_comm/workqueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/testing/HeadlessApp.h"

namespace {

void* P(std::uintptr_t n) {
    return reinterpret_cast<void*>(n);
}

engine::Director& director() {
    return engine::Director::instance();
}
engine::Scheduler& scheduler() {
    return director().getScheduler();
}

// A target that records each call with the frame and the thread it ran on.
class Recorder : public engine::Ref {
public:
    struct Call {
        void* param;
        unsigned long frame;
        std::thread::id thread;
    };

    void Note(void* param) {
        calls.push_back({param, director().getFrameCount(), std::this_thread::get_id()});
    }
    // Pushed where an item must be dropped: running it is itself the failure, so those tests need
    // no list of calls.
    void Unexpected(void*) { ADD_FAILURE() << "a dropped item was called"; }

    std::vector<Call> calls;
};

class WorkQueueTest : public ::testing::Test {
protected:
    // A test that releases the queue itself must set the pointer to null, or this would release it
    // a second time.
    void TearDown() override {
        if (queue != nullptr) {
            queue->release();
        }
        target->release();
    }

    std::vector<void*> Params() const {
        std::vector<void*> out;
        for (const Recorder::Call& call : target->calls) {
            out.push_back(call.param);
        }
        return out;
    }

    // Members are built in this order, so the application exists before the queue's constructor
    // registers with the scheduler, and it is destroyed only after TearDown has released the other
    // two.
    engine::testing::HeadlessApp app;
    CWorkQueue* queue = new CWorkQueue();
    Recorder* target = new Recorder();
};

TEST_F(WorkQueueTest, ItemsRunOnePerFrameInPushOrderThenTheDrainPauses) {
    EXPECT_TRUE(scheduler().isScheduled(queue, &CWorkQueue::Execute));
    EXPECT_TRUE(scheduler().isTargetPaused(queue));
    for (std::uintptr_t i = 1; i <= 3; ++i) {
        ASSERT_TRUE(queue->PushItem(target, &Recorder::Note, P(i)));
    }
    // One reference belongs to the fixture and each of the three pending items holds another, 1 +
    // 3 = 4.
    EXPECT_EQ(target->getReferenceCount(), 4u);
    EXPECT_FALSE(scheduler().isTargetPaused(queue));

    for (int frame = 0; frame < 3; ++frame) {
        app.advanceFrames(1);
        ASSERT_EQ(target->calls.size(), static_cast<size_t>(frame + 1));
        // The calls fall on consecutive frames: the third has the first one's frame number plus 2.
        EXPECT_EQ(target->calls.back().frame, target->calls.front().frame + frame);
    }
    EXPECT_EQ(Params(), (std::vector<void*>{P(1), P(2), P(3)}));
    EXPECT_EQ(target->getReferenceCount(), 1u);
    // Running the last item does not pause the drain. Only the fourth frame, which finds the queue
    // empty, does.
    EXPECT_FALSE(scheduler().isTargetPaused(queue));
    app.advanceFrames(1);
    EXPECT_TRUE(scheduler().isTargetPaused(queue));
}

TEST_F(WorkQueueTest, NullTargetOrCallQueuesNothing) {
    // The casts give each null its pointer type. A refused push must take no reference and must
    // leave the drain paused.
    EXPECT_FALSE(queue->PushItem(static_cast<Recorder*>(nullptr), &Recorder::Note, P(1)));
    EXPECT_FALSE(queue->PushItem(target, static_cast<void (Recorder::*)(void*)>(nullptr), P(1)));
    EXPECT_EQ(target->getReferenceCount(), 1u);
    EXPECT_TRUE(scheduler().isTargetPaused(queue));
    app.advanceFrames(1);
    EXPECT_TRUE(target->calls.empty());
}

TEST_F(WorkQueueTest, ACallMayPushFurtherItemsThatRunOnLaterFrames) {
    class Chain : public engine::Ref {
    public:
        explicit Chain(CWorkQueue* q) : queue(q) {}
        void Step(void* param) {
            frames.push_back(director().getFrameCount());
            if (param != nullptr) {
                // Pushes from inside the queue's own call, so Execute must not be holding a lock
                // that PushItem needs. The new item waits for the next frame, even though the
                // queue is being drained at that moment.
                queue->PushItem(this, &Chain::Step, nullptr);
            }
        }
        CWorkQueue* queue;
        std::vector<unsigned long> frames;
    };
    Chain* chain = new Chain(queue);
    queue->PushItem(chain, &Chain::Step, P(1));
    app.advanceFrames(1);
    app.advanceFrames(1);
    // The first frame runs the P(1) step, the second runs the null step, which pushes nothing, and
    // this one must add no further call.
    app.advanceFrames(1);
    ASSERT_EQ(chain->frames.size(), 2u);
    EXPECT_EQ(chain->frames[1], chain->frames[0] + 1);
    EXPECT_EQ(chain->getReferenceCount(), 1u);
    chain->release();
}

TEST_F(WorkQueueTest, ClearDropsPendingItemsUnrunAndReleasesTheirTargets) {
    queue->PushItem(target, &Recorder::Unexpected, P(1));
    queue->PushItem(target, &Recorder::Unexpected, P(2));
    // The references are given back inside Clear, without waiting for a frame.
    queue->Clear();
    EXPECT_EQ(target->getReferenceCount(), 1u);
    app.advanceFrames(1);
    app.advanceFrames(1);
    EXPECT_TRUE(scheduler().isTargetPaused(queue));
}

TEST_F(WorkQueueTest, DestroyingTheQueueCallsNoneAndReleasesEachTargetOnce) {
    Recorder* other = new Recorder();
    queue->PushItem(target, &Recorder::Unexpected, P(1));
    queue->PushItem(other, &Recorder::Unexpected, P(2));
    queue->PushItem(target, &Recorder::Unexpected, P(3));
    EXPECT_EQ(target->getReferenceCount(), 3u);
    // Kept only as a key for asking the scheduler about the queue; it is never dereferenced once
    // the queue is gone.
    const void* address = queue;
    queue->release();
    queue = nullptr;
    EXPECT_EQ(target->getReferenceCount(), 1u);
    EXPECT_EQ(other->getReferenceCount(), 1u);
    EXPECT_EQ(scheduler().getTimerCount(address), 0u);
    EXPECT_FALSE(scheduler().isTargetPaused(address));
    // A timer left behind would call into the destroyed queue during this frame.
    app.advanceFrames(1);
    other->release();
}

// Several producers push at once while the main thread runs frames; every item arrives on the
// main thread, in push order per producer, and the queue's references are all given back.
TEST_F(WorkQueueTest, ItemsFromSeveralThreadsRunOnTheMainThreadInOrderPerProducer) {
    constexpr int kProducers = 4;
    constexpr int kItems = 300;
    std::atomic<int> running{kProducers};
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p) {
        // p is captured by value because the loop changes it while the threads run. running is
        // shared by reference and outlives the threads, which are joined below.
        producers.emplace_back([this, p, &running]() {
            for (int i = 0; i < kItems; ++i) {
                // The parameter carries producer and sequence number: producer 2, item 0 is
                // 200001, which splits into 2 and 1. The sequence stops at 300, so it never spills
                // into the producer part.
                EXPECT_TRUE(queue->PushItem(target, &Recorder::Note, P(p * 100000 + i + 1)));
                if (i % 50 == 0) {
                    std::this_thread::yield();
                }
            }
            --running;
        });
    }
    const size_t total = kProducers * kItems;
    // At one item per frame the 1200 items need at least 1200 frames. The upper limit turns a lost
    // item into a failed test instead of an endless loop.
    for (int frame = 0; frame < 100000 && (running > 0 || target->calls.size() < total); ++frame) {
        app.advanceFrames(1);
    }
    // Joined before the next ASSERT, because returning with a joinable std::thread would terminate
    // the program.
    for (std::thread& producer : producers) {
        producer.join();
    }
    ASSERT_EQ(target->calls.size(), total);

    // Holds the sequence number expected next from each producer. Items of different producers may
    // interleave freely, so only the order within one producer is checked.
    std::vector<int> next(kProducers, 1);
    for (const Recorder::Call& call : target->calls) {
        EXPECT_EQ(call.thread, std::this_thread::get_id());
        const auto value = static_cast<int>(reinterpret_cast<std::uintptr_t>(call.param));
        const int producer = value / 100000;
        ASSERT_EQ(value % 100000, next[producer]) << "producer " << producer;
        ++next[producer];
    }
    // These frames let the drain meet the empty queue and pause before the state is checked.
    app.advanceFrames(1);
    app.advanceFrames(1);
    EXPECT_EQ(target->getReferenceCount(), 1u);
    EXPECT_TRUE(scheduler().isTargetPaused(queue));
}

// The main thread takes the reference and resumes the drain at the frame after a push from
// another thread.
TEST_F(WorkQueueTest, APushFromAnotherThreadWakesThePausedDrainAtTheNextFrame) {
    std::thread([this]() { queue->PushItem(target, &Recorder::Note, P(7)); }).join();
    EXPECT_EQ(target->getReferenceCount(), 1u);
    EXPECT_TRUE(scheduler().isTargetPaused(queue));
    // This frame only takes the reference, 1 + 1 = 2, and resumes the drain. The item itself runs
    // in the following frame, which gives the reference back.
    app.advanceFrames(1);
    EXPECT_EQ(target->getReferenceCount(), 2u);
    EXPECT_FALSE(scheduler().isTargetPaused(queue));
    app.advanceFrames(1);
    EXPECT_EQ(Params(), (std::vector<void*>{P(7)}));
    EXPECT_EQ(target->getReferenceCount(), 1u);
}

// A wake still on its way when the queue is destroyed finds nothing to wake.
TEST_F(WorkQueueTest, AWakeAfterTheQueueIsGoneDoesNothing) {
    std::thread([this]() { queue->PushItem(target, &Recorder::Unexpected, P(1)); }).join();
    // The item is queued, but no frame has passed, so the target's reference was never taken.
    // Destroying the queue must not release one, or the fixture's own reference would be lost.
    queue->release();
    queue = nullptr;
    app.advanceFrames(1);
    app.advanceFrames(1);
    EXPECT_EQ(target->getReferenceCount(), 1u);
}

}  // namespace
