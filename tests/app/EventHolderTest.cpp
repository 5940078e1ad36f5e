#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "Classes/App/QorEventHolder.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/testing/EventRecorder.h"

namespace {

void* data(intptr_t value) {
    return reinterpret_cast<void*>(value);
}

class EventHolderTest : public AppFixture {
protected:
    EventHolderTest() : m_holder(0.3f) {
        runSceneWithZorderLayers();
        m_recorder = &app().recordEvents({"A", "B", "C"});
    }

    // Starts a fade to a new scene: the dispatcher is off for its 1.5 s.
    static void startFade() {
        engine::Director::instance().replaceSceneWithFade(engine::Scene::create(), 1.5f);
    }

    std::vector<std::string> delivered() const { return m_recorder->names(); }

    QorEventHolder m_holder;
    engine::testing::EventRecorder* m_recorder;
};

TEST_F(EventHolderTest, PostsAtOnceWhileTheDispatcherIsOn) {
    m_holder.dispatchEvent("A", data(7));
    EXPECT_EQ(delivered(), std::vector<std::string>{"A"});
    EXPECT_EQ(m_recorder->lastUserData("A"), data(7));
    EXPECT_EQ(m_holder.getHeldCount(), 0u);
}

TEST_F(EventHolderTest, HoldsEventsPostedDuringAFadeAndDeliversThemInOrderAfterIt) {
    startFade();
    app().advanceSeconds(0.5);
    m_holder.dispatchEvent("A", data(1));
    m_holder.dispatchEvent("B", data(2));
    EXPECT_TRUE(delivered().empty());
    EXPECT_EQ(m_holder.getHeldCount(), 2u);

    app().advanceSeconds(1.0);
    EXPECT_TRUE(delivered().empty());
    // The fade ends at 1.5 s; the next retry, within 0.3 s, delivers both.
    app().advanceSeconds(0.3);
    EXPECT_EQ(delivered(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(m_recorder->lastUserData("B"), data(2));
    EXPECT_EQ(m_holder.getHeldCount(), 0u);
}

TEST_F(EventHolderTest, ANewEventQueuesBehindTheHeldOnes) {
    startFade();
    m_holder.dispatchEvent("A", nullptr);
    app().advanceSeconds(1.55);  // the fade is over, the retry has not come yet
    ASSERT_TRUE(engine::Director::instance().getEventDispatcher().isEnabled());
    m_holder.dispatchEvent("B", nullptr);
    EXPECT_TRUE(delivered().empty());
    app().advanceSeconds(0.3);
    EXPECT_EQ(delivered(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(EventHolderTest, AListenerThatStartsAFadeKeepsTheRestHeld) {
    engine::Director::instance().getEventDispatcher().addCustomEventListener(
        "A", [](engine::EventCustom*) { startFade(); });
    startFade();
    m_holder.dispatchEvent("A", nullptr);
    m_holder.dispatchEvent("B", nullptr);
    app().advanceSeconds(1.8);
    EXPECT_EQ(delivered(), std::vector<std::string>{"A"});
    m_holder.dispatchEvent("C", nullptr);
    app().advanceSeconds(1.8);
    EXPECT_EQ(delivered(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(EventHolderTest, ClearWaitDropsTheHeldEventsAndFreesTheirData) {
    startFade();
    int* record = new int(5);
    m_holder.dispatchEvent("A", record, [](void* held) { delete static_cast<int*>(held); });
    m_holder.dispatchEvent("B", nullptr);
    m_holder.clearWait();
    EXPECT_EQ(m_holder.getHeldCount(), 0u);
    app().advanceSeconds(2.0);
    EXPECT_TRUE(delivered().empty());
}

// A record handed over with an event belongs to its listener; one that no listener takes is
// freed by the holder, exactly once, however it goes.
TEST_F(EventHolderTest, ARecordNoListenerTakesIsFreedOnceHeldOrNot) {
    struct Case {
        const char* how;
        bool listening;     // a listener of "D" is there when the event is posted
        bool fade;          // the event is posted during a fade, so it is held
        bool leaves;        // the listener goes while the event is held
        int freedByHolder;  // how often the holder frees the record
        int taken;          // how often a listener receives it
    };
    const std::vector<Case> cases = {
        {"posted with a listener", true, false, false, 0, 1},
        {"posted with nobody listening", false, false, false, 1, 0},
        {"held and delivered to its listener", true, true, false, 0, 1},
        {"held while its listener goes", true, true, true, 1, 0},
        {"held with nobody listening", false, true, false, 1, 0},
    };
    engine::EventDispatcher& dispatcher = engine::Director::instance().getEventDispatcher();
    for (const Case& c : cases) {
        int freed = 0;
        int taken = 0;
        engine::EventListenerCustom* listener = nullptr;
        if (c.listening) {
            listener =
                dispatcher.addCustomEventListener("D", [&taken](engine::EventCustom*) { ++taken; });
        }
        if (c.fade) {
            startFade();
        }
        m_holder.dispatchEvent("D", &freed, [](void* record) { ++*static_cast<int*>(record); });
        if (c.leaves) {
            dispatcher.removeEventListener(listener);
            listener = nullptr;
        }
        app().advanceSeconds(2.0);
        EXPECT_EQ(m_holder.getHeldCount(), 0u) << c.how;
        EXPECT_EQ(freed, c.freedByHolder) << c.how;
        EXPECT_EQ(taken, c.taken) << c.how;
        if (listener != nullptr) {
            dispatcher.removeEventListener(listener);
        }
    }
}

}  // namespace
