/*
 * Closes a view from inside the event that one of its own buttons causes, and checks that the
 * controller may be destroyed and freed at that moment. A listener in the role of the owner does
 * this while the press is still being dispatched. The same test body runs for several controllers,
 * whose types are hidden behind the functions in CloseCase.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "Classes/Controller/QorOnlineBottomPanelController.h"
#include "Classes/Controller/QorPersonalInfoPanelController.h"
#include "Classes/Controller/QorPlayerInfoPanelController.h"
#include "HallInfoFixture.h"
#include "engine/event/EventListenerCustom.h"

namespace {

// One view whose owner closes it in the answer to one of its presses, as the hall does.
struct CloseCase {
    const char* name;
    // Returned as a plain Ref, so one test body can serve unrelated controller types; the
    // reference is released inside the answer.
    std::function<engine::Ref*()> open;  // the controller, already showing its view
    std::function<void(engine::Ref*)> destroy;
    const char* answer;
    const char* button;
};

template <class Controller, class... Args>
CloseCase closeCase(const char* name, const char* answer, const char* button, Args... args) {
    // The arguments are captured by value because the case outlives this call. The cast back is
    // needed since destroy is called on the concrete controller type.
    return CloseCase{
        name, [args...]() -> engine::Ref* { return Controller::create(args...); },
        [](engine::Ref* controller) { static_cast<Controller*>(controller)->destroy(); }, answer,
        button};
}

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

class CloseInAnswerTest : public HallInfoFixture,
                          public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseInAnswerTest, TheOwnerMayDestroyAndFreeTheControllerInsideTheAnswer) {
    const CloseCase& c = GetParam();
    engine::Ref* controller = c.open();
    app().advanceSeconds(0.7);
    engine::Node* view = shownView();
    ASSERT_NE(view, nullptr);
    int answers = 0;
    engine::EventDispatcher& dispatcher = engine::Director::instance().getEventDispatcher();
    engine::EventListenerCustom* owner =
        dispatcher.addCustomEventListener(c.answer, [&](engine::EventCustom*) {
            ++answers;
            // destroy comes first, because release may free the controller.
            c.destroy(controller);
            controller->release();
        });

    press(button(view, c.button));
    app().advanceFrames(1);

    EXPECT_EQ(answers, 1);
    EXPECT_EQ(popUpLayer()->getChildrenCount(), 0u);
    // The listener captures locals by reference, so it must go before they do.
    dispatcher.removeEventListener(owner);
}

INSTANTIATE_TEST_SUITE_P(
    Views, CloseInAnswerTest,
    ::testing::Values(
        closeCase<QorOnlineBottomPanelController>("BottomBar",
                                                  "EVENT_CLICK_ONLINE_BOTTOMMENU_DETAILS_BUTTON",
                                                  "btn_2"),
        closeCase<QorPlayerInfoPanelController>("Account", "EVENT_CLICK_PLAYERINFO_BACK", "btn_3"),
        closeCase<QorPersonalInfoPanelController>("Personal", "EVENT_CLICK_PERSONAL_INFO_BACK",
                                                  "btn_3", -1),
        closeCase<QorPersonalInfoPanelController>("RankMode",
                                                  "EVENT_CLICK_ONLINE_PERSONAL_BACK_TO_RANK",
                                                  "btn_1", 1)),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
