#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/OffscreenCanvas.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SdlTextMetrics.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

const Color4B kBar(0, 0, 0, 255);
const Color4B kRed(255, 0, 0, 255);
const Color4B kGreen(0, 255, 0, 255);

// A page of 200 x 300 points drawn on targets of other sizes and shapes.
class PageOnTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::instance().setWinSize(Size(200, 300));
        TextMetrics::setCurrent(&metrics);
        scene = Scene::create();
        Director::instance().runWithScene(scene);
    }
    void TearDown() override {
        TextMetrics::setCurrent(nullptr);
        AutoreleasePool::instance().drain();
    }

    // The running scene drawn on a new target of `wide` x `high` pixels.
    std::unique_ptr<OffscreenCanvas> draw(int wide, int high) {
        auto canvas = std::make_unique<OffscreenCanvas>(wide, high);
        EXPECT_TRUE(canvas->isValid());
        SdlBackend backend(canvas->renderer(), fonts);
        backend.draw(DrawListBuilder::buildFrame(Director::instance()),
                     Director::instance().getWinSize());
        return canvas;
    }

    // How sharp white text on black is: its solid pixels, and the soft ones at its edges.
    struct Ink {
        int solid = 0;
        int soft = 0;
        int rows = 0;
        double softness() const { return solid > 0 ? static_cast<double>(soft) / solid : 1e9; }
    };
    static Ink inkOf(const OffscreenCanvas& canvas) {
        Ink ink;
        for (int y = 0; y < canvas.surface()->h; ++y) {
            bool inked = false;
            for (int x = 0; x < canvas.surface()->w; ++x) {
                int level = canvas.pixel(x, y).g;
                ink.solid += level > 200;
                ink.soft += level > 40 && level <= 200;
                inked = inked || level > 40;
            }
            ink.rows += inked;
        }
        return ink;
    }
    // One line of text in the page's middle, set at `size` and scaled by `scale`.
    Ink textInk(float size, float scale, int wide, int high) {
        scene->removeAllChildren();
        Label* label = Label::createWithSystemFont("五子棋", "Arial", size);
        label->setPosition(100, 150);
        label->setScale(scale);
        scene->addChild(label);
        return inkOf(*draw(wide, high));
    }

    FontLibrary fonts;
    SdlTextMetrics metrics{fonts};
    Scene* scene = nullptr;
};

}  // namespace

TEST_F(PageOnTargetTest, ThePageKeepsItsShapeCentredBetweenPlainBars) {
    LayerColor* page = LayerColor::create(kRed, 200, 300);
    scene->addChild(page);
    LayerColor* corner = LayerColor::create(kGreen, 20, 20);  // the page's bottom-left corner
    scene->addChild(corner);
    LayerColor* beyond = LayerColor::create(kGreen, 100, 300);  // left of the page: never drawn
    beyond->setPosition(-100, 0);
    scene->addChild(beyond);

    struct Case {
        const char* what;
        int wide, high;
        int barX, barY;        // a pixel on a bar
        int cornerX, cornerY;  // a pixel inside the green corner
        int pageX, pageY;      // a red pixel of the page
    };
    const Case cases[] = {
        {"landscape, bars beside", 400, 300, 50, 150, 105, 295, 200, 150},
        {"tall, bars above and below", 200, 600, 100, 50, 5, 445, 100, 300},
        {"twice the page, bars beside", 800, 600, 100, 300, 210, 590, 400, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<OffscreenCanvas> canvas = draw(c.wide, c.high);
        EXPECT_EQ(canvas->pixel(c.barX, c.barY), kBar);
        EXPECT_EQ(canvas->pixel(c.wide - 1 - c.barX, c.high - 1 - c.barY), kBar);
        EXPECT_EQ(canvas->pixel(c.cornerX, c.cornerY), kGreen);
        EXPECT_EQ(canvas->pixel(c.pageX, c.pageY), kRed);
    }
    // A target with no room for the page shows the bars' colour only.
    std::unique_ptr<OffscreenCanvas> thin = draw(300, 1);
    EXPECT_EQ(thin->pixel(150, 0), kBar);
}

TEST_F(PageOnTargetTest, TextIsSetAtTheSizeItIsShownAt) {
    if (FontLibrary::findFallbackFont().empty()) {
        GTEST_SKIP() << "no CJK font installed";
    }
    // The same text shown 60 pixels high three ways: set at 60 on a page shown as it is, set at
    // 20 in a label scaled 3 times, set at 30 on a page shown twice its size.
    Ink native = textInk(60, 1, 200, 300);
    Ink scaledLabel = textInk(20, 3, 200, 300);
    Ink scaledPage = textInk(30, 1, 400, 600);
    ASSERT_GT(native.solid, 500);
    for (const Ink& shown : {scaledLabel, scaledPage}) {
        EXPECT_NEAR(shown.rows, native.rows, native.rows * 0.15);
        // A text set small and stretched has edges three pixels soft; set at its size, one.
        EXPECT_LT(shown.softness(), native.softness() * 1.5)
            << shown.soft << " soft of " << shown.solid << " against " << native.soft << " of "
            << native.solid;
    }
}
