/*
 * Runs a growable array of pointers through the same operations as a std::vector and demands equal
 * results, then pins single rules with small fixed cases. In the random run one switch picks an
 * operation, applies it to both sides, and ExpectSame compares them before the next step. The
 * comparison covers the storage as well as the elements, because block size and unused slots are
 * visible through GetAlloc and GetData. The fixed cases cover growth, padding, shrinking,
 * self-insertion and the preconditions that end the program.
 */
#include "libs/ulm_comm/ptrary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

// Turns a number into a pointer value that is compared but never dereferenced. The tests pass
// numbers from 1 up, so a null found in an array can only be padding or an unused slot.
void* P(std::uintptr_t n) {
    return reinterpret_cast<void*>(n);
}

std::vector<void*> Contents(const CPtrAry& ary) {
    std::vector<void*> out;
    for (int i = 0; i < ary.GetCount(); ++i) {
        out.push_back(ary.GetAt(i));
    }
    return out;
}

// Count, bounds, contents and the null tail of the block against the model.
void ExpectSame(const CPtrAry& ary, const std::vector<void*>& model) {
    const int n = static_cast<int>(model.size());
    // A failed ASSERT leaves only this helper, so the caller wraps the call in
    // ASSERT_NO_FATAL_FAILURE to end its own run too.
    ASSERT_EQ(ary.GetCount(), n);
    ASSERT_EQ(ary.GetSize(), n);
    ASSERT_EQ(ary.GetUpperBound(), n - 1);
    ASSERT_EQ(ary.IsEmpty(), model.empty());
    ASSERT_GE(ary.GetAlloc(), n);
    ASSERT_EQ(Contents(ary), model);
    // The two indexes just outside the range, -1 and the count itself, must answer null instead of
    // reading a slot.
    ASSERT_EQ(ary.GetAt(-1), nullptr);
    ASSERT_EQ(ary.GetAt(n), nullptr);
    // Removal has to clear what it vacates: with 5 elements in a 64-slot block, removing one must
    // leave slots 4 to 63 null.
    for (int i = n; i < ary.GetAlloc(); ++i) {
        ASSERT_EQ(ary.GetData()[i], nullptr) << "slot " << i;
    }
}

class PtrAryModelTest : public ::testing::TestWithParam<int> {};

// A long seeded run of every mutating operation, compared with std::vector after each step.
TEST_P(PtrAryModelTest, BehavesAsVector) {
    // The seed is fixed for each growth step, so a failure reported at some step comes back at the
    // same step on the next run.
    std::mt19937 rng(1234u + GetParam());
    // Gives a number from 0 to n - 1. n must be positive, which is why callers add a constant to a
    // size that may be 0.
    auto below = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    CPtrAry ary;
    // Sets the growth step while the array is still empty. A second argument of 0, as used further
    // down, leaves the step as it is.
    ary.SetSize(0, GetParam());
    std::vector<void*> model;
    // This second array is the source for insert and append. It and otherModel must change
    // together, or later steps compare against the wrong contents.
    CPtrAry other;
    std::vector<void*> otherModel;

    for (int step = 0; step < 20000; ++step) {
        const int size = static_cast<int>(model.size());
        void* value = P(1 + below(1000));
        // Three of the twelve outcomes are Add, which weights the run towards growth; the default
        // branch is outcome 11.
        switch (below(12)) {
            case 0:
            case 1:
            case 2: {
                ASSERT_EQ(ary.Add(value), size);
                model.push_back(value);
                break;
            }
            case 3: {
                // Ranges from -1 to size + 1, so both sides of the valid range are hit. With 4
                // elements it gives -1 to 5, and only 0 to 3 may change the array.
                const int idx = below(size + 3) - 1;
                ary.RemoveAt(idx);
                if (idx >= 0 && idx < size) {
                    model.erase(model.begin() + idx);
                }
                break;
            }
            case 4: {
                const int idx = below(size + 3) - 1;
                ary.SetAt(idx, value);
                if (idx >= 0 && idx < size) {
                    model[idx] = value;
                }
                break;
            }
            case 5: {
                // Starts at 0 and n at 1, since a negative index or a zero count stops the
                // program. Past the end is legal: with size 2, idx 5 and n 2, slots 2 to 4 become
                // null, slots 5 and 6 get the value, and the count is 7.
                const int idx = below(size + 5);
                const int n = 1 + below(4);
                ary.InsertAt(idx, value, n);
                if (idx > size) {
                    model.resize(idx, nullptr);
                }
                model.insert(model.begin() + idx, n, value);
                break;
            }
            case 6: {
                // Adding first guarantees a non-empty source, because inserting an empty array
                // stops the program.
                other.Add(value);
                otherModel.push_back(value);
                const int idx = below(size + 3);
                ary.InsertAt(idx, &other);
                if (idx > size) {
                    model.resize(idx, nullptr);
                }
                model.insert(model.begin() + idx, otherModel.begin(), otherModel.end());
                break;
            }
            case 7: {
                // Append returns the index of the first appended element, which is the old count.
                // Unlike InsertAt it accepts an empty source, and then changes nothing.
                ASSERT_EQ(ary.Append(other), size);
                model.insert(model.end(), otherModel.begin(), otherModel.end());
                break;
            }
            case 8: {
                // Shrinks and grows; no block is smaller than 64 slots.
                const int newSize = below(size + 80);
                ary.SetSize(newSize, 0);
                // SetSize changes the capacity and only ever lowers the count. With 100 elements,
                // a request for 30 keeps 64 slots and drops elements 64 to 99; a request for 150
                // gives 150 slots and still 100 elements.
                const int kept = newSize < 64 ? 64 : newSize;
                if (kept < size) {
                    model.resize(kept);
                }
                ASSERT_EQ(ary.GetAlloc(), kept);
                break;
            }
            case 9: {
                // Leaves the block exactly full, or absent when there are no elements, so the next
                // insertion has to allocate.
                ary.FreeExtra();
                ASSERT_EQ(ary.GetAlloc(), size);
                break;
            }
            case 10: {
                if (below(8) == 0) {
                    ary.RemoveAll();
                    model.clear();
                }
                if (below(4) == 0) {
                    other.RemoveAll();
                    otherModel.clear();
                }
                break;
            }
            default: {
                // The copy is not compared directly. A wrong one shows when a later step inserts
                // or appends it.
                other.Copy(ary);
                otherModel = model;
                break;
            }
        }
        ASSERT_NO_FATAL_FAILURE(ExpectSame(ary, model)) << "step " << step;
        // Keep the arrays from growing without bound.
        if (model.size() > 600) {
            ary.RemoveAll();
            model.clear();
        }
        if (otherModel.size() > 40) {
            other.RemoveAll();
            otherModel.clear();
        }
    }
}

// Steps 1 to 3 make reallocation frequent; 64 is the step a new array starts with.
INSTANTIATE_TEST_SUITE_P(GrowBy, PtrAryModelTest, ::testing::Values(1, 2, 3, 64));

TEST(PtrAryTest, FreshArrayIsEmpty) {
    CPtrAry ary;
    EXPECT_TRUE(ary.IsEmpty());
    EXPECT_EQ(ary.GetUpperBound(), -1);
    EXPECT_EQ(ary.GetData(), nullptr);
    EXPECT_EQ(ary.GetAt(0), nullptr);
    EXPECT_EQ(ary[0], nullptr);
    EXPECT_EQ(ary.GetGrowBy(), 64);
}

TEST(PtrAryTest, SixtyFifthAddGrowsToOneHundredTwentyEightSlots) {
    CPtrAry ary;
    for (int i = 0; i < 64; ++i) {
        ary.Add(P(i + 1));
    }
    EXPECT_EQ(ary.GetAlloc(), 64);
    // The first block is exactly full here, so this Add enlarges it by one step, 64 + 64 = 128,
    // and returns the new element's index.
    EXPECT_EQ(ary.Add(P(65)), 64);
    EXPECT_EQ(ary.GetAlloc(), 128);
}

TEST(PtrAryTest, FirstBlockIsSixtyFourSlotsWhateverTheGrowthStep) {
    CPtrAry ary;
    ary.SetSize(0, 5);
    ary.FreeExtra();  // the block was empty: freed
    ary.Add(P(1));
    EXPECT_EQ(ary.GetAlloc(), 64);
    EXPECT_EQ(ary.GetGrowBy(), 5);
}

TEST(PtrAryTest, InsertPastTheEndPadsWithNulls) {
    CPtrAry ary;
    ary.InsertAt(3, P(7), 2);
    EXPECT_EQ(Contents(ary), (std::vector<void*>{nullptr, nullptr, nullptr, P(7), P(7)}));
}

TEST(PtrAryTest, SetSizeBelowSixtyFourAllocatesSixtyFourAndKeepsTheStep) {
    CPtrAry ary;
    // The request for 10 is raised to 64 slots, and the count stays 0 because capacity alone was
    // asked for.
    ary.SetSize(10, 0);
    EXPECT_EQ(ary.GetAlloc(), 64);
    EXPECT_EQ(ary.GetGrowBy(), 64);
    EXPECT_EQ(ary.GetCount(), 0);
}

TEST(PtrAryTest, ShrinkingSetSizeKeepsTheFirstElements) {
    CPtrAry ary;
    for (int i = 0; i < 100; ++i) {
        ary.Add(P(i + 1));
    }
    // The 100 elements sit in a 128-slot block. The cut drops P(65) to P(100), leaving P(64) last.
    ary.SetSize(64, 0);
    EXPECT_EQ(ary.GetCount(), 64);
    EXPECT_EQ(ary.GetAlloc(), 64);
    EXPECT_EQ(ary.GetAt(63), P(64));
}

TEST(PtrAryTest, FreeExtraOnAFullArrayKeepsTheBlock) {
    CPtrAry ary;
    for (int i = 0; i < 64; ++i) {
        ary.Add(P(i + 1));
    }
    void** block = ary.GetData();
    ary.FreeExtra();
    EXPECT_EQ(ary.GetData(), block);
    EXPECT_EQ(ary.GetAlloc(), 64);
}

// Freeing an empty array's block must forget it: the next Add starts a fresh 64-slot block
// instead of growing the freed one (AddressSanitizer reports the latter).
TEST(PtrAryTest, FreeExtraOnAnEmptyArrayFreesTheBlockForGood) {
    CPtrAry ary;
    ary.Add(P(1));
    ary.RemoveAll();
    ary.FreeExtra();
    EXPECT_EQ(ary.GetData(), nullptr);
    EXPECT_EQ(ary.GetAlloc(), 0);
    EXPECT_TRUE(ary.IsEmpty());
    EXPECT_EQ(ary.Add(P(2)), 0);
    EXPECT_EQ(ary.GetAlloc(), 64);
    EXPECT_EQ(ary.GetAt(0), P(2));
}

TEST(PtrAryTest, RemoveAllKeepsTheBlock) {
    CPtrAry ary;
    ary.Add(P(1));
    void** block = ary.GetData();
    ary.RemoveAll();
    EXPECT_EQ(ary.GetData(), block);
    // Reads a slot beyond the count on purpose: the kept block must not hold on to the old
    // pointer.
    EXPECT_EQ(ary.GetData()[0], nullptr);
    EXPECT_TRUE(ary.IsEmpty());
}

TEST(PtrAryTest, CopyOntoItselfKeepsTheElements) {
    CPtrAry ary;
    ary.Add(P(1));
    ary.Add(P(2));
    // A copy that emptied its destination before reading the source would lose both elements here.
    ary.Copy(ary);
    EXPECT_EQ(Contents(ary), (std::vector<void*>{P(1), P(2)}));
}

TEST(PtrAryTest, AppendToItselfDoublesOnce) {
    CPtrAry ary;
    ary.Add(P(1));
    ary.Add(P(2));
    // Source and destination grow together, so the source's count must be taken once, before the
    // append; re-reading it would never reach the end.
    EXPECT_EQ(ary.Append(ary), 2);
    EXPECT_EQ(Contents(ary), (std::vector<void*>{P(1), P(2), P(1), P(2)}));
}

// Inserting an array into itself inserts the elements it held before the call.
TEST(PtrAryTest, InsertIntoItselfInsertsTheOriginalElements) {
    struct Case {
        int index;
        std::vector<void*> expected;
    };
    // Index 1 splits the array into 1 and 2, 3, with the whole 1, 2, 3 between them. Index 5 first
    // pads slots 3 and 4 with nulls, and those nulls are not part of what is inserted.
    const std::vector<Case> cases = {
        {0, {P(1), P(2), P(3), P(1), P(2), P(3)}},
        {1, {P(1), P(1), P(2), P(3), P(2), P(3)}},
        {3, {P(1), P(2), P(3), P(1), P(2), P(3)}},
        {5, {P(1), P(2), P(3), nullptr, nullptr, P(1), P(2), P(3)}},
    };
    for (const Case& c : cases) {
        CPtrAry ary;
        ary.Add(P(1));
        ary.Add(P(2));
        ary.Add(P(3));
        ary.InsertAt(c.index, &ary);
        EXPECT_EQ(Contents(ary), c.expected) << "index " << c.index;
    }
}

TEST(PtrAryDeathTest, BrokenInsertPreconditionsStopTheProgram) {
    CPtrAry ary;
    CPtrAry empty;
    // Each statement runs in a child process, so the abort does not end the test and the arrays
    // here stay unchanged. The patterns follow the wording that glibc's assert prints.
    EXPECT_DEATH(ary.InsertAt(0, P(1), 0), "Assertion `0' failed");
    EXPECT_DEATH(ary.InsertAt(-1, P(1), 1), "InsertAt.*Assertion `0' failed");
    EXPECT_DEATH(ary.InsertAt(0, &empty), "Assertion `0' failed");
    EXPECT_DEATH(ary.InsertAt(0, nullptr), "ptrary.cpp:[0-9]+: .*Assertion `0' failed");
}

}  // namespace
