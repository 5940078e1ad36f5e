/*
 * Presses the desk bar's buttons in a headless app and follows the events they cause. A press
 * posts EVENT_CLICK_DESK_MATCH_BUTTON with the button's index, and a listener belonging to the bar
 * turns that index into the ready, change or leave event for the table. Further tests cover drags,
 * unknown indices, teardown in the middle of an event and the placement in a narrow window.
 */
#include "Classes/Controller/QorDeskMatchPanelController.h"
#include "Classes/View/panel/QorDeskMatchPanel.h"
#include "TableFixture.h"
#include "engine/event/EventListenerCustom.h"

namespace {

// The recorder is given these names, so an event posted under another name would escape the checks
// that nothing was posted.
const std::vector<std::string> kDeskEvents = {
    "EVENT_CLICK_DESK_MATCH_BUTTON", "EVENT_CLICK_DESK_MATCH_READY",
    "EVENT_CLICK_DESK_MATCH_CHANGE", "EVENT_CLICK_DESK_MATCH_LEAVE"};

class DeskBarTest : public TableFixture {
protected:
    DeskBarTest() : m_controller(QorDeskMatchPanelController::create()) {}
    ~DeskBarTest() override { close(); }

    // destroy() takes down the bar and its listener; release() then gives up the reference held
    // since create(), after which the controller may be gone. The null check lets a test close
    // early and the destructor call this again.
    void close() {
        if (m_controller != nullptr) {
            m_controller->destroy();
            m_controller->release();
            m_controller = nullptr;
        }
    }
    static QorDeskMatchPanel* bar() { return viewOn<QorDeskMatchPanel>(2); }

    QorDeskMatchPanelController* m_controller;
};

TEST_F(DeskBarTest, EachButtonCarriesItsTitleAndPostsItsOwnEvent) {
    struct Case {
        const char* widget;
        const char* title;
        intptr_t index;
        const char* event;
    };
    const Case cases[] = {
        {"btn_1", "准备", 0, "EVENT_CLICK_DESK_MATCH_READY"},
        {"btn_2", "换桌", 1, "EVENT_CLICK_DESK_MATCH_CHANGE"},
        {"btn_3", "离开", 2, "EVENT_CLICK_DESK_MATCH_LEAVE"},
    };
    engine::testing::EventRecorder& events = app().recordEvents(kDeskEvents);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widget);
        engine::ui::Button* pressed = button(bar(), c.widget);
        ASSERT_NE(pressed, nullptr);
        EXPECT_TRUE(showsText(pressed, c.title));
        events.clear();
        clearSounds();
        press(pressed);
        EXPECT_EQ(events.names(),
                  (std::vector<std::string>{"EVENT_CLICK_DESK_MATCH_BUTTON", c.event}));
        EXPECT_EQ(events.lastUserData("EVENT_CLICK_DESK_MATCH_BUTTON"), data(c.index));
        EXPECT_EQ(events.lastUserData(c.event), nullptr);
        EXPECT_EQ(clicks(), 1u);
    }
    // The bar keeps no state: it is unchanged after the presses.
    EXPECT_NE(bar(), nullptr);
}

TEST_F(DeskBarTest, AnUnknownIndexPostsNothing) {
    engine::testing::EventRecorder& events = app().recordEvents(kDeskEvents);
    for (intptr_t index : {3, 7, -1}) {
        dispatcher().dispatchCustomEvent("EVENT_CLICK_DESK_MATCH_BUTTON", data(index));
    }
    EXPECT_EQ(events.count("EVENT_CLICK_DESK_MATCH_BUTTON"), 3u);
    // The three records are the dispatched events themselves: none of the indices led to a second
    // event.
    EXPECT_EQ(events.records().size(), 3u);
}

TEST_F(DeskBarTest, APressDraggedOffClicksAndPostsNothing) {
    engine::testing::EventRecorder& events = app().recordEvents(kDeskEvents);
    clearSounds();
    dragOff(button(bar(), "btn_2"));
    // The click sounds although the touch ends elsewhere; only the event depends on the release.
    EXPECT_EQ(clicks(), 1u);
    EXPECT_TRUE(events.records().empty());
}

TEST_F(DeskBarTest, TheTableMayCloseTheBarInsideItsReadyEvent) {
    engine::testing::EventRecorder& events = app().recordEvents(kDeskEvents);
    // The bar and its controller go away while the press is still being handled, so code that runs
    // after the ready event is posted must not touch either.
    engine::EventListenerCustom* table = dispatcher().addCustomEventListener(
        "EVENT_CLICK_DESK_MATCH_READY", [this](engine::EventCustom*) { close(); });
    engine::ui::Button* ready = button(bar(), "btn_1");
    press(ready);
    EXPECT_EQ(bar(), nullptr);
    EXPECT_EQ(events.count("EVENT_CLICK_DESK_MATCH_READY"), 1u);
    // Nothing of the bar hears a later press event.
    dispatcher().dispatchCustomEvent("EVENT_CLICK_DESK_MATCH_BUTTON", data(0));
    EXPECT_EQ(events.count("EVENT_CLICK_DESK_MATCH_READY"), 1u);
    dispatcher().removeEventListener(table);
}

TEST_F(DeskBarTest, DestroyTwiceIsHarmless) {
    m_controller->destroy();
    // The fixture's destructor adds a third call, as m_controller is still set.
    m_controller->destroy();
    EXPECT_EQ(bar(), nullptr);
    EXPECT_EQ(layer(2)->getChildrenCount(), 0u);
}

class NarrowDeskBarTest : public TableFixture {
protected:
    NarrowDeskBarTest() : TableFixture(engine::Size(480, 960)) {}
};

TEST_F(NarrowDeskBarTest, TheBarIsTheCentredDesignPageOnTheStripsLayer) {
    QorDeskMatchPanelController* controller = QorDeskMatchPanelController::create();
    QorDeskMatchPanel* view = viewOn<QorDeskMatchPanel>(2);
    ASSERT_NE(view, nullptr);
    // 480 / 640 gives 0.75. The page is then 960 * 0.75 = 720 high, and half of the remaining 240
    // lies below it: 120.
    EXPECT_FLOAT_EQ(view->getScale(), 0.75f);
    EXPECT_FLOAT_EQ(view->getPositionX(), 0.0f);
    EXPECT_FLOAT_EQ(view->getPositionY(), 120.0f);
    controller->destroy();
    controller->release();
}

TEST(DeskBarLayoutTest, ALayoutWithoutContainerGivesNoBar) {
    engine::testing::HeadlessApp app;
    // The layout found under this path lacks the button container, and create() answers with null
    // and a log line instead of a bar without buttons.
    engine::FileUtils::instance().setSearchPaths({std::string(QOR_TEST_DATA_DIR)});
    EXPECT_EQ(QorDeskMatchPanel::create(), nullptr);
    EXPECT_TRUE(app.logContains("按钮容器加载失败了！"));
}

}  // namespace
