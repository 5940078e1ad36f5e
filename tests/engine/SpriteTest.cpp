/*
 * Checks how pictures, sheet frames, sprites and labels get their sizes, and what they give back
 * when a file or frame is missing. The picture tests load a 64 by 32 sheet and its plist from the
 * test data directory; frames reach the shared frame cache first, and sprites then look them up
 * there by name. Missing pictures and frames come back as null, while a missing font still yields
 * a label and leaves a line in the log. The label tests use the base fixture, as they need no
 * picture files.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "EngineFixture.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextMetrics.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"

namespace {

using namespace engine;

class PictureTest : public EngineTest {
protected:
    // Lets the tests name the sheet without a directory; loads by bare file name depend on this
    // path.
    PictureTest() { FileUtils::instance().setSearchPaths({QOR_TEST_DATA_DIR}); }
};

TEST_F(PictureTest, PngSizeComesFromTheHeader) {
    int width = 0;
    int height = 0;
    ASSERT_TRUE(
        Texture::readPngSize(std::string(QOR_TEST_DATA_DIR) + "/sheet.png", &width, &height));
    EXPECT_EQ(width, 64);
    EXPECT_EQ(height, 32);

    std::string fake = app.writablePath() + "fake.png";
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // reads below. The .png ending must not be enough: the content decides.
    std::ofstream(fake) << "GIF89a, not a PNG at all";
    EXPECT_FALSE(Texture::readPngSize(fake, &width, &height));
    EXPECT_EQ(TextureCache::instance().addImage(fake), nullptr);
    EXPECT_EQ(TextureCache::instance().addImage("missing.png"), nullptr);
    Texture* texture = TextureCache::instance().addImage("sheet.png");
    ASSERT_NE(texture, nullptr);
    // A second request gives the same object back instead of loading another copy.
    EXPECT_EQ(TextureCache::instance().addImage("sheet.png"), texture);
}

TEST_F(PictureTest, SheetFramesAreFoundByNameWithTheirRectangles) {
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheet.plist"));
    struct Case {
        const char* name;
        Rect rect;
        bool rotated;
        Vec2 offset;
        Size original;
    };
    // The second frame lies turned in the sheet: its rectangle is tall, 10 by 28, while the
    // original picture is wide, 32 by 12. A sprite's size must therefore come from the original
    // size, not from the rectangle.
    const Case cases[] = {
        {"stone.png", Rect(0, 0, 30, 30), false, Vec2(0, 0), Size(30, 30)},
        {"bar.png", Rect(32, 2, 10, 28), true, Vec2(1, -2), Size(32, 12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteFrame* frame = cache.getSpriteFrameByName(c.name);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getRect(), c.rect);
        EXPECT_EQ(frame->isRotated(), c.rotated);
        EXPECT_EQ(frame->getOffset(), c.offset);
        EXPECT_EQ(frame->getOriginalSize(), c.original);
        EXPECT_EQ(frame->getTextureFile(), std::string(QOR_TEST_DATA_DIR) + "/sheet.png");
    }
    EXPECT_EQ(cache.getSpriteFrameByName("nothing.png"), nullptr);
    EXPECT_TRUE(app.logContains("nothing.png"));

    cache.removeSpriteFrameByName("stone.png");
    EXPECT_FALSE(cache.hasSpriteFrame("stone.png"));
    // One of the sheet's frames is already gone by now; removing the rest by file must cope with
    // that.
    cache.removeSpriteFramesFromFile("sheet.plist");
    EXPECT_FALSE(cache.hasSpriteFrame("bar.png"));
    EXPECT_FALSE(cache.addSpriteFramesWithFile("missing.plist"));
}

TEST_F(PictureTest, SpritesTakeTheirSizeFromThePictureOrFrameAndFailAsNull) {
    SpriteFrameCache::instance().addSpriteFramesWithFile("sheet.plist");
    Sprite* whole = Sprite::create("sheet.png");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->getContentSize(), Size(64, 32));
    EXPECT_EQ(whole->getAnchorPoint(), Vec2(0.5f, 0.5f));
    Sprite* framed = Sprite::createWithSpriteFrameName("bar.png");
    ASSERT_NE(framed, nullptr);
    EXPECT_EQ(framed->getContentSize(), Size(32, 12));
    EXPECT_TRUE(framed->isTextureRectRotated());
    EXPECT_TRUE(framed->setSpriteFrame("stone.png"));
    EXPECT_EQ(framed->getContentSize(), Size(30, 30));
    // A failed change must leave the sprite as it was, so the size stays that of the last frame
    // that was found.
    EXPECT_FALSE(framed->setSpriteFrame("nothing.png"));
    EXPECT_EQ(framed->getContentSize(), Size(30, 30));

    EXPECT_EQ(Sprite::create("missing.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("missing.png"), nullptr);
    EXPECT_EQ(NineSliceSprite::create("missing.png", Rect(0, 0, 1, 1)), nullptr);
    EXPECT_EQ(NineSliceSprite::createWithSpriteFrameName("missing.png", Rect()), nullptr);
}

TEST_F(PictureTest, NineSlicesStartAtTheirPartsSizeAndStretch) {
    SpriteFrameCache::instance().addSpriteFramesWithFile("sheet.plist");
    // The rectangle means different things in the two factories. For a file it is the part of the
    // picture to use, so the size starts at 20 by 20; for a named frame it is the cap insets, and
    // the size starts at the whole frame, 30 by 30.
    NineSliceSprite* fromFile = NineSliceSprite::create("sheet.png", Rect(4, 4, 20, 20));
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->getContentSize(), Size(20, 20));
    EXPECT_EQ(fromFile->getTextureRect(), Rect(4, 4, 20, 20));
    NineSliceSprite* fromFrame =
        NineSliceSprite::createWithSpriteFrameName("stone.png", Rect(5, 5, 20, 20));
    ASSERT_NE(fromFrame, nullptr);
    EXPECT_EQ(fromFrame->getContentSize(), Size(30, 30));
    EXPECT_EQ(fromFrame->getCapInsets(), Rect(5, 5, 20, 20));
    fromFrame->setPreferredSize(Size(200, 80));
    EXPECT_EQ(fromFrame->getContentSize(), Size(200, 80));
    // Stretching changes the content size only; the size of the source frame stays available.
    EXPECT_EQ(fromFrame->getOriginalSize(), Size(30, 30));
}

TEST_F(EngineTest, AMissingFontFileIsLoggedOncePerFile) {
    for (const char* file : {"fonts/none.ttf", "fonts/none.ttf", "fonts/other.ttf"}) {
        EXPECT_EQ(Label::createWithTTF("x", file, 20)->getFontName(), file);
    }
    // Setting the file on an existing label shares the record of reported files with the factory,
    // so this second use of the file adds no line.
    Label::createWithSystemFont("x", "Arial", 20)->setTTFFontFile("fonts/other.ttf");
    std::vector<std::string> reports;
    // Only the font reports are picked out, so other log output cannot disturb the comparison of
    // count, order and wording.
    for (const std::string& line : app.logLines()) {
        if (line.find("no font file") != std::string::npos) {
            reports.push_back(line);
        }
    }
    EXPECT_EQ(reports, (std::vector<std::string>{
                           "Label: no font file 'fonts/none.ttf'; a fallback font is used",
                           "Label: no font file 'fonts/other.ttf'; a fallback font is used"}));
}

TEST_F(EngineTest, LabelsMeasureWithTheCurrentTextMetrics) {
    struct Case {
        const char* text;
        float size;
        Size expected;
    };
    // The default metrics give an ASCII character half the font size and a Chinese one the full
    // size. The third text is as wide as its longer line, 3 * 20 + 10 + 10 = 80, and two lines
    // high, 40. An empty text still has the height of one line.
    const Case cases[] = {
        {"abcd", 20, Size(40, 20)},
        {"五子棋", 30, Size(90, 30)},
        {"ab\n五子棋 x", 20, Size(80, 40)},
        {"", 26, Size(0, 26)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Label* label = Label::createWithSystemFont(c.text, "Arial", c.size);
        EXPECT_EQ(label->getContentSize(), c.expected);
    }
    // A width of 200 is kept whatever the text needs, while a height of 0 is taken from the text:
    // 42 for one line, 84 for two.
    Label* label =
        Label::createWithTTF("x", "fonts/none.ttf", 42, Size(200, 0), TextHAlignment::CENTER);
    EXPECT_EQ(label->getFontKind(), Label::FontKind::TTF);
    EXPECT_EQ(label->getContentSize(), Size(200, 42));
    // Another test reports this same file, so the record of reported files must not carry over
    // from test to test, or this fails when both run in one process.
    EXPECT_TRUE(app.logContains("fonts/none.ttf"));
    label->setString("two\nlines");
    EXPECT_EQ(label->getString(), "two\nlines");
    EXPECT_EQ(label->getContentSize(), Size(200, 84));

    struct Fixed : TextMetrics {
        Size measure(const std::string&, const std::string&, float) const override {
            return Size(7, 9);
        }
    } fixed;
    TextMetrics::setCurrent(&fixed);
    // Clearing the fixed dimensions lets the measured size show through, and makes the label
    // measure again with the new metrics.
    label->setDimensions(Size());
    EXPECT_EQ(label->getContentSize(), Size(7, 9));
    // The current metrics point at a local object, so they are reset before it goes out of scope.
    TextMetrics::setCurrent(nullptr);
}

}  // namespace
