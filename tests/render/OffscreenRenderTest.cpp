#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/DrawListBuilder.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/OffscreenCanvas.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SdlTextMetrics.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "tests/support/EngineSuiteTest.h"

using namespace engine;

namespace {

const Color4B kBackground(0, 0, 128, 255);
const Color4B kRed(255, 0, 0, 255);
const Color4B kYellow(255, 255, 0, 255);
const Color4B kGreen(0, 255, 0, 255);
const Color4B kMagenta(255, 0, 255, 255);

// A window of 200 x 150 points drawn on 400 x 300 pixels, with a temporary folder for pictures.
class OffscreenRenderTest : public qor::testing::EngineSuiteTest {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/qor-render-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        Director::instance().setWinSize(Size(200, 150));
        TextMetrics::setCurrent(&metrics);
    }
    void TearDown() override {
        EngineSuiteTest::TearDown();
        TextMetrics::setCurrent(nullptr);
        std::filesystem::remove_all(folder);
    }

    // Writes a 20 x 20 picture, yellow on its left half and green on its right half.
    std::string writeTwoColourPicture() {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Rect left{0, 0, 10, 20};
        SDL_Rect right{10, 0, 10, 20};
        SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 255, 0, 255));
        SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 255, 0, 255));
        std::string path = folder + "/two.png";
        EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0);
        SDL_FreeSurface(s);
        return path;
    }

    // The colour at world point (x, y).
    Color4B at(float x, float y) const {
        return canvas.pixel(static_cast<int>(x * 2), static_cast<int>((150 - y) * 2));
    }

    // Number of pixels in the world rectangle `r` close to `color`.
    int countNear(const Rect& r, const Color4B& color) const {
        int count = 0;
        for (int y = static_cast<int>((150 - r.getMaxY()) * 2);
             y < static_cast<int>((150 - r.getMinY()) * 2); ++y) {
            for (int x = static_cast<int>(r.getMinX() * 2); x < static_cast<int>(r.getMaxX() * 2);
                 ++x) {
                Color4B c = canvas.pixel(x, y);
                if (std::abs(c.r - color.r) + std::abs(c.g - color.g) + std::abs(c.b - color.b) <
                    60) {
                    ++count;
                }
            }
        }
        return count;
    }

    void render() {
        SdlBackend backend(canvas.renderer(), fonts);
        backend.setClearColor(Color4B(0, 0, 0, 255));
        backend.draw(DrawListBuilder::buildFrame(Director::instance()),
                     Director::instance().getWinSize());
        ASSERT_TRUE(canvas.savePng(folder + "/frame.png"));
    }

    std::string folder;
    FontLibrary fonts;
    SdlTextMetrics metrics{fonts};
    OffscreenCanvas canvas{400, 300};
};

}  // namespace

TEST_F(OffscreenRenderTest, EachElementShowsWhereItShould) {
    ASSERT_TRUE(canvas.isValid());
    std::string picture = writeTwoColourPicture();

    Scene* scene = Scene::create();
    Director::instance().runWithScene(scene);
    scene->addChild(LayerColor::create(kBackground));

    LayerColor* red = LayerColor::create(kRed, 40, 40);
    red->setPosition(10, 10);
    scene->addChild(red);

    Sprite* whole = Sprite::create(picture);
    ASSERT_NE(whole, nullptr);
    whole->setPosition(100, 30);
    scene->addChild(whole);

    Sprite* turned = Sprite::create(picture);
    turned->setPosition(100, 80);
    turned->setRotation(90);
    scene->addChild(turned);

    Sprite* frame = Sprite::createWithSpriteFrame(
        SpriteFrame::create(picture, Rect(10, 0, 10, 20), false, Vec2(), Size(10, 20)));
    frame->setPosition(150, 30);
    frame->setScale(2);
    scene->addChild(frame);

    Label* label = Label::createWithSystemFont("你好", "Arial", 20);
    label->setPosition(60, 120);
    scene->addChild(label);

    LayerColor* stencil = LayerColor::create(kRed, 30, 30);
    ClippingNode* clipper = ClippingNode::create(stencil);
    clipper->setPosition(150, 100);
    LayerColor* clipped = LayerColor::create(kMagenta, 100, 100);
    clipped->setPosition(-20, -20);
    clipper->addChild(clipped);
    scene->addChild(clipper);

    render();

    EXPECT_EQ(at(30, 30), kRed);
    EXPECT_EQ(at(5, 5), kBackground);
    EXPECT_EQ(at(55, 30), kBackground);
    // The picture: yellow left of its centre, green right of it, and nothing beyond.
    EXPECT_EQ(at(95, 30), kYellow);
    EXPECT_EQ(at(105, 30), kGreen);
    EXPECT_EQ(at(112, 30), kBackground);
    // Turned a quarter clockwise, its left half is on top.
    EXPECT_EQ(at(100, 85), kYellow);
    EXPECT_EQ(at(100, 75), kGreen);
    // The frame shows the green half only, scaled to 20 x 40 points.
    EXPECT_EQ(at(142, 30), kGreen);
    EXPECT_EQ(at(158, 48), kGreen);
    EXPECT_EQ(at(162, 30), kBackground);
    // The Chinese text is drawn in white within the label's box, and only there.
    Rect box = label->getBoundingBox();
    EXPECT_GT(box.size.width, 30);
    EXPECT_GT(countNear(box, Color4B(255, 255, 255, 255)), 40);
    EXPECT_EQ(countNear(Rect(box.getMaxX() + 2, box.getMinY(), 20, box.size.height),
                        Color4B(255, 255, 255, 255)),
              0);
    // The clipped layer shows only inside the stencil's box.
    EXPECT_EQ(at(165, 115), kMagenta);
    EXPECT_EQ(at(140, 90), kBackground);
    EXPECT_EQ(at(190, 115), kBackground);
    EXPECT_EQ(at(165, 135), kBackground);
}

TEST_F(OffscreenRenderTest, FontsThatAreMissingOrLackTheTextMapToTheInstalledCjkFont) {
    if (FontLibrary::findFallbackFont().empty()) {
        GTEST_SKIP() << "no CJK font installed";
    }
    TTF_Font* fallback = fonts.fontFor("", "你好", 20).ttf;
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fonts.fontFor("Arial", "你好", 20).ttf, fallback);
    EXPECT_EQ(fonts.fontFor("fonts/Marker Felt.ttf", "x", 20).ttf, fallback);
    // The real measurer gives the Chinese text its real size: wider than tall per character.
    Size size = metrics.measure("你好", "Arial", 20);
    EXPECT_GT(size.width, 30);
    EXPECT_LT(size.width, 50);
    EXPECT_EQ(metrics.measure("a\nb", "Arial", 20).height,
              2 * metrics.measure("a", "Arial", 20).height);
}
