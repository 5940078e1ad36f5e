/*
 * Runs a doubly linked list of pointers against a std::list and then pins how it treats empty
 * lists, null positions and its two ends. Nodes are addressed by NODEPOS values, and a null
 * position stands for "no node", both as an argument and at the end of a walk. The random run
 * picks one node, finds it in both lists, applies the same operation and compares. The later cases
 * also check node allocation and the walking calls that end the program.
 */
#include "libs/ulm_comm/ptrlist.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <list>
#include <random>
#include <vector>

namespace {

void* P(std::uintptr_t n) {
    return reinterpret_cast<void*>(n);
}

// GetNext returns the value at pos and moves pos to the following node, which is why the loop has
// no step of its own. The test for null must come before each call.
std::vector<void*> Forward(const CPtrlist& list) {
    std::vector<void*> out;
    for (NODEPOS pos = list.GetHeadPos(); pos != nullptr;) {
        out.push_back(list.GetNext(pos));
    }
    return out;
}

std::vector<void*> Backward(const CPtrlist& list) {
    std::vector<void*> out;
    for (NODEPOS pos = list.GetTailPos(); pos != nullptr;) {
        out.push_back(list.GetPrev(pos));
    }
    return out;
}

// The position of the idx-th node, counted from the head.
NODEPOS PosAt(const CPtrlist& list, int idx) {
    NODEPOS pos = list.GetHeadPos();
    for (int i = 0; i < idx; ++i) {
        // Called only to move pos; the value is dropped. idx may be at most the count: the count
        // itself gives null, and going further would walk from null and stop the program.
        list.GetNext(pos);
    }
    return pos;
}

void ExpectSame(const CPtrlist& list, const std::list<void*>& model) {
    ASSERT_EQ(list.GetCount(), static_cast<int>(model.size()));
    ASSERT_EQ(list.IsEmpty(), model.empty());
    ASSERT_EQ(list.GetHead(), model.empty() ? nullptr : model.front());
    ASSERT_EQ(list.GetTail(), model.empty() ? nullptr : model.back());
    ASSERT_EQ(Forward(list), std::vector<void*>(model.begin(), model.end()));
    // The backward walk uses the other set of links, so an insertion or removal that mends only
    // one direction is caught here.
    ASSERT_EQ(Backward(list), std::vector<void*>(model.rbegin(), model.rend()));
}

// A long seeded run of every operation, compared with std::list after each step. Values come
// from a small range so that Find meets duplicates.
TEST(PtrlistModelTest, BehavesAsList) {
    std::mt19937 rng(4321u);
    auto below = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    CPtrlist list;
    std::list<void*> model;

    for (int step = 0; step < 20000; ++step) {
        const int size = static_cast<int>(model.size());
        void* value = P(1 + below(12));
        // A node index, or -1 for the null position.
        const int idx = size == 0 ? -1 : below(size + 1) - 1;
        // pos and it name the same node in the two lists. With three nodes idx runs from -1 to 2,
        // and -1 gives a null position and end(), so each operation is also tried without a node.
        NODEPOS pos = idx < 0 ? nullptr : PosAt(list, idx);
        auto it = idx < 0 ? model.end() : std::next(model.begin(), idx);
        switch (below(11)) {
            case 0:
                list.AddHead(value);
                model.push_front(value);
                break;
            case 1:
                list.AddTail(value);
                model.push_back(value);
                break;
            case 2:
                // The list ignores a removal when it is empty, whereas pop_front on an empty
                // std::list is undefined, hence the check for the model.
                list.RemoveHead();
                if (size > 0) {
                    model.pop_front();
                }
                break;
            case 3:
                list.RemoveTail();
                if (size > 0) {
                    model.pop_back();
                }
                break;
            case 4:
                // Removing a node makes both pos and it unusable. Neither is touched again in this
                // step, and the next one looks them up afresh.
                list.RemoveAt(pos);
                if (pos != nullptr) {
                    model.erase(it);
                }
                break;
            case 5: {
                NODEPOS made = list.InsertAfter(pos, value);
                if (pos == nullptr) {
                    ASSERT_EQ(made, nullptr);
                } else {
                    ASSERT_EQ(list.GetAt(made), value);
                    // std::list inserts in front of its iterator, so inserting after a node means
                    // passing the one that follows, which may be end().
                    model.insert(std::next(it), value);
                }
                break;
            }
            case 6: {
                NODEPOS made = list.InsertBefore(pos, value);
                if (pos == nullptr) {
                    ASSERT_EQ(made, nullptr);
                } else {
                    ASSERT_EQ(list.GetAt(made), value);
                    model.insert(it, value);
                }
                break;
            }
            case 7:
                // With a null position the write is ignored and reading back gives null.
                list.SetAt(pos, value);
                if (pos != nullptr) {
                    *it = value;
                }
                ASSERT_EQ(list.GetAt(pos), pos != nullptr ? value : nullptr);
                break;
            case 8: {
                // A null start means from the head; otherwise the start node itself is included.
                // The model's search range is chosen to match.
                NODEPOS found = list.Find(value, pos);
                auto expected = std::find(idx < 0 ? model.begin() : it, model.end(), value);
                if (expected == model.end()) {
                    ASSERT_EQ(found, nullptr);
                } else {
                    // Values repeat, so comparing values would accept the wrong duplicate. The
                    // model's match is turned into an index and then into a position, and the
                    // nodes are compared.
                    ASSERT_EQ(
                        found,
                        PosAt(list, static_cast<int>(std::distance(model.begin(), expected))));
                }
                break;
            }
            case 9:
                if (below(10) == 0) {
                    list.RemoveAll();
                    model.clear();
                }
                break;
            default:
                list.AddTail(value);
                model.push_back(value);
                break;
        }
        ASSERT_NO_FATAL_FAILURE(ExpectSame(list, model)) << "step " << step;
        // PosAt and the two comparison walks cost time in proportion to the length, and additions
        // outnumber removals, so the length is capped.
        if (model.size() > 200) {
            list.RemoveAll();
            model.clear();
        }
    }
}

TEST(PtrlistTest, EmptyListAnswersNull) {
    CPtrlist list;
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHead(), nullptr);
    EXPECT_EQ(list.GetTail(), nullptr);
    EXPECT_EQ(list.GetHeadPos(), nullptr);
    EXPECT_EQ(list.GetTailPos(), nullptr);
    EXPECT_EQ(list.Find(nullptr, nullptr), nullptr);
    // Removals from an empty list must not take the count below 0.
    list.RemoveHead();
    list.RemoveTail();
    list.RemoveAt(nullptr);
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(PtrlistTest, FindExaminesTheStartNodeFirst) {
    CPtrlist list;
    list.AddTail(P(1));
    list.AddTail(P(2));
    list.AddTail(P(1));
    NODEPOS first = list.GetHeadPos();
    NODEPOS last = list.GetTailPos();
    EXPECT_EQ(list.Find(P(1), nullptr), first);
    EXPECT_EQ(list.Find(P(1), first), first);
    EXPECT_EQ(list.Find(P(1), last), last);
    // The search runs towards the tail and does not wrap, so the P(2) before the start node is not
    // found.
    EXPECT_EQ(list.Find(P(2), last), nullptr);
}

TEST(PtrlistTest, RemoveAtTheEndsMovesTheEnds) {
    CPtrlist list;
    list.AddTail(P(1));
    list.AddTail(P(2));
    list.AddTail(P(3));
    // The end positions are fetched anew for each removal because a removed node's position is
    // dead. After these two calls a single node is both head and tail, and removing it must clear
    // the ends.
    list.RemoveAt(list.GetHeadPos());
    list.RemoveAt(list.GetTailPos());
    EXPECT_EQ(list.GetHead(), P(2));
    EXPECT_EQ(list.GetTail(), P(2));
    EXPECT_EQ(list.GetHeadPos(), list.GetTailPos());
    list.RemoveAt(list.GetHeadPos());
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHeadPos(), nullptr);
}

TEST(PtrlistTest, InsertAtANullPositionLeavesTheListUnchanged) {
    CPtrlist list;
    list.AddTail(P(1));
    // A null position does not mean "at the end". The first node of an empty list therefore has to
    // come from AddHead or AddTail.
    EXPECT_EQ(list.InsertAfter(nullptr, P(2)), nullptr);
    EXPECT_EQ(list.InsertBefore(nullptr, P(2)), nullptr);
    EXPECT_EQ(list.GetCount(), 1);
}

TEST(PtrlistTest, NodeAllocationReportsExhaustionAsNull) {
    // A non-throwing allocation function makes the new-expression yield null, which the list
    // checks, instead of throwing past the check.
    static_assert(noexcept(_tagNODEDATA::operator new(sizeof(_tagNODEDATA))),
                  "the node's allocation must not throw");
    // There are no parentheses after the type, so the nulls expected below must come from the node
    // type's own initialisation.
    _tagNODEDATA* node = new _tagNODEDATA;
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->pData, nullptr);
    EXPECT_EQ(node->pNext, nullptr);
    EXPECT_EQ(node->pPrev, nullptr);
    delete node;
}

TEST(PtrlistDeathTest, WalkingFromANullPositionStopsTheProgram) {
    CPtrlist list;
    // The walking calls take the position by reference in order to move it, so a variable is
    // needed. Unlike GetAt, they do not accept null.
    NODEPOS pos = nullptr;
    EXPECT_DEATH(list.GetNext(pos), "ptrlist.cpp:[0-9]+: .*GetNext.*Assertion `0' failed");
    EXPECT_DEATH(list.GetPrev(pos), "GetPrev.*Assertion `0' failed");
}

}  // namespace
