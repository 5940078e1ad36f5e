/*
 * Checks how the dispatcher delivers custom events and key events. Most tests register listeners
 * that append a tag to one shared list, dispatch, and compare the list with the exact order
 * expected. Lower priorities run first and equal ones in order of registration; changes made
 * during a dispatch are the delicate part, since a removed listener must fall silent at once yet
 * stay alive, and an added one must wait for the next event. The last test ties a key listener to
 * a layer, which hears keys only while that layer is on the running scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/event/EventListenerKeyboard.h"
#include "engine/scene/Layer.h"
#include "engine/testing/EventRecorder.h"

namespace {

using engine::EventCustom;
using engine::EventListenerCustom;

class CustomEventTest : public EngineTest {
protected:
    // Registers a listener of "E" that logs `tag` and then runs `then`.
    EventListenerCustom* listen(const std::string& tag, int priority = 1,
                                std::function<void()> then = nullptr) {
        // The tag and the follow-up are captured by value, since the listener outlives this call.
        // The tag is logged before the follow-up runs, so a follow-up that looks at the list
        // already finds its own entry there.
        auto* listener = EventListenerCustom::create("E", [this, tag, then](EventCustom*) {
            calls.push_back(tag);
            if (then) {
                then();
            }
        });
        dispatcher().addEventListenerWithFixedPriority(listener, priority);
        return listener;
    }

    std::vector<std::string> calls;
};

TEST_F(CustomEventTest, OrdersByFixedPriorityThenRegistration) {
    listen("b1", 2);
    listen("a1", 1);
    listen("b2", 2);
    listen("neg", -5);
    listen("a2", 1);
    dispatcher().dispatchCustomEvent("E");
    // Registration order was b1, a1, b2, neg, a2. Sorting by -5, 1, 2 and keeping that order among
    // equals gives neg, a1, a2, b1, b2.
    EXPECT_EQ(calls, (std::vector<std::string>{"neg", "a1", "a2", "b1", "b2"}));
}

TEST_F(CustomEventTest, ListenerRemovedDuringDispatchIsNotCalledAndLivesUntilTheEnd) {
    // Each case removes one listener from inside the first one.
    struct Case {
        const char* name;
        int removed;                        // 0: the running listener itself, 1: a later one
        std::vector<std::string> expected;  // over two dispatches
    };
    // In "self" the first listener runs once and the second in both dispatches. In "later" the
    // second listener is removed before its turn in the very first dispatch, so only "first" is
    // logged, twice.
    for (const Case& c :
         {Case{"self", 0, {"first", "second", "second"}}, Case{"later", 1, {"first", "first"}}}) {
        SCOPED_TRACE(c.name);
        calls.clear();
        // The listeners of the previous case refer to variables of a loop pass that has ended, so
        // they must go before anything is dispatched again.
        dispatcher().removeAllEventListeners();
        EventListenerCustom* listeners[2] = {};
        // The array is captured by reference because its entries are filled in only after the
        // callbacks have been made; they are read when the event arrives.
        listeners[0] = listen("first", 1, [&] {
            EventListenerCustom* victim = listeners[c.removed];
            dispatcher().removeEventListener(victim);
            dispatcher().removeEventListener(victim);  // twice is harmless
            // Still alive until the outermost dispatch returns.
            EXPECT_FALSE(victim->isRegistered());
            EXPECT_EQ(victim->getEventName(), "E");
        });
        listeners[1] = listen(c.removed == 0 ? "second" : "later");
        dispatcher().dispatchCustomEvent("E");
        // No frame runs between the two dispatches, so the autorelease pool still holds its
        // reference. In "later" the first listener touches the removed one again here and relies
        // on that.
        dispatcher().dispatchCustomEvent("E");
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(CustomEventTest, ListenerAddedDuringDispatchWaitsForTheNextEvent) {
    listen("outer", 1, [this] {
        // True only in the first dispatch, when "outer" has just logged itself, so the two
        // listeners are added once and not again by the second event.
        if (calls.size() == 1) {
            listen("added", 1);
            listen("added-first", -1);
        }
    });
    dispatcher().dispatchCustomEvent("E");
    EXPECT_EQ(calls, (std::vector<std::string>{"outer"}));
    dispatcher().dispatchCustomEvent("E");
    // The new listeners take their normal places: priority -1 goes before "outer", and the equal
    // priority 1 goes after it because it was registered later.
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "added-first", "outer", "added"}));
}

TEST_F(CustomEventTest, NestedDispatchFinishesBeforeTheOuterGoesOn) {
    dispatcher().addCustomEventListener("OUTER", [this](EventCustom*) {
        calls.push_back("outer-1");
        // Works like a plain call: the inner listener has run by the time this returns, and only
        // then does the outer event move on to its second listener.
        dispatcher().dispatchCustomEvent("E");
        calls.push_back("outer-1-after");
    });
    dispatcher().addCustomEventListener("OUTER",
                                        [this](EventCustom*) { calls.push_back("outer-2"); });
    listen("inner");
    dispatcher().dispatchCustomEvent("OUTER");
    EXPECT_EQ(calls, (std::vector<std::string>{"outer-1", "inner", "outer-1-after", "outer-2"}));
}

TEST_F(CustomEventTest, RemovalInANestedDispatchHoldsUntilTheOutermostReturns) {
    EventListenerCustom* victim =
        EventListenerCustom::create("OUTER", [this](EventCustom*) { calls.push_back("victim"); });
    victim->retain();      // to watch the dispatcher's hold on it
    // Leaves the test's own reference as the only one. Registering the listener below raises the
    // count to 2, so the dispatcher's hold can be read from the count.
    app.advanceFrames(1);  // the pool lets go of its reference
    dispatcher().addCustomEventListener(
        "INNER", [&](EventCustom*) { dispatcher().removeEventListener(victim); });
    dispatcher().addCustomEventListener("OUTER", [&](EventCustom*) {
        calls.push_back("outer");
        dispatcher().dispatchCustomEvent("INNER");
        // The nested dispatch has returned, but the outer one is still going through its
        // listeners, so the dispatcher keeps its reference until that ends and the count falls to
        // 1.
        EXPECT_EQ(victim->getReferenceCount(), 2u);  // removed, not yet let go
    });
    // Priority 5 places the victim behind the listener that logs "outer", so it is removed before
    // its turn and never logs.
    dispatcher().addEventListenerWithFixedPriority(victim, 5);
    dispatcher().dispatchCustomEvent("OUTER");
    EXPECT_EQ(calls, (std::vector<std::string>{"outer"}));
    EXPECT_EQ(victim->getReferenceCount(), 1u);
    victim->release();
}

TEST_F(CustomEventTest, UserDataAndNameReachTheListener) {
    void* seen = nullptr;
    std::string name;
    dispatcher().addCustomEventListener("DATA", [&](EventCustom* event) {
        seen = event->getUserData();
        name = event->getEventName();
    });
    // The pointer only carries a small integer and is never dereferenced.
    dispatcher().dispatchCustomEvent("DATA", reinterpret_cast<void*>(intptr_t{3}));
    EXPECT_EQ(seen, reinterpret_cast<void*>(intptr_t{3}));
    EXPECT_EQ(name, "DATA");
    EXPECT_EQ(dispatcher().countCustomEventListeners("DATA"), 1u);
    dispatcher().removeCustomEventListeners("DATA");
    EXPECT_EQ(dispatcher().countCustomEventListeners("DATA"), 0u);
}

TEST_F(CustomEventTest, DisabledDispatcherDropsEvents) {
    listen("l");
    dispatcher().setEnabled(false);
    dispatcher().dispatchCustomEvent("E");
    dispatcher().setEnabled(true);
    // Events sent while the dispatcher is disabled are lost, not queued: enabling it again
    // delivers nothing by itself.
    EXPECT_TRUE(calls.empty());
    dispatcher().dispatchCustomEvent("E");
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(CustomEventTest, RecorderSeesDeliveredEventsInOrderEvenWhenStopped) {
    // Only the named events are recorded, so "G" leaves no trace below. "F" has no listener here
    // and is recorded all the same.
    engine::testing::EventRecorder& recorder = app.recordEvents({"E", "F"});
    dispatcher().addCustomEventListener("E", [](EventCustom* event) { event->stopPropagation(); });
    // Priority 2 puts this behind the listener that stops the event, so it must not be reached.
    listen("after-stop", 2);
    dispatcher().dispatchCustomEvent("E", reinterpret_cast<void*>(intptr_t{7}));
    dispatcher().dispatchCustomEvent("F");
    dispatcher().dispatchCustomEvent("G");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"E", "F"}));
    EXPECT_EQ(recorder.lastUserData("E"), reinterpret_cast<void*>(intptr_t{7}));
}

TEST_F(EngineTest, KeyListenerOfALayerHearsOnlyWhileItsLayerRuns) {
    std::vector<int> codes;
    auto* layer = engine::Layer::create();
    // The layer spends part of the test without a parent, and this reference keeps it alive until
    // the release at the end.
    layer->retain();
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [&](engine::KeyCode code, engine::Event*) {
        codes.push_back(static_cast<int>(code));
    };
    dispatcher().addEventListenerWithSceneGraphPriority(keys, layer);
    // The listener is registered, but its layer has no running scene yet, so this key is not heard
    // and does not show up in the codes checked below.
    app.pressBack();
    EXPECT_TRUE(codes.empty());  // not on the stage yet
    scene->addChild(layer);
    app.pressBack();
    app.releaseKey(static_cast<engine::KeyCode>(10));
    EXPECT_EQ(codes, (std::vector<int>{6, 10}));
    // Removal without cleanup keeps the listener tied to the layer but silent, so the next key
    // adds nothing to the two codes.
    layer->removeFromParentAndCleanup(false);
    app.pressBack();
    EXPECT_EQ(codes.size(), 2u);
    // A layer reused in another scene keeps its listener.
    auto* next = engine::Scene::create();
    director().replaceScene(next);
    // Entering the new running scene is enough for the listener to hear keys again, without being
    // registered a second time.
    next->addChild(layer);
    app.pressBack();
    EXPECT_EQ(codes.size(), 3u);
    layer->release();
}

}  // namespace
