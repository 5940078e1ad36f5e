#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/render/DrawListBuilder.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/OffscreenCanvas.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SdlTextMetrics.h"
#include "engine/render/TextTextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineSuiteTest.h"

using namespace engine;

namespace {

// A page of 200 x 300 points drawn on as many pixels, as a live resize draws it: every frame at
// another scale, so that every frame sets its texts at new pixel sizes.
class TextSizeCachesTest : public qor::testing::EngineSuiteTest {
protected:
    void SetUp() override {
        if (FontLibrary::findFallbackFont().empty()) {
            GTEST_SKIP() << "no CJK font installed";
        }
        ASSERT_TRUE(canvas.isValid());
        Director::instance().setWinSize(Size(200, 300));
        TextMetrics::setCurrent(&metrics);
    }
    void TearDown() override {
        EngineSuiteTest::TearDown();
        TextMetrics::setCurrent(nullptr);
    }

    // White pixels in the canvas's top half.
    int inkInTopHalf() const {
        int ink = 0;
        for (int y = 0; y < 150; ++y) {
            for (int x = 0; x < 200; ++x) {
                ink += canvas.pixel(x, y).g > 200;
            }
        }
        return ink;
    }

    FontLibrary fonts;
    SdlTextMetrics metrics{fonts};
    OffscreenCanvas canvas{200, 300};
};

}  // namespace

TEST_F(TextSizeCachesTest, ManyScaleChangesKeepTheOpenFontsBoundedAndTheTextsRight) {
    Scene* scene = Scene::create();
    Director::instance().runWithScene(scene);
    Node* page = Node::create();
    scene->addChild(page);
    const float sizes[] = {20, 30, 40};
    for (float size : sizes) {
        Label* label = Label::createWithSystemFont("两人对弈", "Arial", size);
        label->setPosition(100, 300 - 2 * size);
        page->addChild(label);
    }

    SdlBackend backend(canvas.renderer(), fonts);
    // 300 frames at 300 scales show the three labels at some 700 pixel sizes.
    for (int frame = 0; frame < 300; ++frame) {
        page->setScale(0.5f + frame * 0.01f);
        backend.draw(DrawListBuilder::buildFrame(Director::instance()),
                     Director::instance().getWinSize());
        // Open: this frame's sizes (and, in the first, the measuring sizes), and a few of
        // the sizes shown last.
        ASSERT_LE(fonts.keptFonts(), 16u) << "frame " << frame;
    }

    // Back at the page's own scale, after hundreds of fonts were closed, the texts show.
    page->setScale(1);
    backend.draw(DrawListBuilder::buildFrame(Director::instance()),
                 Director::instance().getWinSize());
    EXPECT_GT(inkInTopHalf(), 500);
    EXPECT_LE(fonts.keptFonts(), 16u);
}

TEST_F(TextSizeCachesTest, LinesOfAClosedFontAreNeverTakenForANewOneAndStayBounded) {
    TextTextureCache lines(canvas.renderer());
    for (int frame = 0; frame < 300; ++frame) {
        int pixelSize = 8 + (frame * 7) % 90;
        FontLibrary::Font font = fonts.fontFor("", "五子棋", pixelSize);
        ASSERT_NE(font.ttf, nullptr);
        for (const char* text : {"五子棋", "两人对弈"}) {
            TextTextureCache::Line line = lines.get(font, text);
            ASSERT_NE(line.texture, nullptr);
            // Set in this very font, not in a closed one that lay at the same address.
            ASSERT_EQ(line.height, TTF_FontHeight(font.ttf)) << "frame " << frame;
        }
        lines.endFrame();
        fonts.endFrame();
        // This frame's two lines and at most 64 of the lines drawn before.
        ASSERT_LE(lines.keptLines(), 66u) << "frame " << frame;
        ASSERT_LE(fonts.keptFonts(), 9u) << "frame " << frame;
    }
}
