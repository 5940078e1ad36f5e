/*
 * Runs one set of tests over both the graphics and the sound settings page, to hold them to the
 * same contract for touches, button indices, listeners and lifetime. A traits struct gives each
 * page's types and names, and PageFamilyTest<Page> uses them to open the page, count its views and
 * count its press listeners. The view posts the index of a pressed button with kPressEvent; the
 * controller listens for it and answers with kConfirmEvent. Some tests dispatch kPressEvent
 * themselves, to reach the controller without a touch.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <type_traits>

#include "Classes/Controller/QorGraphicSetPanelController.h"
#include "Classes/Controller/QorSoundSetPanelController.h"
#include "Classes/View/panel/QorGraphicSetPanel.h"
#include "Classes/View/panel/QorSoundSetPanel.h"
#include "SettingsPageFixture.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"

namespace {

// What the family tests need to know of each settings page.
struct GraphicPageTraits {
    using Controller = QorGraphicSetPanelController;
    using View = QorGraphicSetPanel;
    static constexpr const char* kPressEvent = "EVENT_CLICK_GRAPHICSET";
    static constexpr const char* kConfirmEvent = "EVENT_CLICK_GRAPHICSET_CONFIRM";
    static constexpr const char* kLayout = "qorUI_newgame.ExportJson";
    static constexpr const char* kContainer = "Panel_16";
    static constexpr const char* kConfirmButton = "btn_4";
    static constexpr const char* kCancelButton = "btn_5";
    // Index of the last button, counted from 0 over five buttons. The tests also use kCancelIndex
    // + 1 as the first index outside the page.
    static constexpr intptr_t kCancelIndex = 4;
};

struct SoundPageTraits {
    using Controller = QorSoundSetPanelController;
    using View = QorSoundSetPanel;
    static constexpr const char* kPressEvent = "EVENT_CLICK_SOUNDSET";
    static constexpr const char* kConfirmEvent = "EVENT_CLICK_SOUNDSET_CONFIRM";
    static constexpr const char* kLayout = "qorUI_voiceSetup.ExportJson";
    static constexpr const char* kContainer = "Panel_1";
    static constexpr const char* kConfirmButton = "Button_3";
    static constexpr const char* kCancelButton = "Button_4";
    // One lower than on the graphics page, as this page has four buttons.
    static constexpr intptr_t kCancelIndex = 3;
};

// The base class depends on the template parameter, so test bodies reach inherited members through
// `this->`.
template <class Page>
class PageFamilyTest : public SettingsPageFixture {
protected:
    using Controller = typename Page::Controller;

    // Runs before the base fixture is torn down, so the app still exists when the page is removed.
    // A test that frees the controller itself must set m_controller to null, or it would be
    // released twice here.
    ~PageFamilyTest() override {
        if (m_controller != nullptr) {
            m_controller->destroy();
            m_controller->release();
        }
    }

    // Overwrites m_controller without releasing it, so an earlier controller must be gone before
    // the next call.
    Controller* open() {
        m_controller = Controller::create();
        app().advanceSeconds(0.7);
        return m_controller;
    }

    // Counts by view type, so other children of the pop-up layer do not matter.
    static size_t pagesShown() {
        size_t pages = 0;
        for (engine::Node* child : popUpLayer()->getChildren()) {
            pages += dynamic_cast<typename Page::View*>(child) != nullptr ? 1 : 0;
        }
        return pages;
    }

    // Counts listeners from any source. Tests therefore compare with a count taken before opening,
    // not with a fixed number.
    static size_t pressListeners() {
        return engine::Director::instance().getEventDispatcher().countCustomEventListeners(
            Page::kPressEvent);
    }

    // Owned by the fixture while not null. A plain pointer lets a test free the controller in the
    // middle of an event and clear it.
    Controller* m_controller = nullptr;
};

struct PageNames {
    template <class Page>
    static std::string GetName(int) {
        // Names the typed suites in test listings; a third page type would need a branch of its
        // own, or it would be listed as "Sound".
        return std::is_same_v<Page, GraphicPageTraits> ? "Graphics" : "Sound";
    }
};

using Pages = ::testing::Types<GraphicPageTraits, SoundPageTraits>;
TYPED_TEST_SUITE(PageFamilyTest, Pages, PageNames);

TYPED_TEST(PageFamilyTest, ClicksOnTouchDownAndActsOnlyOnTouchUpInside) {
    this->open();
    engine::testing::EventRecorder& events = this->app().recordEvents({TypeParam::kConfirmEvent});
    // Drops sounds recorded so far, so the counts below start at zero.
    engine::AudioEngine::instance().clearRecord();
    const engine::Vec2 centre =
        engine::testing::HeadlessApp::worldCentre(this->button(TypeParam::kCancelButton));

    this->app().touchBegan(centre);
    // The sound belongs to touch-down, the action to touch-up; the first touch gives the one
    // without the other.
    EXPECT_EQ(this->playedSounds(), std::vector<std::string>{"sound/click_btn.mp3"});
    EXPECT_EQ(events.count(TypeParam::kConfirmEvent), 0u);
    // Slid off and released outside: nothing beyond the click.
    this->app().touchMoved(engine::Vec2(5, 5));
    this->app().touchEnded(engine::Vec2(5, 5));
    EXPECT_EQ(events.count(TypeParam::kConfirmEvent), 0u);
    EXPECT_EQ(this->playedSounds().size(), 1u);

    this->app().touchBegan(centre);
    this->app().touchEnded(centre);
    // One confirm event but two sounds by now, since the abandoned touch clicked too.
    EXPECT_EQ(events.count(TypeParam::kConfirmEvent), 1u);
    EXPECT_EQ(this->playedSounds().size(), 2u);
}

TYPED_TEST(PageFamilyTest, TheViewPostsThePressedButtonsIndex) {
    this->open();
    engine::testing::EventRecorder& presses = this->app().recordEvents({TypeParam::kPressEvent});
    this->press(TypeParam::kCancelButton);
    // The expected payload is 4 for graphics and 3 for sound.
    EXPECT_EQ(presses.lastUserData(TypeParam::kPressEvent), this->data(TypeParam::kCancelIndex));
}

TYPED_TEST(PageFamilyTest, IndicesOutsideThePageAreIgnored) {
    this->open();
    engine::testing::EventRecorder& events = this->app().recordEvents(
        {TypeParam::kConfirmEvent, "EVENT_CLICK_HUMAN_COMPUTER_SCENE_SAVE_DATA"});
    engine::EventDispatcher& dispatcher = engine::Director::instance().getEventDispatcher();
    // One index below the range, the first one above it (5 for graphics, 4 for sound) and one far
    // off. The braced list needs a single element type, hence the intptr_t around the literals.
    for (intptr_t index : {intptr_t{-1}, TypeParam::kCancelIndex + 1, intptr_t{99}}) {
        dispatcher.dispatchCustomEvent(TypeParam::kPressEvent, this->data(index));
    }
    EXPECT_TRUE(events.records().empty());
}

TYPED_TEST(PageFamilyTest, DestroyRemovesThePageFromItsLayerAndStopsListening) {
    // Taken before open(), so the difference is what this one page adds.
    const size_t listenersBefore = this->pressListeners();
    engine::LayerColor* layer = this->popUpLayer();
    typename TypeParam::Controller* controller = this->open();
    EXPECT_EQ(this->pagesShown(), 1u);
    EXPECT_EQ(this->pressListeners(), listenersBefore + 1);

    controller->destroy();
    EXPECT_EQ(this->pagesShown(), 0u);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_EQ(this->pressListeners(), listenersBefore);
    engine::testing::EventRecorder& events = this->app().recordEvents({TypeParam::kConfirmEvent});
    // A cancel press would make a listening controller post kConfirmEvent, so a count of 0 shows
    // that it no longer hears the event.
    engine::Director::instance().getEventDispatcher().dispatchCustomEvent(
        TypeParam::kPressEvent, this->data(TypeParam::kCancelIndex));
    EXPECT_EQ(events.count(TypeParam::kConfirmEvent), 0u);

    // The fixture's destructor calls it once more, as m_controller is still set.
    controller->destroy();  // a second time is harmless
}

TYPED_TEST(PageFamilyTest, TheOpenerMayFreeThePageWhileItAnswers) {
    // Both ways of closing must survive this, as each posts kConfirmEvent from inside the
    // controller's own handling of the press.
    for (const char* name : {TypeParam::kConfirmButton, TypeParam::kCancelButton}) {
        this->open();
        engine::EventDispatcher& dispatcher = engine::Director::instance().getEventDispatcher();
        // As the function-set chooser does: destroy and free inside the closing event.
        engine::EventListenerCustom* opener = dispatcher.addCustomEventListener(
            TypeParam::kConfirmEvent, [this](engine::EventCustom*) {
                // The controller is freed while the code that dispatched this event is still on
                // the call stack, so that code must not touch its members after the dispatch
                // unless it keeps itself alive.
                this->m_controller->destroy();
                this->m_controller->release();
                this->m_controller = nullptr;
            });
        this->press(name);
        // Null only if the listener ran, so this also proves that the press was answered.
        EXPECT_EQ(this->m_controller, nullptr) << name;
        EXPECT_EQ(this->pagesShown(), 0u) << name;
        // Left in place, this listener would run in the next round next to the new one, and
        // whichever came second would call through a null m_controller.
        dispatcher.removeEventListener(opener);
        this->app().advanceFrames(1);
    }
}

TYPED_TEST(PageFamilyTest, FreeingTheControllerWithoutDestroyLeavesNoListener) {
    const size_t listenersBefore = this->pressListeners();
    // Bypasses open(), so m_controller stays null and the destructor does not touch the freed
    // object. release() alone has to undo the listening and the showing done by create().
    TypeParam::Controller::create()->release();
    EXPECT_EQ(this->pressListeners(), listenersBefore);
    EXPECT_EQ(this->pagesShown(), 0u);
}

TYPED_TEST(PageFamilyTest, ALayoutWithoutItsFrameGivesNoPageAndNothingFails) {
    // A copy of the layout whose frame has another name, found ahead of the real one.
    const std::string folder = this->app().writablePath() + "broken/";
    std::filesystem::create_directories(folder + "qorUI");
    std::ifstream in(std::string(QOR_SOURCE_DIR) + "/Resources/qorUI/" + TypeParam::kLayout);
    std::string layout((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The quotes are part of the search text: without them "Panel_1" would also match the start of
    // "Panel_16".
    const std::string frameName = std::string("\"") + TypeParam::kContainer + "\"";
    layout.replace(layout.find(frameName), frameName.size(), "\"Panel_gone\"");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // create() reads it.
    std::ofstream(folder + "qorUI/" + TypeParam::kLayout) << layout;
    engine::FileUtils::instance().setSearchPaths(
        {folder, std::string(QOR_SOURCE_DIR) + "/Resources"});

    EXPECT_EQ(TypeParam::View::create(), nullptr);
    EXPECT_TRUE(this->app().logContains("按钮容器加载失败了！"));

    engine::testing::EventRecorder& events = this->app().recordEvents({TypeParam::kConfirmEvent});
    // The controller is still created and listens although it has no view to show.
    this->open();
    EXPECT_EQ(this->pagesShown(), 0u);
    engine::Director::instance().getEventDispatcher().dispatchCustomEvent(
        TypeParam::kPressEvent, this->data(TypeParam::kCancelIndex));
    // Even without a view, a cancel index is answered with 0, so an opener waiting for the closing
    // event still gets it.
    EXPECT_EQ(events.lastUserData(TypeParam::kConfirmEvent), this->data(0));
}

}  // namespace
