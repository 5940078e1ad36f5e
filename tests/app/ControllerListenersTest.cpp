/*
 * Checks that freeing a controller also takes its listener off the event dispatcher. For each
 * controller in a table the test counts the listeners of one event, makes the controller and
 * releases it, and expects the count to rise by one and fall back. It then sends the event, which
 * must reach nothing that was freed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "AppFixture.h"
#include "Classes/Controller/QorLoginLayerlController.h"
#include "Classes/Controller/QorMenuController.h"
#include "Classes/Controller/QorModifyNamePanelController.h"
#include "Classes/Controller/QorNewGameController.h"
#include "Classes/Controller/QorOnlineGameLayerController.h"
#include "Classes/Controller/QorOnlineHallLayerController.h"
#include "Classes/Controller/QorSetPanelController.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace {

class ControllerListenersTest : public AppFixture {
protected:
    ControllerListenersTest() {
        qor::testing::startUpTo(qor::testing::StartUp::Settings);
        runSceneWithZorderLayers();
        // Runs the new scene for a frame, so that what it does on starting comes before the first
        // listener count.
        app().advanceFrames(1);
    }

    static engine::EventDispatcher& dispatcher() {
        return engine::Director::instance().getEventDispatcher();
    }
};

// A controller whose owner frees it without calling its destroy (or destroyLayer) first must
// not leave a listener behind that would call into the freed object.
TEST_F(ControllerListenersTest, AControllerFreedWithoutItsDestroyLeavesNoListenerBehind) {
    struct Case {
        const char* controller;
        const char* event;  // one of the events it listens to
        // Must give back a controller whose one reference belongs to the caller, because the
        // test's release has to be the call that frees it.
        std::function<engine::Ref*()> make;
    };
    const Case cases[] = {
        {"offline menu", "EVENT_CLICK_MENU_SYSTEMSET", [] { return QorMenuController::create(); }},
        {"new-game chooser", "EVENT_CLICK_HUMAN_COMPUTER_SCENE_NEWGAME_MENU",
         [] { return QorNewGameController::create(); }},
        {"game settings", "EVENT_CLICK_GAMESET", [] { return QorSetPanelController::create(); }},
        {"nickname form", "EVENT_CLICK_MODIFY_NAME_BUTTON",
         [] { return QorModifyNamePanelController::create(); }},
        {"login scene", "EVENT_CLICK_ONLINE_LOGIN_SUCCESS",
         [] {
             QorLoginLayerlController* controller = QorLoginLayerlController::create();
             // This controller listens only after addEventListener, while the four above are
             // expected to listen as soon as create returns.
             controller->addEventListener();
             return controller;
         }},
        {"hall", "EVENT_CLICK_ONLINE_ROOM_ARDER",
         [] {
             QorOnlineHallLayerController* controller = QorOnlineHallLayerController::create();
             controller->addEventListener();
             return controller;
         }},
        {"table", "EVENT_CLICK_DESK_MATCH_READY",
         [] {
             QorOnlineGameLayerController* controller = QorOnlineGameLayerController::create();
             controller->addEventListener();
             return controller;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.controller);
        // Taken anew for each case, since other objects may listen to the same event.
        const size_t before = dispatcher().countCustomEventListeners(c.event);
        engine::Ref* controller = c.make();
        EXPECT_EQ(dispatcher().countCustomEventListeners(c.event), before + 1);
        controller->release();
        EXPECT_EQ(dispatcher().countCustomEventListeners(c.event), before);
        // Nothing of the freed controller hears it.
        dispatcher().dispatchCustomEvent(c.event);
        // Work put off to the next frame would also reach the freed controller, so one frame runs
        // while the trace still names the case.
        app().advanceFrames(1);
    }
}

}  // namespace
