#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/render/DrawListBuilder.h"
#include "engine/render/FrameChangeDetector.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/actions/Actions.h"
#include "engine/testing/HeadlessApp.h"

using namespace engine;

namespace {

// A running scene of a colour layer and a label, and the detector a host keeps.
class FrameChangeDetectorTest : public ::testing::Test {
protected:
    FrameChangeDetectorTest() {
        Scene* scene = Scene::create();
        Director::instance().runWithScene(scene);
        layer = LayerColor::create(Color4B(200, 10, 10, 255), 50, 50);
        scene->addChild(layer);
        label = Label::createWithSystemFont("1", "Arial", 20);
        label->setPosition(100, 100);
        scene->addChild(label);
        app.advanceFrames(1);
        EXPECT_TRUE(nextFrameChanged());  // the first frame is always drawn
    }

    // Runs one frame and tells whether the host would draw it.
    bool frameChanged() {
        app.advanceFrames(1);
        return nextFrameChanged();
    }
    bool nextFrameChanged() {
        return detector.changed(DrawListBuilder::buildFrame(Director::instance()));
    }
    // The frames, from 1, of the next `count` that the host would draw.
    std::vector<int> drawnFrames(int count) {
        std::vector<int> drawn;
        for (int frame = 1; frame <= count; ++frame) {
            if (frameChanged()) {
                drawn.push_back(frame);
            }
        }
        return drawn;
    }

    engine::testing::HeadlessApp app{Size(200, 200)};
    FrameChangeDetector detector;
    LayerColor* layer;
    Label* label;
};

}  // namespace

TEST_F(FrameChangeDetectorTest, AnUnchangedSceneIsNotDrawnAgain) {
    EXPECT_EQ(drawnFrames(120), std::vector<int>{});
    detector.invalidate();
    EXPECT_TRUE(nextFrameChanged());
    EXPECT_FALSE(nextFrameChanged());
}

TEST_F(FrameChangeDetectorTest, EveryKindOfVisibleChangeIsDrawnOnce) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a label's text", [&] { label->setString("2"); }},
        {"a node moved", [&] { layer->setPosition(5, 0); }},
        {"a node hidden", [&] { label->setVisible(false); }},
        {"a node shown", [&] { label->setVisible(true); }},
        {"a colour", [&] { layer->setColor(Color3B(0, 0, 255)); }},
        {"an opacity", [&] { layer->setOpacity(100); }},
        {"a node added", [&] { layer->addChild(LayerColor::create(Color4B(0, 0, 0, 255), 5, 5)); }},
        {"a node removed", [&] { layer->removeAllChildren(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_TRUE(frameChanged());
        EXPECT_FALSE(frameChanged());
    }
    // A change undone before the frame shows nothing new.
    label->setString("3");
    label->setString("2");
    EXPECT_FALSE(frameChanged());
}

TEST_F(FrameChangeDetectorTest, ATimerThatTogglesANodeIsDrawnAtEachToggleOnly) {
    // As a caret blinks: a timer every half second flips the node's visibility.
    Director::instance().getScheduler().schedule(
        [this](float) { label->setVisible(!label->isVisible()); }, this, "blink", 0.5f, false);
    EXPECT_EQ(drawnFrames(90), (std::vector<int>{30, 60, 90}));
    Director::instance().getScheduler().unscheduleAllForTarget(this);
}

TEST_F(FrameChangeDetectorTest, ARunningActionIsDrawnEveryFrameUntilItEnds) {
    layer->runAction(MoveBy::create(0.1f, Vec2(60, 0)));
    EXPECT_EQ(drawnFrames(10), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}
