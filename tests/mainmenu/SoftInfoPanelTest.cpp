/*
 * Checks the about panel through its controller: the two text lines and close button it shows, the
 * event its button posts, and its removal. Each test opens one panel on the pop-up layer with
 * open() and looks up its widgets by their layout names. The close button only posts an event; the
 * panel stays until the controller's destroy() is called, here by a test or by the fixture's
 * destructor.
 */
#include <gtest/gtest.h>

#include <string>

#include "Classes/Controller/QorSoftInfoPanelController.h"
#include "Classes/View/panel/QorSoftInfoPanel.h"
#include "ScreenFixture.h"
#include "engine/scene/Label.h"
#include "engine/testing/EventRecorder.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetFinder.h"

namespace {

// The offline menu listens for this same name to learn that its about page has ended.
const char* const kCloseEvent = "EVENT_CLICK_MENU_SOFTINFO";

class SoftInfoPanelTest : public ScreenFixture {
protected:
    SoftInfoPanelTest() { runSceneWithZorderLayers(); }

    ~SoftInfoPanelTest() override {
        // Null when nothing was opened or when the test has already destroyed and deleted the
        // controller itself.
        if (m_controller != nullptr) {
            m_controller->destroy();
            delete m_controller;
        }
    }

    // Call it once per test, since a second call would overwrite the controller without freeing
    // it. Null means that the layer doesn't hold exactly one child or that the child is of another
    // type.
    QorSoftInfoPanel* open(const std::string& version) {
        m_controller = QorSoftInfoPanelController::create(version);
        return popupLayer()->getChildrenCount() == 1
                   ? dynamic_cast<QorSoftInfoPanel*>(popupLayer()->getChildren()[0])
                   : nullptr;
    }

    // The one label put at the place marked by the layout's `placeName`.
    static engine::Label* lineAt(const engine::Node* panel, const std::string& placeName) {
        engine::Node* place = engine::ui::WidgetFinder::seekWidgetByName(panel, placeName);
        // Two labels at one place fail like none at all, so text drawn twice is noticed.
        if (place == nullptr || place->getChildrenCount() != 1) {
            return nullptr;
        }
        return dynamic_cast<engine::Label*>(place->getChildren()[0]);
    }

    static engine::ui::Button* closeButton(const engine::Node* panel) {
        return dynamic_cast<engine::ui::Button*>(
            engine::ui::WidgetFinder::seekWidgetByName(panel, "btn_1"));
    }

    // Owned by the fixture. A test that deletes it must also set it to null.
    QorSoftInfoPanelController* m_controller = nullptr;
};

class SoftInfoVersionTest : public SoftInfoPanelTest,
                            public ::testing::WithParamInterface<std::string> {};

TEST_P(SoftInfoVersionTest, ShowsTheTitleAndTheVersionTextUnchanged) {
    QorSoftInfoPanel* panel = open(GetParam());
    ASSERT_NE(panel, nullptr);

    // Both lines share font, size and alignment. The anchor (0, 0.5) at position (0, 0) makes the
    // text start at the marked place and centres it vertically there.
    for (const char* place : {"Label_1", "Label_2"}) {
        engine::Label* line = lineAt(panel, place);
        ASSERT_NE(line, nullptr) << place;
        EXPECT_EQ(line->getFontKind(), engine::Label::FontKind::SYSTEM);
        EXPECT_EQ(line->getFontName(), "Arial");
        EXPECT_EQ(line->getFontSize(), 34);
        EXPECT_EQ(line->getAnchorPoint(), engine::Vec2(0, 0.5f));
        EXPECT_EQ(line->getPosition(), engine::Vec2(0, 0));
        EXPECT_EQ(line->getHorizontalAlignment(), engine::TextHAlignment::LEFT);
    }
    EXPECT_EQ(lineAt(panel, "Label_1")->getString(), "五子棋");
    EXPECT_EQ(lineAt(panel, "Label_2")->getString(), GetParam());

    engine::ui::Button* close = closeButton(panel);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getTitleText(), "关闭");
    EXPECT_EQ(close->getTitleFontName(), "fonts/Marker Felt.ttf");
    EXPECT_EQ(close->getTitleFontSize(), 42);
    EXPECT_EQ(close->getTag(), 0);
}

// The empty text and the one with outer spaces show that the version is neither replaced nor
// trimmed. Such texts can't serve as test names, so the cases are numbered Version0 to Version2.
INSTANTIATE_TEST_SUITE_P(Versions, SoftInfoVersionTest,
                         ::testing::Values("1.2.3", "", " v2.0 测试版 "),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return "Version" + std::to_string(info.index);
                         });

TEST_F(SoftInfoPanelTest, CloseClicksOnTouchDownAndPostsOnTouchUpOnly) {
    QorSoftInfoPanel* panel = open("1.0");
    app().advanceSeconds(1.0);
    engine::testing::EventRecorder& events = app().recordEvents({kCloseEvent});
    const int before = clicks();

    // Touch-down already counts the click, but only a release on the button may post, so this
    // press leaves the event count at zero.
    slideOff(closeButton(panel));
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_EQ(events.count(kCloseEvent), 0u);

    pressDown(closeButton(panel));
    EXPECT_EQ(clicks(), before + 2);
    EXPECT_EQ(events.count(kCloseEvent), 0u);
    releaseOn(closeButton(panel));
    ASSERT_EQ(events.count(kCloseEvent), 1u);
    EXPECT_EQ(events.lastUserData(kCloseEvent), nullptr);
    // The panel never closes itself: its owner does.
    EXPECT_EQ(popupLayer()->getChildrenCount(), 1u);
}

TEST_F(SoftInfoPanelTest, DestroyTakesThePanelOffItsOwnLayer) {
    ASSERT_NE(open("1.0"), nullptr);
    engine::LayerColor* layer = popupLayer();
    m_controller->destroy();
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    m_controller->destroy();  // a second destroy finds nothing to remove
    delete m_controller;
    // Keeps the destructor from using the deleted controller.
    m_controller = nullptr;
}

}  // namespace
