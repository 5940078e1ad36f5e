/*
 * Sets five window sizes on the shared Director, runs QorWindowUtil::DoInit() after each, since it
 * takes the size from there, and compares the static metrics it leaves behind.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Classes/App/QorWindowUtil.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Director.h"

namespace {

TEST(WindowUtilTest, MetricsAgainstTheDesignPage) {
    struct Case {
        float width;
        float height;
        float scaleX;
        float scaleY;
        bool isWide;
        float buttonScale;
    };
    // The rows fit a 640 x 960 page: 720 / 640 gives 1.125 and 1280 / 960 gives 1.3333334. isWide
    // holds when scale_x is at least scale_y, so equal scales count as wide, and button_scale is
    // the smaller of the two.
    const std::vector<Case> cases = {
        {720, 1280, 1.125f, 1.3333334f, false, 1.125f},
        {640, 960, 1.0f, 1.0f, true, 1.0f},
        {1280, 1920, 2.0f, 2.0f, true, 2.0f},
        {1280, 800, 2.0f, 0.8333333f, true, 0.8333333f},
        {320, 960, 0.5f, 1.0f, false, 0.5f},
    };
    for (const Case& c : cases) {
        engine::Director::instance().setWinSize(engine::Size(c.width, c.height));
        QorWindowUtil::DoInit();
        EXPECT_FLOAT_EQ(QorWindowUtil::width, c.width);
        EXPECT_FLOAT_EQ(QorWindowUtil::height, c.height);
        EXPECT_FLOAT_EQ(QorWindowUtil::scale_x, c.scaleX) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(QorWindowUtil::scale_y, c.scaleY) << c.width << "x" << c.height;
        EXPECT_EQ(QorWindowUtil::isWide, c.isWide) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(QorWindowUtil::button_scale, c.buttonScale) << c.width << "x" << c.height;
    }
}

}  // namespace
