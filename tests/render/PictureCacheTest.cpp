#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/render/OffscreenCanvas.h"
#include "engine/render/SdlTextureCache.h"
#include "tests/support/EngineSuiteTest.h"

using namespace engine;

namespace {

const std::string kBoard = std::string(QOR_SOURCE_DIR) + "/Resources/Board_bg.png";
const std::string kMenu = std::string(QOR_SOURCE_DIR) + "/Resources/MainLayer.png";

class PictureCacheTest : public qor::testing::EngineSuiteTest {
protected:
    void SetUp() override { ASSERT_TRUE(canvas.isValid()); }

    // Draws `frames` frames that use only `path`.
    void drawFramesUsing(const std::string& path, int frames) {
        for (int i = 0; i < frames; ++i) {
            ASSERT_NE(pictures.get(path), nullptr);
            pictures.endFrame();
        }
    }

    OffscreenCanvas canvas{64, 64};
    SdlTextureCache pictures{canvas.renderer()};
};

}  // namespace

// A screen that was left gives its pictures back once the frames after it stop drawing them;
// the screen still showing keeps its own however long it shows.
TEST_F(PictureCacheTest, APictureNoLongerDrawnIsFreedAndLoadsAgainWhenDrawnOnceMore) {
    drawFramesUsing(kBoard, 3);
    drawFramesUsing(kMenu, 29);
    EXPECT_EQ(pictures.loadedPictures(), 2u);
    drawFramesUsing(kMenu, 200);
    EXPECT_EQ(pictures.loadedPictures(), 1u);
    drawFramesUsing(kBoard, 1);
    EXPECT_EQ(pictures.loadedPictures(), 2u);
}

TEST_F(PictureCacheTest, AMissingPictureStaysMissingAndIsLoggedOnce) {
    const std::string missing = std::string(QOR_SOURCE_DIR) + "/Resources/no-such-picture.png";
    Log::startCapture();
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(pictures.get(missing), nullptr);
        pictures.endFrame();
    }
    Log::stopCapture();
    int lines = 0;
    for (const std::string& line : Log::captured()) {
        lines += line.find("no-such-picture.png") != std::string::npos;
    }
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(pictures.loadedPictures(), 0u);
}
