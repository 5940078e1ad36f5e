/*
 * Checks the list of draw items that DrawListBuilder makes from the director's scene: their order,
 * colour, transform and clip. A test builds a small tree of named nodes, then reads the frame back
 * either as a list of names through frameNames() or as a single item through itemOf(). Nothing is
 * put on a screen, since NullBackend just keeps the frame it was given. Each read builds the frame
 * anew, so a node changed between two reads shows its new state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/DrawListBuilder.h"
#include "engine/render/NullBackend.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "tests/support/EngineSuiteTest.h"

using namespace engine;

namespace {

// A window of 200 x 100 points with one running scene, ended after each test.
class DrawListTest : public qor::testing::EngineSuiteTest {
protected:
    void SetUp() override {
        Director::instance().setWinSize(Size(200, 100));
        scene = Scene::create();
        Director::instance().runWithScene(scene);
    }

    // A solid colour layer named `name`, `w` x `h` at `x`, `y`.
    static LayerColor* fill(const std::string& name, float x, float y, float w, float h,
                            uint8_t alpha = 255) {
        LayerColor* layer = LayerColor::create(Color4B(10, 20, 30, alpha), w, h);
        layer->setName(name);
        layer->setPosition(x, y);
        return layer;
    }

    // The names of the nodes of the director's frame, back to front.
    static std::vector<std::string> frameNames() {
        NullBackend backend;
        backend.draw(DrawListBuilder::buildFrame(Director::instance()),
                     Director::instance().getWinSize());
        std::vector<std::string> names;
        for (const DrawItem& item : backend.lastFrame()) {
            // An item without a node is one that covers the window, such as the black of a scene
            // fade.
            names.push_back(item.node ? item.node->getName() : "<window>");
        }
        return names;
    }

    // Gives a copy of the first item whose node has this name, so names must be unique within a
    // test. A missing name fails the test but still returns a default item, so the checks after it
    // run and may fail as well.
    static DrawItem itemOf(const std::string& name) {
        for (const DrawItem& item : DrawListBuilder::buildFrame(Director::instance())) {
            if (item.node && item.node->getName() == name) {
                return item;
            }
        }
        ADD_FAILURE() << "no item for " << name;
        return DrawItem();
    }

    Scene* scene = nullptr;
};

}  // namespace

TEST_F(DrawListTest, ChildrenByZThenArrivalNegativeZBelowTheParent) {
    LayerColor* parent = fill("parent", 0, 0, 100, 100);
    scene->addChild(parent);
    parent->addChild(fill("above-late", 0, 0, 10, 10), 1);
    parent->addChild(fill("below", 0, 0, 10, 10), -1);
    parent->addChild(fill("zero-first", 0, 0, 10, 10), 0);
    parent->addChild(fill("zero-second", 0, 0, 10, 10), 0);
    parent->addChild(fill("far-below", 0, 0, 10, 10), -5);
    // Siblings go by z, and the two at z 0 keep the order they were added in. The parent is drawn
    // between its children of negative z and those from 0 up.
    EXPECT_EQ(frameNames(), (std::vector<std::string>{"far-below", "below", "parent", "zero-first",
                                                      "zero-second", "above-late"}));
}

TEST_F(DrawListTest, InvisibleSubtreesAndClearItemsAreLeftOut) {
    LayerColor* hidden = fill("hidden", 0, 0, 50, 50);
    hidden->addChild(fill("under-hidden", 0, 0, 10, 10));
    hidden->setVisible(false);
    scene->addChild(hidden);
    scene->addChild(fill("clear", 0, 0, 10, 10, 0));
    scene->addChild(fill("shown", 0, 0, 10, 10));
    Label* empty = Label::createWithSystemFont("", "Arial", 20);
    empty->setName("empty-label");
    scene->addChild(empty);
    // Three reasons to be left out: a hidden ancestor, an alpha of 0, and a label with no text.
    EXPECT_EQ(frameNames(), std::vector<std::string>{"shown"});
}

TEST_F(DrawListTest, OpacityCascadesAndTransformsCompose) {
    Node* outer = Node::create();
    outer->setOpacity(128);
    outer->setPosition(50, 20);
    outer->setScale(2);
    scene->addChild(outer);
    LayerColor* inner = fill("inner", 5, 5, 10, 10, 128);
    outer->addChild(inner);

    DrawItem item = itemOf("inner");
    EXPECT_EQ(item.kind, DrawItem::Kind::FILL);
    // The two opacities multiply: 128 * 128 / 255 is about 64. Only the alpha changes; red stays
    // at the layer's own 10.
    EXPECT_EQ(item.color.a, 64);
    EXPECT_EQ(item.color.r, 10);
    // The quad is in the layer's own space and the transform takes it to the window. The corner
    // 10,10 moves by the layer's 5,5 to 15,15, doubles to 30,30, then moves by 50,20 to 80,50.
    Vec2 corner = item.transform.apply(Vec2(item.quad.getMaxX(), item.quad.getMaxY()));
    EXPECT_FLOAT_EQ(corner.x, 50 + 2 * 15);
    EXPECT_FLOAT_EQ(corner.y, 20 + 2 * 15);
}

TEST_F(DrawListTest, AClearColourLayerKeepsItsChildrenSolid) {
    Node* faded = Node::create();
    faded->setOpacity(128);
    scene->addChild(faded);
    LayerColor* clear = fill("clear", 0, 0, 200, 100, 0);
    faded->addChild(clear);
    clear->addChild(fill("panel", 10, 10, 20, 20));

    // The layer's own alpha of 0 belongs to its colour and isn't handed down, while the outer
    // node's opacity of 128 is. The panel therefore gets 255 * 128 / 255 = 128.
    EXPECT_EQ(itemOf("panel").color.a, 128);
    EXPECT_EQ(frameNames(), (std::vector<std::string>{"panel"}));
}

TEST_F(DrawListTest, LabelsCarryTextFontSizeColourAndAlignment) {
    Label* label = Label::createWithTTF("你好\nok", "fonts/Marker Felt.ttf", 30, Size(120, 80),
                                        TextHAlignment::CENTER, TextVAlignment::BOTTOM);
    label->setName("label");
    label->setTextColor(Color4B(200, 100, 50, 255));
    label->setColor(Color3B(255, 0, 255));
    label->setOpacity(51);
    scene->addChild(label);

    DrawItem item = itemOf("label");
    EXPECT_EQ(item.kind, DrawItem::Kind::TEXT);
    EXPECT_EQ(item.text, "你好\nok");
    EXPECT_EQ(item.font, "fonts/Marker Felt.ttf");
    EXPECT_FLOAT_EQ(item.fontSize, 30);
    EXPECT_EQ(item.hAlign, TextHAlignment::CENTER);
    EXPECT_EQ(item.vAlign, TextVAlignment::BOTTOM);
    // The text colour is multiplied by the node's colour, channel by channel: green is 100 * 0 /
    // 255 = 0, while red and blue meet 255 and keep 200 and 50. Alpha is 255 * 51 / 255 = 51.
    EXPECT_EQ(item.color, Color4B(200, 0, 50, 51));
    // The quad has the width the label was given, not the width of its text.
    EXPECT_FLOAT_EQ(item.quad.size.width, 120);
}

TEST_F(DrawListTest, StencilBoundsClipTheChildrenOnly) {
    // The stencil is a plain node holding a 40 x 20 picture stand-in: its subtree's box counts.
    Node* stencil = Node::create();
    stencil->addChild(fill("stencil-shape", 10, 10, 40, 20));
    ClippingNode* clipper = ClippingNode::create(stencil);
    clipper->setPosition(100, 50);
    scene->addChild(clipper);
    clipper->addChild(fill("clipped", -100, -50, 200, 100));
    scene->addChild(fill("after", 0, 0, 10, 10));

    // The stencil's shape gives no item of its own; it only sets the clip.
    EXPECT_EQ(frameNames(), (std::vector<std::string>{"clipped", "after"}));
    DrawItem clipped = itemOf("clipped");
    ASSERT_TRUE(clipped.clipped);
    // The clip is in window points: the shape's 10,10 plus the clipper's 100,50. The child covers
    // the whole window, so the limit comes from the stencil alone.
    EXPECT_EQ(clipped.clip, Rect(110, 60, 40, 20));
    EXPECT_FALSE(itemOf("after").clipped);
}

TEST_F(DrawListTest, NestedClipsIntersectAndEmptyOnesHideTheChildren) {
    ui::Layout* panel = ui::Layout::create();
    panel->setContentSize(Size(100, 100));
    panel->setClippingEnabled(true);
    scene->addChild(panel);
    Node* stencil = fill("stencil", 50, 50, 100, 100);
    ClippingNode* clipper = ClippingNode::create(stencil);
    panel->addChild(clipper);
    clipper->addChild(fill("both", 0, 0, 200, 100));
    // The panel covers 0 to 100 both ways and the stencil 50 to 150, which leaves 50 to 100 in
    // common.
    EXPECT_EQ(itemOf("both").clip, Rect(50, 50, 50, 50));

    // An empty stencil must hide the children; taking an empty clip for no clip would draw them in
    // full.
    stencil->setContentSize(Size());
    EXPECT_TRUE(frameNames().empty());
}

TEST_F(DrawListTest, InvertedClippingShowsTheChildrenAroundTheStencil) {
    ClippingNode* clipper = ClippingNode::create(fill("hole", 50, 25, 100, 50));
    clipper->setInverted(true);
    scene->addChild(clipper);
    clipper->addChild(fill("around", 0, 0, 200, 100));

    std::vector<Rect> clips;
    for (const DrawItem& item : DrawListBuilder::buildFrame(Director::instance())) {
        ASSERT_TRUE(item.clipped);
        clips.push_back(item.clip);
    }
    // The one child yields four items, one for each strip around the hole, which spans 50 to 150
    // across and 25 to 75 up: below, above, left, right. The strips don't overlap, so a
    // translucent child would not be blended twice anywhere.
    EXPECT_EQ(clips, (std::vector<Rect>{Rect(0, 0, 200, 25), Rect(0, 75, 200, 25),
                                        Rect(0, 25, 50, 50), Rect(150, 25, 50, 50)}));
}

TEST_F(DrawListTest, FadeShowsTheOutgoingSceneThenTheIncomingUnderBlack) {
    scene->addChild(fill("old", 0, 0, 10, 10));
    Scene* next = Scene::create();
    next->addChild(fill("new", 0, 0, 10, 10));
    Director& director = Director::instance();
    director.replaceSceneWithFade(next, 1.0f);

    struct Step {
        int frames;
        std::vector<std::string> names;
        // The alpha expected of the black cover, or -1 where there is none.
        int black;
    };
    // At 60 frames a second: a quarter in, half-black over the old scene; three quarters in,
    // half-black over the new one; after the end, the new scene alone.
    const Step steps[] = {
        {15, {"old", "<window>"}, 128}, {30, {"new", "<window>"}, 128}, {20, {"new"}, -1}};
    // The steps add up on one running fade: the frames are read after 15, 45 and 65 loops, the
    // last one past the 60 that a second takes.
    for (const Step& step : steps) {
        for (int i = 0; i < step.frames; ++i) {
            director.mainLoop();
        }
        EXPECT_EQ(frameNames(), step.names);
        if (step.black >= 0) {
            DrawList items = DrawListBuilder::buildFrame(director);
            // The cover has to be the last item, in front of both scenes. The margin of 2 allows
            // for rounding, as half of 255 is no whole number.
            EXPECT_NEAR(items.back().color.a, step.black, 2);
            EXPECT_EQ(items.back().quad, Rect(0, 0, 200, 100));
        }
    }
}
