/*
 * Tests the base panel through a small subclass that builds its page from a layout text and starts
 * the slide when it enters the scene. The fixture starts the engine and a scene with z-order
 * layers, and showPanel adds the panel to layer 3, so the slide has begun, or the frame is in
 * place, as soon as that call returns. Whether animation is allowed must therefore be chosen
 * before showPanel. Taps go through the app, and a listener behind the panel counts those it lets
 * through.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "AppFixture.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/View/panel/QorBasePanel.h"
#include "engine/base/Create.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetFinder.h"

namespace {

// A page with a 400 x 300 frame at (100, 200) holding one 100 x 60 button at its centre.
const char* const kLayout = R"({
  "format": "qor-layout", "version": 1,
  "root": { "class": "Layout", "name": "root", "size": [640, 960], "children": [
    { "class": "Layout", "name": "Panel_1", "position": [100, 200], "size": [400, 300],
      "children": [
        { "class": "Button", "name": "btn_1", "position": [200, 150], "size": [100, 60] } ] } ] }
})";

// Must match the position of Panel_1 in kLayout, since the slide tests measure the frame's
// positions from it.
const engine::Vec2 kFrameOrigin(100, 200);

class TestPanel : public QorBasePanel {
public:
    static TestPanel* create(int direction) {
        return engine::createAutoreleased<TestPanel>(&TestPanel::initWithDirection, direction);
    }

    void onEnter() override {
        QorBasePanel::onEnter();
        runAction(static_cast<RUNDIRECTION>(m_direction));
    }

    engine::Node* frame() const { return m_frame; }
    engine::ui::Button* button() const { return m_button; }
    int presses = 0;

private:
    // The order matters: the button is looked up under the frame and the frame under the root, and
    // setClipping needs both root and frame. The member pointers are plain and own nothing.
    bool initWithDirection(int direction) {
        m_direction = direction;
        if (!engine::LayerColor::init()) {
            return false;
        }
        engine::ui::Widget* root = engine::ui::LayoutReader::widgetFromText(kLayout, "test");
        m_frame = engine::ui::WidgetFinder::childByName(root, "Panel_1");
        m_button = dynamic_cast<engine::ui::Button*>(
            engine::ui::WidgetFinder::childByName(m_frame, "btn_1"));
        m_button->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType t) {
            presses += t == engine::ui::Widget::TouchEventType::ENDED ? 1 : 0;
        });
        setClipping(root, m_frame);
        return true;
    }

    int m_direction = RUNDIRECTION_RIGHT;
    engine::Node* m_frame = nullptr;
    engine::ui::Button* m_button = nullptr;
};

// The panel's dim layers (its children below everything else).
std::vector<engine::Node*> shadeLayers(const engine::Node* panel) {
    std::vector<engine::Node*> shades;
    for (engine::Node* child : panel->getChildren()) {
        // INT_MIN is the lowest z-order an int can hold and the only mark by which these layers
        // are recognised; a dim layer given another order would be missed here.
        if (child->getLocalZOrder() == INT_MIN) {
            shades.push_back(child);
        }
    }
    return shades;
}

class BasePanelTest : public AppFixture {
protected:
    explicit BasePanelTest(const engine::Size& window = engine::Size(640, 960))
        : AppFixture(window) {
        m_root = runSceneWithZorderLayers();
    }

    TestPanel* showPanel(int direction) {
        TestPanel* panel = TestPanel::create(direction);
        layer(3)->addChild(panel);
        return panel;
    }

    // A listener under every panel that counts the touches reaching it.
    void listenBelow() {
        engine::EventListenerTouchOneByOne* below = engine::EventListenerTouchOneByOne::create();
        below->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++m_touchesBelow;
            return true;
        };
        // The panel has to get each touch first, so that this listener sees just what the panel
        // did not swallow, whichever of the two was added first.
        engine::Director::instance().getEventDispatcher().addEventListenerWithFixedPriority(below,
                                                                                            10);
    }

    engine::Layer* m_root;
    int m_touchesBelow = 0;
};

struct GeometryCase {
    engine::Size window;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const GeometryCase& c, std::ostream* os) {
    *os << c.window.width << "x" << c.window.height;
}

class PanelGeometryTest : public BasePanelTest, public ::testing::WithParamInterface<GeometryCase> {
protected:
    // The parameter is set before the fixture is constructed and GetParam is static, so the window
    // size can already be passed down to the engine's start.
    PanelGeometryTest() : BasePanelTest(GetParam().window) {}
};

TEST_P(PanelGeometryTest, ThePageIsCentredAndTheDimLayerCoversTheWindowExactly) {
    QorGlobalDefine::shared()->setAllowRunAction(false);
    TestPanel* panel = showPanel(RUNDIRECTION_RIGHT);
    const engine::Size window = GetParam().window;
    const float scale = QorWindowUtil::button_scale;

    EXPECT_FLOAT_EQ(panel->getScale(), scale);
    const engine::Rect page = panel->getBoundingBoxInWorld();
    // The spare space is split evenly and may be negative: at scale 1 in a 1280 x 800 window, x
    // would be (1280 - 640) / 2 = 320 and y (800 - 960) / 2 = -80.
    EXPECT_FLOAT_EQ(page.origin.x, (window.width - 640 * scale) / 2);
    EXPECT_FLOAT_EQ(page.origin.y, (window.height - 960 * scale) / 2);
    EXPECT_FLOAT_EQ(page.size.width, 640 * scale);
    EXPECT_FLOAT_EQ(page.size.height, 960 * scale);

    std::vector<engine::Node*> shades = shadeLayers(panel);
    ASSERT_EQ(shades.size(), 1u);
    const engine::Rect dim = shades[0]->getBoundingBoxInWorld();
    // The layer is a child of the panel, so its own size and position have to cancel the panel's
    // scale and offset; the tolerance allows for the rounding this brings.
    EXPECT_NEAR(dim.origin.x, 0, 1e-3);
    EXPECT_NEAR(dim.origin.y, 0, 1e-3);
    EXPECT_NEAR(dim.size.width, window.width, 1e-3);
    EXPECT_NEAR(dim.size.height, window.height, 1e-3);
    EXPECT_EQ(shades[0]->getOpacity(), 50);
}

// The page's width to height is 0.67; the windows are narrower in shape (0.56), equal to it and
// wider (1.6).
INSTANTIATE_TEST_SUITE_P(Windows, PanelGeometryTest,
                         ::testing::Values(GeometryCase{engine::Size(720, 1280)},
                                           GeometryCase{engine::Size(640, 960)},
                                           GeometryCase{engine::Size(1280, 800)}));

struct SlideCase {
    int direction;
    engine::Vec2 start;  // where the frame starts, relative to its place
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SlideCase& c, std::ostream* os) {
    *os << "direction " << c.direction;
}

class PanelSlideTest : public BasePanelTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(PanelSlideTest, SlidesIntoItsPlaceOverSixTenthsOfASecond) {
    const SlideCase& c = GetParam();
    TestPanel* panel = showPanel(c.direction);
    engine::Node* frame = panel->frame();
    EXPECT_FLOAT_EQ(frame->getPositionX(), kFrameOrigin.x + c.start.x);
    EXPECT_FLOAT_EQ(frame->getPositionY(), kFrameOrigin.y + c.start.y);
    EXPECT_EQ(frame->getNumberOfRunningActions(), 1u);

    app().advanceSeconds(0.3);
    // For the first case x goes from 100 + 400 = 500 through 100 + 200 = 300 at half time to 100.
    EXPECT_NEAR(frame->getPositionX(), kFrameOrigin.x + c.start.x / 2, 1e-3);
    EXPECT_NEAR(frame->getPositionY(), kFrameOrigin.y + c.start.y / 2, 1e-3);
    app().advanceSeconds(0.3);
    EXPECT_FLOAT_EQ(frame->getPositionX(), kFrameOrigin.x);
    EXPECT_FLOAT_EQ(frame->getPositionY(), kFrameOrigin.y);
    EXPECT_EQ(frame->getNumberOfRunningActions(), 0u);
}

// Direction 7 has no offset, yet one action is still expected to run, leaving the frame where it
// is.
INSTANTIATE_TEST_SUITE_P(Directions, PanelSlideTest,
                         ::testing::Values(SlideCase{RUNDIRECTION_RIGHT, engine::Vec2(400, 0)},
                                           SlideCase{RUNDIRECTION_BOTTOM, engine::Vec2(0, -300)},
                                           SlideCase{7, engine::Vec2(0, 0)}));

TEST_F(BasePanelTest, WithAnimationOffThePanelShowsInPlaceAtOnce) {
    QorGlobalDefine::shared()->setAllowRunAction(false);
    TestPanel* panel = showPanel(RUNDIRECTION_RIGHT);
    EXPECT_EQ(panel->frame()->getPosition().x, kFrameOrigin.x);
    EXPECT_EQ(panel->frame()->getPosition().y, kFrameOrigin.y);
    EXPECT_EQ(panel->frame()->getNumberOfRunningActions(), 0u);
}

TEST_F(BasePanelTest, TouchesOutsideTheWidgetsAreSwallowedWhileVisible) {
    QorGlobalDefine::shared()->setAllowRunAction(false);
    listenBelow();
    TestPanel* panel = showPanel(RUNDIRECTION_RIGHT);

    app().tap(engine::Vec2(20, 20));
    EXPECT_EQ(m_touchesBelow, 0);
    app().tap(engine::testing::HeadlessApp::worldCentre(panel->button()));
    EXPECT_EQ(panel->presses, 1);
    EXPECT_EQ(m_touchesBelow, 0);

    // An invisible panel must not claim touches, although it is still in the scene.
    panel->setVisible(false);
    app().tap(engine::Vec2(20, 20));
    EXPECT_EQ(m_touchesBelow, 1);
}

TEST_F(BasePanelTest, WithTheTouchEffectATouchOutsideHidesThePanelAndPassesOn) {
    QorGlobalDefine::shared()->setAllowRunAction(false);
    listenBelow();
    TestPanel* panel = showPanel(RUNDIRECTION_RIGHT);
    panel->setTouchEffect(true);

    // A single tap does both: it hides the panel and still reaches the listener below.
    app().tap(engine::Vec2(20, 20));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(m_touchesBelow, 1);
}

TEST_F(BasePanelTest, AReenteringPanelGetsANewListenerAndKeepsItsOneDimLayer) {
    TestPanel* panel = showPanel(RUNDIRECTION_RIGHT);
    engine::EventDispatcher& dispatcher = engine::Director::instance().getEventDispatcher();
    EXPECT_EQ(dispatcher.countListenersForTarget(panel), 1u);

    // Removal drops the layer's reference, so this one keeps the panel alive until it is added
    // back; the release then leaves the layer holding it.
    panel->retain();
    panel->removeFromParentAndCleanup(false);
    EXPECT_EQ(dispatcher.countListenersForTarget(panel), 0u);
    layer(3)->addChild(panel);
    panel->release();

    EXPECT_EQ(dispatcher.countListenersForTarget(panel), 1u);
    EXPECT_EQ(shadeLayers(panel).size(), 1u);
    listenBelow();
    // The counts alone would not show that the new listener works; the swallowed tap does.
    app().tap(engine::Vec2(20, 20));
    EXPECT_EQ(m_touchesBelow, 0);
}

}  // namespace
