/*
 * Checks the online game's menu from the press of a choice to the event the table receives. A
 * press posts EVENT_CLICK_ONLINE_MENU_MENU with the choice's index, and the controller's listener
 * acts on it. Indices 0 to 2 open a question dialog on layer 5, above the menu on layer 3, and the
 * confirmed answer goes out as an event of its own; 3 and 4 are passed on at once. The menu stays
 * open until its controller is destroyed.
 */
#include "Classes/Controller/QorOnlineMenuMenuPanelController.h"
#include "Classes/View/panel/QorOnlineMenuMenuPanel.h"
#include "Classes/View/panel/QorTipPanel.h"
#include "TableFixture.h"
#include "engine/event/EventListenerTouchOneByOne.h"

namespace {

const std::vector<std::string> kMenuEvents = {"EVENT_CLICK_ONLINE_MENU_MENU",
                                              "EVENT_CLICK_ONLINE_MENU_FUNCTION_SET",
                                              "EVENT_CLICK_ONLINE_MENU_CLOSE",
                                              "EVENT_CLICK_ONLINE_MENU_REGRET_TIPPANEL_CONFIRM",
                                              "EVENT_CLICK_ONLINE_MENU_GIVEUP_TIPPANEL_CONFIRM",
                                              "EVENT_CLICK_ONLINE_MENU_DRAW_TIPPANEL_CONFIRM"};

class OnlineMenuTest : public TableFixture {
protected:
    OnlineMenuTest() : m_controller(QorOnlineMenuMenuPanelController::create()) {}
    // Runs after tests that have already called destroy() as well, so a second destroy() must do
    // no harm. release() comes last because it may free the controller.
    ~OnlineMenuTest() override {
        m_controller->destroy();
        m_controller->release();
    }

    static QorOnlineMenuMenuPanel* menu() { return viewOn<QorOnlineMenuMenuPanel>(3); }
    static QorTipPanel* dialog() { return viewOn<QorTipPanel>(5); }
    // Choices count from 0 and widgets from 1: index 4 is btn_5.
    static engine::ui::Button* choice(int index) {
        return button(menu(), "btn_" + std::to_string(index + 1));
    }

    QorOnlineMenuMenuPanelController* m_controller;
};

TEST_F(OnlineMenuTest, TheFirstThreeChoicesAskAndTheAnswerGoesToTheTable) {
    struct Case {
        int index;
        const char* question;
        const char* answer;
    };
    const Case cases[] = {
        {0, "确定悔棋吗？", "EVENT_CLICK_ONLINE_MENU_REGRET_TIPPANEL_CONFIRM"},
        {1, "确定认输吗？", "EVENT_CLICK_ONLINE_MENU_GIVEUP_TIPPANEL_CONFIRM"},
        {2, "确定提和吗？", "EVENT_CLICK_ONLINE_MENU_DRAW_TIPPANEL_CONFIRM"},
    };
    engine::testing::EventRecorder& events = app().recordEvents(kMenuEvents);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        // The recorder and the sound count carry over between rounds, so both are emptied before
        // the press that is measured.
        events.clear();
        clearSounds();
        press(choice(c.index));
        EXPECT_EQ(clicks(), 1u);
        EXPECT_EQ(events.lastUserData("EVENT_CLICK_ONLINE_MENU_MENU"), data(c.index));
        QorTipPanel* asked = dialog();
        ASSERT_NE(asked, nullptr);
        EXPECT_TRUE(showsText(asked, c.question));
        EXPECT_TRUE(showsText(asked, "确定"));
        EXPECT_TRUE(showsText(asked, "取消"));
        // The dialog's page takes every touch: the menu below cannot be pressed meanwhile.
        press(choice(4));
        // Choice 4 would have posted the close event if the touch had got through the dialog.
        EXPECT_EQ(events.count("EVENT_CLICK_ONLINE_MENU_CLOSE"), 0u);
        // btn_2 is the confirming button: it posts the answer with 1 and takes the dialog away, so
        // the next round starts without one.
        press(button(asked, "btn_2"));
        EXPECT_EQ(events.count(c.answer), 1u);
        EXPECT_EQ(events.lastUserData(c.answer), data(1));
        EXPECT_EQ(dialog(), nullptr);
        // The menu never closes itself.
        EXPECT_NE(menu(), nullptr);
    }
}

TEST_F(OnlineMenuTest, SettingsAndCloseAreReportedAndTheMenuStays) {
    const std::pair<int, const char*> cases[] = {{3, "EVENT_CLICK_ONLINE_MENU_FUNCTION_SET"},
                                                 {4, "EVENT_CLICK_ONLINE_MENU_CLOSE"}};
    engine::testing::EventRecorder& events = app().recordEvents(kMenuEvents);
    for (const auto& c : cases) {
        events.clear();
        press(choice(c.first));
        EXPECT_EQ(events.names(),
                  (std::vector<std::string>{"EVENT_CLICK_ONLINE_MENU_MENU", c.second}));
        EXPECT_EQ(events.lastUserData(c.second), nullptr);
        EXPECT_NE(menu(), nullptr);
        EXPECT_EQ(dialog(), nullptr);
    }
}

TEST_F(OnlineMenuTest, AChoiceOutOfRangeDoesNothing) {
    engine::testing::EventRecorder& events = app().recordEvents(kMenuEvents);
    // 5 is the first index past the five choices, and -1 checks the lower end. The three records
    // counted below are these dispatches themselves.
    for (intptr_t value : {5, 99, -1}) {
        dispatcher().dispatchCustomEvent("EVENT_CLICK_ONLINE_MENU_MENU", data(value));
    }
    EXPECT_EQ(events.records().size(), 3u);
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(OnlineMenuTest, APressDraggedOffClicksAndPostsNothing) {
    engine::testing::EventRecorder& events = app().recordEvents(kMenuEvents);
    clearSounds();
    dragOff(choice(1));
    EXPECT_EQ(clicks(), 1u);
    EXPECT_TRUE(events.records().empty());
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(OnlineMenuTest, ATouchBesideTheButtonsIsSwallowed) {
    engine::testing::EventRecorder& events = app().recordEvents(kMenuEvents);
    int below = 0;
    // This listener sits on layer 1, beneath the menu, and claims whatever touch reaches it. If
    // the menu let the tap at (5, 5) through, below would become 1. The tap does not dismiss the
    // menu either.
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&below](engine::Touch*, engine::Event*) {
        ++below;
        return true;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, layer(1));
    app().tap(engine::Vec2(5, 5));
    app().advanceFrames(1);
    EXPECT_EQ(below, 0);
    EXPECT_TRUE(events.records().empty());
    EXPECT_TRUE(menu()->isVisible());
}

TEST_F(OnlineMenuTest, DestroyRemovesTheMenuAndItsListener) {
    m_controller->destroy();
    EXPECT_EQ(menu(), nullptr);
    // The controller object still exists at this point, but its listener must be gone, or index 0
    // would open the regret question.
    dispatcher().dispatchCustomEvent("EVENT_CLICK_ONLINE_MENU_MENU", data(0));
    EXPECT_EQ(dialog(), nullptr);
}

// Builds on TableFixture directly because OnlineMenuTest creates its menu in the constructor,
// before a test body could switch the animation on. The setting has to be made before create(),
// which already puts the frame at its starting point.
TEST_F(TableFixture, TheMenuSlidesInFromTheRightWhenPanelsAnimate) {
    QorGlobalDefine::shared()->setAllowRunAction(true);
    QorOnlineMenuMenuPanelController* controller = QorOnlineMenuMenuPanelController::create();
    engine::Node* frame =
        engine::ui::WidgetFinder::seekWidgetByName(viewOn<QorOnlineMenuMenuPanel>(3), "Panel_1");
    ASSERT_NE(frame, nullptr);
    const engine::Vec2 place(110, 170);
    // The frame starts one full frame width to the right of its place, at 110 plus its width.
    EXPECT_FLOAT_EQ(frame->getPositionX(), place.x + frame->getContentSize().width);
    app().advanceSeconds(0.7);
    // After 0.7 seconds the slide must be over, with the frame exactly on its place and not merely
    // close to it.
    EXPECT_EQ(frame->getPosition(), place);
    controller->destroy();
    controller->release();
}

TEST(OnlineMenuLayoutTest, ALayoutWithoutContainerGivesNoMenu) {
    engine::testing::HeadlessApp app;
    // The layout found under this path lacks the button container, so create() gives null and logs
    // the reason.
    engine::FileUtils::instance().setSearchPaths({std::string(QOR_TEST_DATA_DIR)});
    EXPECT_EQ(QorOnlineMenuMenuPanel::create(), nullptr);
    EXPECT_TRUE(app.logContains("按钮容器加载失败了！"));
}

}  // namespace
