/*
 * Drives the offline menu with simulated touches and posted events on a headless engine, and
 * checks what it answers, shows and leaves behind. The fixture plays the menu's owner: its
 * listeners destroy and delete the menu while the answer is still being dispatched, so after an
 * answer m_menu is null and panel or button pointers taken earlier are stale. The settings and
 * about choices hide the menu first and answer only when the opened page ends. The parameterized
 * suites cover the direct answers, the slide-in with animation on and off, and layouts that lack
 * their container.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "Classes/Component/Http/QorNetDataManager.h"
#include "Classes/Controller/QorMenuController.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/View/panel/QorFunctionSetPanel.h"
#include "Classes/View/panel/QorSoftInfoPanel.h"
#include "Classes/View/panel/UIMenuPanel.h"
#include "ScreenFixture.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/scene/Label.h"
#include "engine/testing/EventRecorder.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetFinder.h"

namespace {

// Listeners are found by this text alone. If a name differed from the one posted, the owner would
// never hear the answer and m_menu would stay set.
const char* const kMenuEvent = "EVENT_CLICK_HUMAN_COMPUTER_SCENE_MENU";
const char* const kMenuCloseEvent = "EVENT_CLICK_HUMAN_COMPUTER_MENU_CLOSE";
const char* const kSystemSetEvent = "EVENT_CLICK_MENU_SYSTEMSET";
const char* const kSoftInfoEvent = "EVENT_CLICK_MENU_SOFTINFO";

// The number is stored in the pointer itself, so nothing is allocated and the result must not be
// dereferenced. On the usual platforms value(0) is the null pointer, so an answer of 0 and an
// answer without data compare equal.
void* value(intptr_t v) {
    return reinterpret_cast<void*>(v);
}

// The offline menu on a scene with z-order layers, owned the way the button bar owns it: the
// menu's answers destroy and free it inside their dispatch.
class MenuControllerTest : public ScreenFixture {
protected:
    // The scene runs first because it supplies the layer that popupLayer() returns and the menu is
    // shown on.
    MenuControllerTest() {
        runSceneWithZorderLayers();
        engine::EventDispatcher& dispatcher = engine::Director::instance().getEventDispatcher();
        // The handlers capture this, so they must be removed before the fixture is gone; the
        // destructor does that from m_ownerListeners.
        m_ownerListeners.push_back(dispatcher.addCustomEventListener(
            kMenuEvent, [this](engine::EventCustom*) { closeMenu(); }));
        m_ownerListeners.push_back(dispatcher.addCustomEventListener(
            kMenuCloseEvent, [this](engine::EventCustom*) { closeMenu(); }));
    }

    // Closes a menu that the test left open. This body runs before the base class frees the
    // headless app, so the engine is still there for both the menu and the listeners.
    ~MenuControllerTest() override {
        closeMenu();
        for (engine::EventListenerCustom* listener : m_ownerListeners) {
            engine::Director::instance().getEventDispatcher().removeEventListener(listener);
        }
    }

    // Overwrites m_menu without freeing an earlier menu, so call it only while m_menu is null.
    void openMenu() { m_menu = QorMenuController::create(); }
    void closeMenu() {
        // The check lets an answer, a test and the destructor each call this in turn: whoever
        // comes first frees the menu and the later calls do nothing.
        if (m_menu != nullptr) {
            m_menu->destroy();
            delete m_menu;
            m_menu = nullptr;
        }
    }

    // The pop-ups of class T on the pop-up layer.
    template <class T>
    static std::vector<T*> popups() {
        // Filtering by dynamic type tells a hidden menu panel from an about or settings panel on
        // the same layer. The pointers are borrowed and go stale once the menu is closed.
        std::vector<T*> found;
        for (engine::Node* child : popupLayer()->getChildren()) {
            if (T* panel = dynamic_cast<T*>(child)) {
                found.push_back(panel);
            }
        }
        return found;
    }
    static UIMenuPanel* menuPanel() {
        std::vector<UIMenuPanel*> panels = popups<UIMenuPanel>();
        // Two panels give null just as none does, so a menu shown twice fails the test instead of
        // passing on its first panel.
        return panels.size() == 1 ? panels[0] : nullptr;
    }
    // Counts from 1 as the widget names do, while the tags count from 0: menuButton(3) finds
    // "btn_3", whose tag is 2.
    static engine::ui::Button* menuButton(int number) {
        return dynamic_cast<engine::ui::Button*>(engine::ui::WidgetFinder::seekWidgetByName(
            menuPanel(), "btn_" + std::to_string(number)));
    }

    engine::testing::EventRecorder& recordMenuEvents() {
        // The records can still be read after the owner has freed the menu, because the user data
        // compared here are plain numbers, not pointers into it.
        return app().recordEvents({kMenuEvent, kMenuCloseEvent});
    }

    // Owned by the fixture; null means that no menu is open, which is also how tests see that an
    // answer reached the owner.
    QorMenuController* m_menu = nullptr;

private:
    std::vector<engine::EventListenerCustom*> m_ownerListeners;
};

TEST_F(MenuControllerTest, ShowsFiveButtonsWithTheLayoutsTitlesInTheMenuFont) {
    openMenu();
    ASSERT_NE(menuPanel(), nullptr);
    const char* const titles[] = {"返回主菜单", "游戏设置", "关于", "退出游戏", "关闭"};
    for (int i = 0; i < 5; ++i) {
        engine::ui::Button* button = menuButton(i + 1);
        ASSERT_NE(button, nullptr) << i;
        // The tag is what selects the choice, so it has to follow the order of the titles: btn_1
        // has tag 0 and btn_5 has tag 4.
        EXPECT_EQ(button->getTag(), i);
        EXPECT_EQ(button->getTitleText(), titles[i]);
        EXPECT_EQ(button->getTitleFontName(), "fonts/Marker Felt.ttf");
        EXPECT_EQ(button->getTitleFontSize(), 42);
    }
}

// A button that ends the menu directly, with the event and user data its answer must carry.
struct AnswerCase {
    int button;
    const char* event;
    void* userData;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << "button " << c.button;
}

class MenuAnswerTest : public MenuControllerTest,
                       public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(MenuAnswerTest, ClicksOnTouchDownAndAnswersTheBarOnTouchUp) {
    openMenu();
    // Lets a slide-in finish, so that the touches land on buttons at their final place;
    // PopupSlideTest finds the panel settled after 0.7 seconds.
    app().advanceSeconds(1.0);
    engine::testing::EventRecorder& events = recordMenuEvents();
    engine::ui::Button* button = menuButton(GetParam().button);
    // Clicks are compared with this starting count, so the test doesn't depend on the counter
    // being zero here.
    const int before = clicks();

    // The click is counted at touch-down, so a press that slides off still adds one, but it must
    // not answer.
    slideOff(button);
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_TRUE(events.records().empty());

    pressDown(button);
    EXPECT_EQ(clicks(), before + 2);
    EXPECT_TRUE(events.records().empty());
    releaseOn(button);
    // Stops the test when nothing was recorded, since records()[0] below needs an entry. The
    // button pointer is stale from here on.
    ASSERT_EQ(events.names(), std::vector<std::string>{GetParam().event});
    EXPECT_EQ(events.records()[0].userData, GetParam().userData);
    // The owner freed the menu inside the answer; its view and listeners went with it.
    EXPECT_EQ(m_menu, nullptr);
    EXPECT_EQ(popupLayer()->getChildrenCount(), 0u);
    EXPECT_EQ(listeners(kSystemSetEvent), 0u);
    EXPECT_EQ(listeners(kSoftInfoEvent), 0u);
}

// Buttons 2 and 3 are left out because they open a page instead of answering at once. Cases 1 and
// 5 have equal user data on the usual platforms and are told apart by their event.
INSTANTIATE_TEST_SUITE_P(Choices, MenuAnswerTest,
                         ::testing::Values(AnswerCase{1, kMenuEvent, value(0)},
                                           AnswerCase{4, kMenuEvent, value(1)},
                                           AnswerCase{5, kMenuCloseEvent, nullptr}),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) {
                             return "btn_" + std::to_string(info.param.button);
                         });

TEST_F(MenuControllerTest, AboutHidesTheMenuAndItsCloseEndsTheWholeMenu) {
    // Set before the about panel is made, so the text expected in its second line is known.
    QorNetDataManager::getInstance()->setVersion("3.4.5");
    openMenu();
    app().advanceSeconds(1.0);
    engine::testing::EventRecorder& events = recordMenuEvents();

    press(menuButton(3));
    EXPECT_FALSE(menuPanel()->isVisible());
    std::vector<QorSoftInfoPanel*> about = popups<QorSoftInfoPanel>();
    ASSERT_EQ(about.size(), 1u);
    engine::Node* version = engine::ui::WidgetFinder::seekWidgetByName(about[0], "Label_2");
    EXPECT_EQ(dynamic_cast<engine::Label*>(version->getChildren().at(0))->getString(), "3.4.5");
    // A second about press while the panel is open opens nothing new.
    m_menu->onTouchButton(menuButton(3), engine::ui::Widget::TouchEventType::ENDED);
    EXPECT_EQ(popups<QorSoftInfoPanel>().size(), 1u);
    EXPECT_TRUE(events.records().empty());

    app().advanceSeconds(1.0);
    press(engine::ui::WidgetFinder::seekWidgetByName(about[0], "btn_1"));
    ASSERT_EQ(events.names(), std::vector<std::string>{kMenuEvent});
    // User data 2 marks an answer that came through a page, beside 0 from button 1 and 1 from
    // button 4.
    EXPECT_EQ(events.records()[0].userData, value(2));
    EXPECT_EQ(m_menu, nullptr);
    EXPECT_EQ(popupLayer()->getChildrenCount(), 0u);
}

TEST_F(MenuControllerTest, SettingsOpenTheChooserOnceAndItsEndEndsTheWholeMenu) {
    openMenu();
    app().advanceSeconds(1.0);
    engine::testing::EventRecorder& events = recordMenuEvents();

    press(menuButton(2));
    EXPECT_FALSE(menuPanel()->isVisible());
    EXPECT_EQ(popups<QorFunctionSetPanel>().size(), 1u);
    // Calls the handler directly, so the check doesn't depend on whether a button of the hidden
    // menu can still be touched.
    m_menu->onTouchButton(menuButton(2), engine::ui::Widget::TouchEventType::ENDED);
    EXPECT_EQ(popups<QorFunctionSetPanel>().size(), 1u);

    // Posts the end of the settings page by hand, without going through the chooser's own buttons.
    post(kSystemSetEvent);
    ASSERT_EQ(events.names(), std::vector<std::string>{kMenuEvent});
    EXPECT_EQ(events.records()[0].userData, value(2));
    EXPECT_EQ(m_menu, nullptr);
    EXPECT_EQ(popupLayer()->getChildrenCount(), 0u);
    EXPECT_EQ(listeners("EVENT_CLICK_FUNCTIONSET_TOUCH"), 0u);
}

TEST_F(MenuControllerTest, ASubPageEndWithNoSuchPageOpenChangesNothing) {
    openMenu();
    engine::testing::EventRecorder& events = recordMenuEvents();
    post(kSystemSetEvent);
    post(kSoftInfoEvent);
    EXPECT_TRUE(events.records().empty());
    // An answer would have made the owner free the menu, so a menu that is still there confirms
    // that neither event was taken as a page's end.
    ASSERT_NE(m_menu, nullptr);
    EXPECT_TRUE(menuPanel()->isVisible());
    // A tag beyond the five choices does nothing either.
    menuButton(5)->setTag(5);
    m_menu->onTouchButton(menuButton(5), engine::ui::Widget::TouchEventType::ENDED);
    EXPECT_TRUE(events.records().empty());
}

TEST_F(MenuControllerTest, DestroyTakesTheMenuOffItsLayerAndStopsItsListeners) {
    openMenu();
    engine::LayerColor* layer = popupLayer();
    EXPECT_EQ(menuPanel()->getParent(), layer);
    EXPECT_EQ(listeners(kSystemSetEvent), 1u);
    EXPECT_EQ(listeners(kSoftInfoEvent), 1u);

    closeMenu();
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_EQ(listeners(kSystemSetEvent), 0u);
    EXPECT_EQ(listeners(kSoftInfoEvent), 0u);
}

TEST_F(MenuControllerTest, DestroyAlsoClosesAnAboutPanelStillOpen) {
    openMenu();
    press(menuButton(3));
    ASSERT_EQ(popups<QorSoftInfoPanel>().size(), 1u);
    // The layer holds two panels here, the hidden menu and the about panel, so reaching zero
    // children takes the removal of both.
    closeMenu();
    EXPECT_EQ(popupLayer()->getChildrenCount(), 0u);
}

// The offset is the start of the slide relative to its end: (0, -620) starts 620 below and (500,
// 0) starts 500 to the right.
struct SlideCase {
    const char* name;
    int menuButton;  // 0: the menu itself, else the menu button that opens the pop-up
    engine::Vec2 offset;
};

void PrintTo(const SlideCase& c, std::ostream* os) {
    *os << c.name;
}

class PopupSlideTest : public MenuControllerTest,
                       public ::testing::WithParamInterface<std::tuple<SlideCase, bool>> {};

// The menu rises from one panel height below; the about panel comes in from one panel width
// to the right; with animation off both show at their place at once.
TEST_P(PopupSlideTest, SlidesInOnlyWithPanelAnimationOn) {
    const SlideCase& slide = std::get<0>(GetParam());
    const bool animate = std::get<1>(GetParam());
    // Set before anything opens, so that both the menu and the pop-up are shown under the chosen
    // setting.
    QorGlobalDefine::shared()->setAllowRunAction(animate);
    openMenu();
    engine::Node* panel = menuPanel();
    if (slide.menuButton != 0) {
        app().advanceSeconds(1.0);
        press(menuButton(slide.menuButton));
        panel = popupLayer()->getChildren().back();
    }
    // The slide moves this frame inside the panel, so its position is read before time advances.
    // An animated menu frame then stands at its final y minus 620, and subtracting the offset (0,
    // -620) gives the final place.
    engine::Node* frame = engine::ui::WidgetFinder::seekWidgetByName(panel, "Panel_1");
    ASSERT_NE(frame, nullptr);
    // The layout's place of the frame, which the slide ends at.
    const engine::Vec2 place = frame->getPosition() - (animate ? slide.offset : engine::Vec2());

    // The slide must still be running after 0.3 seconds and be over after 0.7. With animation off
    // the frame has to be in place from the start.
    if (animate) {
        app().advanceSeconds(0.3);
        EXPECT_NE(frame->getPosition(), place);
    }
    app().advanceSeconds(0.4);
    EXPECT_EQ(frame->getPosition(), place);
}

INSTANTIATE_TEST_SUITE_P(
    Popups, PopupSlideTest,
    ::testing::Combine(::testing::Values(SlideCase{"Menu", 0, engine::Vec2(0, -620)},
                                         SlideCase{"About", 3, engine::Vec2(500, 0)}),
                       ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<SlideCase, bool>>& info) {
        // Combine makes four cases, named MenuStill, MenuAnimated, AboutStill and AboutAnimated.
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "Animated" : "Still");
    });

class BrokenPopupTest : public MenuControllerTest,
                        public ::testing::WithParamInterface<const char*> {};

// A layout without its container: nothing shows, the log says why, and nothing fails.
TEST_P(BrokenPopupTest, ShowsNothingAndLogsTheMissingContainer) {
    // The folder with the broken layout comes before the normal resources, so its files are found
    // first and the rest still load from the shipped assets.
    const std::vector<std::string> broken = {std::string(QOR_TEST_DATA_DIR) + "/no_container",
                                             resources()};
    const bool about = std::string(GetParam()) == "about";
    // The about case needs an intact menu to press, so its paths are switched only after the menu
    // has opened.
    if (!about) {
        useSearchPaths(broken);
    }
    openMenu();
    if (about) {
        useSearchPaths(broken);
        press(menuButton(3));
    }
    // Only the menu itself, hidden, when the about panel could not be made.
    EXPECT_EQ(popupLayer()->getChildrenCount(), about ? 1u : 0u);
    EXPECT_TRUE(app().logContains("按钮容器加载失败了！"));
    // Closing must also work when the menu's own panel was never made.
    closeMenu();
    EXPECT_EQ(popupLayer()->getChildrenCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Layouts, BrokenPopupTest, ::testing::Values("menu", "about"));

}  // namespace
