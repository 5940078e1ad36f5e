/*
 * Checks that a set of custom event listeners registers them at one fixed priority and later
 * removes just those, whether by a clear, by its destruction or from inside a running callback.
 * The callbacks made by the fixture append their tags to one list, so its content tells both which
 * listeners ran and in what order. Counting a name's listeners in the dispatcher checks the
 * registration apart from the calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/event/EventListenerSet.h"

namespace {

using engine::EventCustom;
using engine::EventListenerCustom;
using engine::EventListenerSet;

class EventListenerSetTest : public EngineTest {
protected:
    // A callback that logs `tag` and then runs `then`.
    EventListenerCustom::Callback logging(const std::string& tag,
                                          std::function<void()> then = nullptr) {
        // `tag` and `then` are copied into the callback, so temporaries may be passed; `this` is a
        // plain pointer, so the callback must not run once the fixture is gone.
        return [this, tag, then](EventCustom*) {
            calls.push_back(tag);
            if (then) {
                then();
            }
        };
    }

    size_t listening(const char* name) const {
        return dispatcher().countCustomEventListeners(name);
    }

    std::vector<std::string> calls;
};

TEST_F(EventListenerSetTest, AddsAtFixedPriorityOneInRegistrationOrder) {
    EventListenerSet set;
    EventListenerCustom* first = set.add("E", logging("set-1"));
    dispatcher().addEventListenerWithFixedPriority(EventListenerCustom::create("E", logging("p2")),
                                                   2);
    dispatcher().addCustomEventListener("E", logging("direct"));
    set.add("E", logging("set-2"));
    dispatcher().addEventListenerWithFixedPriority(EventListenerCustom::create("E", logging("p0")),
                                                   0);
    dispatcher().dispatchCustomEvent("E");
    // Lower priorities run first: "p0" at 0, then the three at 1 in the order they were added,
    // then "p2" at 2 although it was registered second. "direct" falls between the set's two, so a
    // plain custom listener shares priority 1 with them.
    EXPECT_EQ(calls, (std::vector<std::string>{"p0", "set-1", "direct", "set-2", "p2"}));
    EXPECT_EQ(first->getFixedPriority(), 1);
    EXPECT_EQ(first->getEventName(), "E");
    EXPECT_EQ(set.size(), 2u);
}

TEST_F(EventListenerSetTest, ClearRemovesEveryListenerAndEmptiesTheHandles) {
    EventListenerSet set;
    EventListenerCustom* handleA = nullptr;
    EventListenerCustom* handleB = nullptr;
    set.add(&handleA, "A", logging("a"));
    set.add(&handleB, "B", logging("b"));
    set.add("A", logging("a-2"));
    dispatcher().addCustomEventListener("A", logging("other"));
    ASSERT_NE(handleA, nullptr);
    EXPECT_EQ(handleA->getEventName(), "A");
    EXPECT_EQ(handleB->getEventName(), "B");
    EXPECT_EQ(listening("A"), 3u);

    set.clear();
    EXPECT_EQ(handleA, nullptr);
    EXPECT_EQ(handleB, nullptr);
    EXPECT_EQ(set.size(), 0u);
    EXPECT_EQ(listening("A"), 1u);  // what the set did not add stays
    EXPECT_EQ(listening("B"), 0u);
    dispatcher().dispatchCustomEvent("A");
    dispatcher().dispatchCustomEvent("B");
    EXPECT_EQ(calls, (std::vector<std::string>{"other"}));

    set.clear();  // twice is harmless
    EXPECT_EQ(listening("A"), 1u);

    // The set is used again after a clear, as an owner that listens anew does.
    set.add(&handleA, "A", logging("again"));
    dispatcher().dispatchCustomEvent("A");
    // The list is not emptied between the dispatches. The first gave "other"; this one gives
    // "other" and then "again", because the new listener was registered later at the same
    // priority.
    EXPECT_EQ(calls, (std::vector<std::string>{"other", "other", "again"}));
}

TEST_F(EventListenerSetTest, DestructionRemovesEveryListener) {
    EventListenerCustom* handle = nullptr;
    {
        EventListenerSet set;
        set.add(&handle, "E", logging("gone"));
        set.add("F", logging("gone too"));
        EXPECT_EQ(listening("E") + listening("F"), 2u);
    }
    // The end of the block destroyed the set, with no call to clear.
    EXPECT_EQ(listening("E") + listening("F"), 0u);
    dispatcher().dispatchCustomEvent("E");
    dispatcher().dispatchCustomEvent("F");
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventListenerSetTest, ClearInsideOneOfItsOwnCallbacksStopsTheRestOfTheDispatch) {
    EventListenerSet set;
    // The captures of the running callback must outlive the clear until it returns.
    auto alive = std::make_shared<std::string>("captured");
    set.add("E", [&, alive](EventCustom*) {
        set.clear();
        set.clear();
        // Reads a capture after the set has let go of the listener. If the clear destroyed the
        // callback at once, this would read freed memory.
        calls.push_back(*alive);
    });
    set.add("E", logging("later"));
    dispatcher().addCustomEventListener("E", logging("other"));
    dispatcher().dispatchCustomEvent("E");
    dispatcher().dispatchCustomEvent("E");
    // In the first dispatch "later" is skipped, since the clear removed it before its turn, while
    // "other" still runs. The second dispatch reaches "other" alone.
    EXPECT_EQ(calls, (std::vector<std::string>{"captured", "other", "other"}));
    EXPECT_EQ(listening("E"), 1u);
}

TEST_F(EventListenerSetTest, AnOwnerMayFreeItsSetInsideOneOfTheSetsCallbacks) {
    // A controller that frees itself in the listener of its closing event.
    auto* set = new EventListenerSet();
    set->add("E", [&](EventCustom*) {
        // The destructor removes the very listener that is running, yet the next line still uses
        // the callback's captures. The listener therefore has to stay alive by something other
        // than the set until the callback returns.
        delete set;
        calls.push_back("freed");
    });
    set->add("E", logging("later"));
    dispatcher().dispatchCustomEvent("E");
    dispatcher().dispatchCustomEvent("E");
    EXPECT_EQ(calls, (std::vector<std::string>{"freed"}));
    EXPECT_EQ(listening("E"), 0u);
}

TEST_F(EventListenerSetTest, AListenerSomeoneElseRemovedIsLetGoWithoutTouchingOthers) {
    EventListenerSet set;
    EventListenerCustom* handle = nullptr;
    set.add(&handle, "E", logging("set"));
    // Takes the listener out behind the set's back: the set still lists it and the handle still
    // points to it.
    dispatcher().removeAllEventListeners();
    // Held by the set still, so no later listener can be taken for it.
    EXPECT_FALSE(handle->isRegistered());
    dispatcher().addCustomEventListener("E", logging("later"));
    set.clear();
    EXPECT_EQ(handle, nullptr);
    // The clear must go by the listener object and not by the name "E", or the later listener
    // would be lost too.
    EXPECT_EQ(listening("E"), 1u);
    dispatcher().dispatchCustomEvent("E");
    EXPECT_EQ(calls, (std::vector<std::string>{"later"}));
}

TEST_F(EventListenerSetTest, AddsAMemberFunctionOfATarget) {
    struct Base {
        void onEvent(EventCustom* event) { seen.push_back(event->getEventName()); }
        std::vector<std::string> seen;
    };
    struct Target : Base {};
    Target target;
    EventListenerSet set;
    // `onEvent` is declared in Base, so `&Target::onEvent` is a pointer to a member of Base. The
    // call compiles only if `add` accepts a target whose type differs from the member pointer's
    // class.
    set.add("E", &target, &Target::onEvent);
    dispatcher().dispatchCustomEvent("E");
    EXPECT_EQ(target.seen, (std::vector<std::string>{"E"}));
}

}  // namespace
