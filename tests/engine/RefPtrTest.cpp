/*
 * Checks a smart pointer for objects that carry their own reference count: what each way of
 * filling, copying, moving and emptying it does to the count. A new object starts with one
 * reference that belongs to its creator, so a test either releases that one once the holder has
 * its own, or lets the holder adopt it. Counting destructor runs shows that an object dies exactly
 * when its last reference goes, even when its destructor reaches back into the holder.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "tests/support/EngineSuiteTest.h"

namespace {

using engine::RefPtr;
using RefPtrTest = qor::testing::EngineSuiteTest;

// An object that counts its deaths and may run a last step from its destructor.
class Tracked : public engine::Ref {
public:
    // The counter is borrowed and must outlive the object, whose destructor writes to it.
    explicit Tracked(int* deaths) : m_deaths(deaths) {}
    ~Tracked() override {
        ++*m_deaths;
        if (onDeath) {
            // Runs inside the release that dropped the last reference, so it sees the holder in
            // the middle of its own operation.
            onDeath();
        }
    }

    std::function<void()> onDeath;

private:
    int* m_deaths;
};

TEST_F(RefPtrTest, RetainsWhatItIsGivenAndReleasesItWhenDestroyed) {
    int deaths = 0;
    auto* object = new Tracked(&deaths);
    {
        RefPtr<Tracked> held(object);
        // One reference is the creator's and one the holder's.
        EXPECT_EQ(object->getReferenceCount(), 2u);
        EXPECT_EQ(held.get(), object);
        EXPECT_EQ(&*held, object);
    }
    EXPECT_EQ(object->getReferenceCount(), 1u);
    object->release();
    EXPECT_EQ(deaths, 1);
}

TEST_F(RefPtrTest, CopiesRetainAndMovesHandTheReferenceOver) {
    int deaths = 0;
    RefPtr<Tracked> first(new Tracked(&deaths));
    first->release();  // the holder's reference is now the only one
    Tracked* object = first.get();
    ASSERT_EQ(object->getReferenceCount(), 1u);

    RefPtr<Tracked> copy(first);
    EXPECT_EQ(object->getReferenceCount(), 2u);
    RefPtr<Tracked> assigned;
    assigned = copy;
    EXPECT_EQ(object->getReferenceCount(), 3u);

    RefPtr<Tracked> moved(std::move(copy));
    // A move hands its reference over without retaining, so the count stays at 3 and the source is
    // left empty.
    EXPECT_EQ(object->getReferenceCount(), 3u);
    EXPECT_FALSE(copy);
    RefPtr<Tracked> moveAssigned;
    moveAssigned = std::move(moved);
    EXPECT_EQ(object->getReferenceCount(), 3u);
    EXPECT_FALSE(moved);

    first.reset();
    assigned.reset();
    EXPECT_EQ(deaths, 0);
    // `first` and `assigned` gave up theirs, taking the count from 3 to 1, so this is the last
    // reference.
    moveAssigned.reset();
    EXPECT_EQ(deaths, 1);
}

TEST_F(RefPtrTest, ResetHoldsTheNewObjectAndReleasesTheOldOne) {
    int oldDeaths = 0;
    int newDeaths = 0;
    RefPtr<Tracked> held(new Tracked(&oldDeaths));
    held->release();
    auto* next = new Tracked(&newDeaths);

    held = next;
    EXPECT_EQ(oldDeaths, 1);
    EXPECT_EQ(held.get(), next);
    // Assigning a plain pointer retains it: the creator's reference and the holder's make 2.
    EXPECT_EQ(next->getReferenceCount(), 2u);
    next->release();

    held = nullptr;
    EXPECT_EQ(newDeaths, 1);
    EXPECT_FALSE(held);
}

TEST_F(RefPtrTest, HoldingWhatItHoldsAlreadyChangesNothing) {
    int deaths = 0;
    RefPtr<Tracked> held(new Tracked(&deaths));
    held->release();
    Tracked* object = held.get();
    RefPtr<Tracked> other(held);
    // Another name for the same holder, so the assignments through it below are a self-assignment
    // and a self-move, which must neither empty it nor change the count.
    RefPtr<Tracked>& same = held;

    held.reset(object);
    held = object;
    held = same;
    held = std::move(same);
    held = other;  // another holder of the same object
    held = std::move(other);
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(held.get(), object);
    // `held` and `other` made 2. The last move gave up one of them, leaving `other` empty.
    EXPECT_EQ(object->getReferenceCount(), 1u);
}

TEST_F(RefPtrTest, AReleasedObjectsDestructorFindsTheHolderInItsNewState) {
    int deaths = 0;
    RefPtr<Tracked> held(new Tracked(&deaths));
    held->release();
    auto* next = new Tracked(&deaths);
    Tracked* seen = nullptr;
    // Runs during the assignment below, when the old object dies. It finds `next` only if the
    // holder stores the new pointer before it releases the old one.
    held->onDeath = [&] { seen = held.get(); };

    held = next;
    next->release();
    EXPECT_EQ(seen, next);
    // Only the old object has died; the holder's reference keeps `next` alive.
    EXPECT_EQ(deaths, 1);
}

// The holder is emptied again from the destructor of the object it lets go of: each object is
// released exactly once (the sanitizer build reports a second release as a use after free).
TEST_F(RefPtrTest, ADestructorThatEmptiesTheHolderAgainReleasesEachObjectOnce) {
    struct Case {
        const char* name;
        std::function<void(RefPtr<Tracked>&, Tracked* next)> letGo;
    };
    const Case cases[] = {
        {"reset", [](RefPtr<Tracked>& held, Tracked* next) { held.reset(next); }},
        {"assign", [](RefPtr<Tracked>& held, Tracked* next) { held = next; }},
        {"move-assign", [](RefPtr<Tracked>& held, Tracked* next) { held = RefPtr<Tracked>(next); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int deaths = 0;
        RefPtr<Tracked> held(new Tracked(&deaths));
        held->release();
        held->onDeath = [&] { held.reset(); };
        auto* next = new Tracked(&deaths);

        // The old object dies in here and its destructor resets the holder, which by then has
        // `next` and drops it from 2 references to 1. The release below drops the last one, so
        // both have died once. A holder still pointing to the old object would release that again.
        c.letGo(held, next);
        next->release();
        EXPECT_FALSE(held);
        EXPECT_EQ(deaths, 2);
    }

    int deaths = 0;
    {
        RefPtr<Tracked> held(new Tracked(&deaths));
        held->release();
        // Here the holder's own destructor starts the chain, so it must already be empty when the
        // object's destructor resets it.
        held->onDeath = [&] { held.reset(); };
    }
    EXPECT_EQ(deaths, 1);
}

TEST_F(RefPtrTest, AdoptTakesOverTheCallersReferenceAndDetachHandsItBack) {
    int deaths = 0;
    RefPtr<Tracked> held = RefPtr<Tracked>::adopt(new Tracked(&deaths));
    // Adopting does not retain: the creator's reference became the holder's.
    EXPECT_EQ(held->getReferenceCount(), 1u);
    // Empties the holder without releasing, so the caller now owes the release.
    Tracked* object = held.detach();
    EXPECT_FALSE(held);
    EXPECT_EQ(object->getReferenceCount(), 1u);
    EXPECT_EQ(deaths, 0);
    object->release();
    EXPECT_EQ(deaths, 1);
}

TEST_F(RefPtrTest, ComparesWithRawPointersAndNull) {
    int deaths = 0;
    auto* object = new Tracked(&deaths);
    RefPtr<Tracked> held(object);
    RefPtr<Tracked> empty;
    // A pointer to the base class, to check that comparison also works across related types.
    const engine::Ref* base = object;

    EXPECT_TRUE(held == object);
    EXPECT_TRUE(object == held);
    EXPECT_TRUE(held == base);
    EXPECT_FALSE(held != object);
    EXPECT_TRUE(held != nullptr);
    EXPECT_TRUE(nullptr != held);
    EXPECT_TRUE(empty == nullptr);
    EXPECT_TRUE(nullptr == empty);
    EXPECT_TRUE(empty != object);
    EXPECT_TRUE(static_cast<bool>(held));
    EXPECT_FALSE(static_cast<bool>(empty));
    held.reset();
    object->release();
}

TEST_F(RefPtrTest, AVectorOfHoldersKeepsOneReferencePerElementAsItGrows) {
    int deaths = 0;
    auto* object = new Tracked(&deaths);
    {
        std::vector<RefPtr<Tracked>> items;
        for (int i = 0; i < 100; ++i) {
            items.push_back(object);
        }
        // 100 elements and the creator make 101, so the moves or copies made while the vector grew
        // left no reference behind and lost none.
        EXPECT_EQ(object->getReferenceCount(), 101u);
        std::vector<RefPtr<Tracked>> copy = items;
        EXPECT_EQ(object->getReferenceCount(), 201u);
        items.erase(items.begin(), items.begin() + 50);
        // The copy added 100, making 201. Erasing 50 shifts the rest forward and releases just 50,
        // leaving 151.
        EXPECT_EQ(object->getReferenceCount(), 151u);
    }
    // Both vectors are gone, and with them the remaining 50 and 100 references.
    EXPECT_EQ(object->getReferenceCount(), 1u);
    object->release();
    EXPECT_EQ(deaths, 1);
}

}  // namespace
