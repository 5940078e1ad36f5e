/*
 * Checks how a page of fixed shape is fitted into a pixel target and how target pixels map back to
 * page points. The page's y runs upwards, so the target's top row maps to the page's full height.
 */
#include <gtest/gtest.h>

#include "engine/render/PageFit.h"

using engine::PageFit;
using engine::Size;
using engine::Vec2;

TEST(PageFit, ThePageKeepsItsShapeCentredOnAnyTarget) {
    struct Case {
        const char* what;
        int wide, high;
        int x, y, width, height;
    };
    // Results are whole pixels, rounded down: at 1280 x 800 the scale is 800 / 960, so the width
    // 533.3 becomes 533 and the offset (1280 - 533) / 2 = 373.5 becomes 373.
    const Case cases[] = {
        {"the page's own shape", 480, 720, 0, 0, 480, 720},
        {"landscape: bars beside", 1280, 800, 373, 0, 533, 800},
        {"square: bars beside", 900, 900, 150, 0, 600, 900},
        {"tall: bars above and below", 640, 2000, 0, 520, 640, 960},
        {"tiny", 3, 3, 0, 0, 2, 3},
        {"no width", 0, 800, 0, 0, 0, 0},
        {"no height", 800, 0, 0, 0, 0, 0},
        {"negative", -5, 100, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PageFit fit(Size(640, 960), c.wide, c.high);
        EXPECT_EQ(fit.x(), c.x);
        EXPECT_EQ(fit.y(), c.y);
        EXPECT_EQ(fit.width(), c.width);
        EXPECT_EQ(fit.height(), c.height);
        EXPECT_EQ(fit.isEmpty(), c.width == 0);
    }
    EXPECT_TRUE(PageFit(Size(0, 960), 480, 720).isEmpty());
    EXPECT_TRUE(PageFit(Size(640, -1), 480, 720).isEmpty());
}

TEST(PageFit, TargetPositionsMapOntoThePageAndTheBarsLieOffIt) {
    // 640 x 960 on 1280 x 800: the page is 533 x 800 from x 373, 1.2 points per pixel.
    PageFit fit(Size(640, 960), 1280, 800);
    Vec2 topLeft = fit.toPage(373, 0);
    EXPECT_FLOAT_EQ(topLeft.x, 0);
    EXPECT_FLOAT_EQ(topLeft.y, 960);
    // Dividing as floats matters: a whole-number 533 / 2 would land half a pixel, about 0.6
    // points, off the centre.
    Vec2 middle = fit.toPage(373 + 533 / 2.0f, 400);
    EXPECT_NEAR(middle.x, 320, 1e-3);
    EXPECT_NEAR(middle.y, 480, 1e-3);
    Vec2 bottomRight = fit.toPage(906, 800);
    EXPECT_NEAR(bottomRight.x, 640, 1e-3);
    EXPECT_NEAR(bottomRight.y, 0, 1e-3);
    // Beyond the page the mapping goes on, off the page's edges.
    EXPECT_LT(fit.toPage(100, 400).x, 0);

    EXPECT_TRUE(fit.isOnPage(373, 0));
    // The last column is 373 + 533 - 1 = 905; the far edges, 906 and 800, already lie off the
    // page.
    EXPECT_TRUE(fit.isOnPage(905, 799));
    EXPECT_FALSE(fit.isOnPage(372, 400));
    EXPECT_FALSE(fit.isOnPage(906, 400));
    EXPECT_FALSE(fit.isOnPage(500, 800));
    EXPECT_FALSE(PageFit(Size(640, 960), 0, 0).isOnPage(0, 0));
}
