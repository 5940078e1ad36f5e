/*
 * Runs a ring of pointers, open at both ends, against a std::deque and then fixes the exact slots
 * used when it wraps, grows and shrinks. ExpectSame reads the order twice, through the callback
 * walk and by stepping from slot to slot, so both views must agree with the model. The head may
 * lie above the tail in memory, which is why the fixed cases compare slot addresses with the
 * buffer's start and not just values.
 */
#include "libs/ulm_comm/ptrqueue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace {

// The tests push only non-null values, so a null from a pop or an end query means that the ring is
// empty.
void* P(std::uintptr_t n) {
    return reinterpret_cast<void*>(n);
}

// Callback for the walk: user carries the vector to fill, and returning true asks for the next
// value.
bool Collect(void* value, void* user) {
    static_cast<std::vector<void*>*>(user)->push_back(value);
    return true;
}

std::vector<void*> Contents(const CPtrQueue& queue) {
    std::vector<void*> out;
    queue.EnumpPtrQueue(&Collect, &out);
    return out;
}

// Count, ends, the order seen by the walk and by stepping the slots, and the ring's shape.
void ExpectSame(const CPtrQueue& queue, const std::deque<void*>& model) {
    const int n = static_cast<int>(model.size());
    ASSERT_EQ(queue.GetCount(), n);
    ASSERT_EQ(queue.IsEmpty(), model.empty());
    ASSERT_LE(n, queue.GetAlloc());
    ASSERT_EQ(queue.GetHead(), model.empty() ? nullptr : model.front());
    ASSERT_EQ(queue.GetTail(), model.empty() ? nullptr : model.back());
    const std::vector<void*> expected(model.begin(), model.end());
    ASSERT_EQ(Contents(queue), expected);
    // Head and tail positions are equal in an empty ring and also in a ring of one value, so only
    // the count tells the two apart.
    if (n == 0) {
        ASSERT_EQ(queue.GetHeadPos(), queue.GetTailPos());
        return;
    }
    std::vector<void*> forward;
    void** pos = queue.GetHeadPos();
    for (int i = 0; i < n; ++i) {
        forward.push_back(*pos);
        // Steps n - 1 times so that pos stops on the tail. In a full ring one more step would wrap
        // round to the head.
        if (i + 1 < n) {
            pos = queue.GetNextPos(pos);
        }
    }
    ASSERT_EQ(pos, queue.GetTailPos());
    ASSERT_EQ(forward, expected);
}

class PtrQueueModelTest : public ::testing::TestWithParam<int> {};

// A long seeded run of pushes and pops at both ends with small growth steps, so that the ring
// wraps and grows in every shape, compared with std::deque after each step.
TEST_P(PtrQueueModelTest, BehavesAsDeque) {
    std::mt19937 rng(777u + GetParam());
    auto below = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    CPtrQueue queue;
    queue.SetGrowBy(GetParam());
    std::deque<void*> model;

    for (int step = 0; step < 20000; ++step) {
        void* value = P(1 + below(100000));
        // Of 20 outcomes, 10 push and 8 pop, so the ring gains about one value in ten steps. One
        // outcome trims the storage, and the last empties the ring one time in ten, which lets it
        // grow for a while between resets.
        const int op = below(20);
        if (op < 5) {
            queue.PushHead(value);
            model.push_front(value);
        } else if (op < 10) {
            queue.PushTail(value);
            model.push_back(value);
        } else if (op < 14) {
            // The model's front is read before it is removed, and pop_front is skipped on an empty
            // deque, where it would be undefined.
            ASSERT_EQ(queue.PopHead(), model.empty() ? nullptr : model.front());
            if (!model.empty()) {
                model.pop_front();
            }
        } else if (op < 18) {
            ASSERT_EQ(queue.PopTail(), model.empty() ? nullptr : model.back());
            if (!model.empty()) {
                model.pop_back();
            }
        } else if (op == 18) {
            queue.FreeExtra();
            // Trimming leaves no free slot, so the next push must grow the ring from whatever
            // length it has then.
            ASSERT_EQ(queue.GetAlloc(), static_cast<int>(model.size()));
        } else if (below(10) == 0) {
            queue.RemoveAll();
            model.clear();
            ASSERT_EQ(queue.GetHeadPos(), queue.GetBuffer());
        }
        ASSERT_NO_FATAL_FAILURE(ExpectSame(queue, model)) << "step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(GrowBy, PtrQueueModelTest, ::testing::Values(1, 2, 3, 64));

TEST(PtrQueueTest, HeadPushOnAFreshRingWrapsToTheLastSlot) {
    CPtrQueue queue;
    queue.PushTail(P(1));
    // The first value sits in slot 0, so the slot before it is the last of the 64, number 63.
    queue.PushHead(P(2));
    EXPECT_EQ(queue.GetHeadPos(), queue.GetBuffer() + 63);
    EXPECT_EQ(queue.PopHead(), P(2));
    EXPECT_EQ(queue.PopHead(), P(1));
    EXPECT_EQ(queue.PopHead(), nullptr);
}

TEST(PtrQueueTest, TailGrowthOfARingStartingAtTheFirstSlotMovesNothing) {
    CPtrQueue queue;
    for (int i = 0; i < 64; ++i) {
        queue.PushTail(P(i + 1));
    }
    EXPECT_EQ(queue.GetAlloc(), 64);
    // Slots 0 to 63 are full and in order. The 64 new slots follow directly after the tail, so the
    // value goes to slot 64 and the head stays at 0.
    queue.PushTail(P(65));
    EXPECT_EQ(queue.GetAlloc(), 128);
    EXPECT_EQ(queue.GetHeadPos(), queue.GetBuffer());
    EXPECT_EQ(queue.GetTailPos(), queue.GetBuffer() + 64);
    std::vector<void*> expected;
    for (int i = 0; i < 65; ++i) {
        expected.push_back(P(i + 1));
    }
    EXPECT_EQ(Contents(queue), expected);
}

TEST(PtrQueueTest, HeadGrowthOfAWrappedRingMovesTheHeadRunUp) {
    CPtrQueue queue;
    for (int i = 0; i < 64; ++i) {
        queue.PushTail(P(i + 1));
    }
    queue.PopHead();
    // The pop freed slot 0 and left the head at slot 1. This push wraps into slot 0, which makes
    // the ring full with its tail below its head.
    queue.PushTail(P(65));
    EXPECT_EQ(queue.GetHeadPos(), queue.GetBuffer() + 1);
    EXPECT_EQ(queue.GetCount(), queue.GetAlloc());

    // The new slots open in the middle of the ring's order. The run from the head must end at the
    // last slot again, or stepping up from it would cross empty slots before wrapping to the tail
    // at 0. Slot 1 therefore moves to 1 + 64 = 65.
    queue.PushHead(P(100));
    EXPECT_EQ(queue.GetAlloc(), 128);
    // Slots 1..63 moved to 65..127; the new value took slot 64.
    EXPECT_EQ(queue.GetHeadPos(), queue.GetBuffer() + 64);
    EXPECT_EQ(queue.GetBuffer()[65], P(2));
    EXPECT_EQ(queue.GetTailPos(), queue.GetBuffer());
    std::vector<void*> expected{P(100)};
    for (int i = 1; i < 65; ++i) {
        expected.push_back(P(i + 1));
    }
    EXPECT_EQ(Contents(queue), expected);
}

TEST(PtrQueueTest, GrowthStepsBelowTwoBecomeOne) {
    // A step of 0 or less could never make room for a push, so it is raised to 1.
    for (int step : {-3, 0, 1}) {
        CPtrQueue queue;
        queue.SetGrowBy(step);
        EXPECT_EQ(queue.GetGrowBy(), 1) << step;
    }
    CPtrQueue queue;
    queue.SetGrowBy(2);
    EXPECT_EQ(queue.GetGrowBy(), 2);
}

TEST(PtrQueueTest, EnumerationStopsAfterTheFirstFalse) {
    CPtrQueue queue;
    for (int i = 0; i < 5; ++i) {
        queue.PushTail(P(i + 1));
    }
    struct Visit {
        int calls = 0;
        // The first call counts to 1 and returns true, the second counts to 2 and returns false,
        // so three of the five values are never visited.
        static bool StopAtSecond(void*, void* user) {
            return ++static_cast<Visit*>(user)->calls < 2;
        }
    } visit;
    queue.EnumpPtrQueue(&Visit::StopAtSecond, &visit);
    EXPECT_EQ(visit.calls, 2);
    queue.EnumpPtrQueue(nullptr, &visit);  // nothing to call
}

TEST(PtrQueueTest, SlotStepsWrapAndRefuseOutsideTheRing) {
    CPtrQueue queue;
    // The address of a local variable serves as a well-formed slot pointer that lies outside the
    // ring.
    void* outside = nullptr;
    EXPECT_EQ(queue.GetNextPos(&outside), nullptr);  // no ring yet
    queue.PushTail(P(1));
    void** first = queue.GetBuffer();
    // Stepping depends on the slot being in the ring, not on its being occupied: slot 63 holds no
    // value here.
    EXPECT_EQ(queue.GetPrevPos(first), first + 63);
    EXPECT_EQ(queue.GetNextPos(first + 63), first);
    EXPECT_EQ(queue.GetNextPos(nullptr), nullptr);
    // One past the last slot may be formed as a pointer but is not a slot, so it is refused and
    // does not wrap.
    EXPECT_EQ(queue.GetNextPos(first + 64), nullptr);
    EXPECT_EQ(queue.GetPrevPos(&outside), nullptr);
}

TEST(PtrQueueTest, RemoveAllKeepsTheRingAndFreeExtraOnEmptyFreesIt) {
    CPtrQueue queue;
    queue.PushTail(P(1));
    queue.PushTail(P(2));
    queue.RemoveAll();
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_EQ(queue.GetHeadPos(), queue.GetBuffer());
    EXPECT_EQ(queue.GetAlloc(), 64);
    queue.FreeExtra();
    EXPECT_EQ(queue.GetBuffer(), nullptr);
    EXPECT_EQ(queue.GetAlloc(), 0);
    // A head push must also work with no ring at all, allocating the 64 slots before it places the
    // value.
    queue.PushHead(P(3));
    EXPECT_EQ(queue.GetAlloc(), 64);
    EXPECT_EQ(queue.GetHead(), P(3));
}

TEST(PtrQueueTest, FreeExtraCompactsAWrappedRing) {
    CPtrQueue queue;
    queue.PushTail(P(1));
    queue.PushHead(P(2));  // head in the last slot
    // The order runs from slot 63 to slot 0. The two-slot ring must keep that order, with P(2) in
    // slot 0 and P(1) in slot 1, and not the order in memory.
    queue.FreeExtra();
    EXPECT_EQ(queue.GetAlloc(), 2);
    EXPECT_EQ(queue.GetHeadPos(), queue.GetBuffer());
    EXPECT_EQ(queue.GetTailPos(), queue.GetBuffer() + 1);
    EXPECT_EQ(Contents(queue), (std::vector<void*>{P(2), P(1)}));
}

}  // namespace
