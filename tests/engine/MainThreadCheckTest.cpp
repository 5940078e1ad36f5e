#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "EngineFixture.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/event/EventListenerSet.h"
#include "engine/scene/Scheduler.h"

namespace {

using namespace engine;

using MainThreadDeathTest = EngineTest;

// Runs `call` on a thread of its own and waits for it to end.
void onAnotherThread(const std::function<void()>& call) {
    std::thread(call).join();
}

TEST_F(MainThreadDeathTest, MainThreadOnlyCallsFromAnotherThreadStopTheProgram) {
#ifdef NDEBUG
    GTEST_SKIP() << "asserts are off in this build";
#endif
    // Forking a process with threads is unsafe: each death test starts the test afresh.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Everything the calls take is made here, on the main thread. The nodes stay off the
    // running scene, so that no enter or exit (which reach the scheduler) runs in the call.
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* loose = Node::create();
    parent->addChild(child);
    Scene* next = Scene::create();
    auto* registered = EventListenerCustom::create("E", [](EventCustom*) {});
    auto* unregistered = EventListenerCustom::create("E", [](EventCustom*) {});
    dispatcher().addEventListenerWithFixedPriority(registered, 1);
    Scheduler& scheduler = director().getScheduler();
    int target = 0;
    scheduler.schedule([](float) {}, &target, "tick", 1, false);
    EventListenerSet listeners;
    listeners.add("E", [](EventCustom*) {});

    // Each call is named as the failed check names the function it stopped in.
    struct Case {
        const char* checked;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"Director::mainLoop", [] { Director::instance().mainLoop(); }},
        {"Director::replaceScene", [&] { director().replaceScene(next); }},
        {"Node::addChild", [&] { parent->addChild(loose); }},
        {"Node::removeChild", [&] { parent->removeChild(child, false); }},
        {"Scheduler::schedule", [&] { scheduler.schedule([](float) {}, &target, "t", 1, false); }},
        {"Scheduler::unschedule", [&] { scheduler.unschedule(&target, "tick"); }},
        {"Scheduler::update", [&] { scheduler.update(1); }},
        {"EventDispatcher::add",
         [&] { dispatcher().addEventListenerWithFixedPriority(unregistered, 1); }},
        {"EventDispatcher::removeEventListener",
         [&] { dispatcher().removeEventListener(registered); }},
        {"EventListenerSet::add", [&] { listeners.add("E", [](EventCustom*) {}); }},
        {"EventListenerSet::removeAll", [&] { listeners.clear(); }},
        {"EventDispatcher::dispatchEvent", [&] { dispatcher().dispatchCustomEvent("E"); }},
        {"EventDispatcher::dispatchTouch",
         [&] { dispatcher().dispatchTouch(TouchPhase::BEGAN, Vec2()); }},
        {"AutoreleasePool::add", [] { (new Node())->autorelease(); }},
        {"AutoreleasePool::drain", [] { AutoreleasePool::instance().drain(); }},
    };
    for (const Case& c : cases) {
        EXPECT_DEATH(onAnotherThread(c.run), std::string(c.checked) + ".*main thread only")
            << c.checked;
    }
}

TEST_F(EngineTest, WorkForTheMainThreadMayBeHandedOverFromAnyThread) {
    bool ran = false;
    onAnotherThread(
        [&] { director().getScheduler().performFunctionInMainThread([&] { ran = true; }); });
    app.advanceFrames(1);
    EXPECT_TRUE(ran);
}

}  // namespace
