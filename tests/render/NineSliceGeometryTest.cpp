#include <gtest/gtest.h>

#include "engine/render/NineSliceGeometry.h"

using engine::NineSliceGeometry;
using engine::Rect;
using engine::Size;

namespace {

void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_FLOAT_EQ(actual.origin.x, expected.origin.x);
    EXPECT_FLOAT_EQ(actual.origin.y, expected.origin.y);
    EXPECT_FLOAT_EQ(actual.size.width, expected.size.width);
    EXPECT_FLOAT_EQ(actual.size.height, expected.size.height);
}

}  // namespace

TEST(NineSliceGeometry, CornersKeepTheirSizeAndTheCentreStretches) {
    // A 30 x 30 part at (10, 20) of its picture, centre (10, 5, 10, 15), stretched to 100 x 60.
    NineSliceGeometry g =
        NineSliceGeometry::cut(Rect(10, 20, 30, 30), false, Rect(10, 5, 10, 15), Size(100, 60));
    ASSERT_EQ(g.count(), 9u);
    const auto& p = g.pieces();
    // Top-left: picture rows 0..5 go to the top 5 points.
    expectRect(p[0].source, Rect(10, 20, 10, 5));
    expectRect(p[0].quad, Rect(0, 55, 10, 5));
    // Centre: stretched to what the corners leave.
    expectRect(p[4].source, Rect(20, 25, 10, 15));
    expectRect(p[4].quad, Rect(10, 10, 80, 45));
    // Bottom-right.
    expectRect(p[8].source, Rect(30, 40, 10, 10));
    expectRect(p[8].quad, Rect(90, 0, 10, 10));
}

TEST(NineSliceGeometry, EmptyInsetsCutIntoThirds) {
    NineSliceGeometry g = NineSliceGeometry::cut(Rect(0, 0, 30, 60), false, Rect(), Size(30, 60));
    ASSERT_EQ(g.count(), 9u);
    expectRect(g.pieces()[4].source, Rect(10, 20, 10, 20));
    expectRect(g.pieces()[4].quad, Rect(10, 20, 10, 20));
}

TEST(NineSliceGeometry, CornersShrinkWhenTheSizeIsTooSmall) {
    // Corners of 10 on each side in a box 10 wide: each keeps half, the centre column vanishes.
    NineSliceGeometry g =
        NineSliceGeometry::cut(Rect(0, 0, 30, 30), false, Rect(10, 10, 10, 10), Size(10, 30));
    ASSERT_EQ(g.count(), 6u);
    expectRect(g.pieces()[0].quad, Rect(0, 20, 5, 10));
    expectRect(g.pieces()[1].quad, Rect(5, 20, 5, 10));
}

TEST(NineSliceGeometry, RotatedPartsMapToTheStoredPicture) {
    // An upright 20 x 10 part stored turned a quarter clockwise as 10 x 20 at (100, 50): the
    // upright top-left corner is the stored top-right one.
    NineSliceGeometry g =
        NineSliceGeometry::cut(Rect(100, 50, 20, 10), true, Rect(5, 2, 10, 6), Size(20, 10));
    ASSERT_EQ(g.count(), 9u);
    expectRect(g.pieces()[0].source, Rect(108, 50, 2, 5));
    expectRect(g.pieces()[8].source, Rect(100, 65, 2, 5));
}
