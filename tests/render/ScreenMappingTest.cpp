/*
 * Checks the mapping from points with y upwards to window pixels with y downwards, first for
 * single points and rectangles, then for transformed quads, which come back as a centre, a size,
 * an angle and a mirror flag.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/ScreenMapping.h"

using engine::AffineTransform;
using engine::Rect;
using engine::ScreenMapping;
using engine::Size;
using engine::Vec2;

namespace {

// The transform of a node at `position` turned `degrees` clockwise with scales `sx`, `sy`.
AffineTransform placed(Vec2 position, float degrees, float sx, float sy) {
    float r = degrees * 3.14159265f / 180;
    AffineTransform t;
    t.a = std::cos(r) * sx;
    // The minus sign makes the turn clockwise with y upwards: at 90 degrees the x axis (1, 0) goes
    // to (0, -1), straight down.
    t.b = -std::sin(r) * sx;
    t.c = std::sin(r) * sy;
    t.d = std::cos(r) * sy;
    t.tx = position.x;
    t.ty = position.y;
    return t;
}

}  // namespace

TEST(ScreenMapping, FlipsYAndScalesPointsToPixels) {
    ScreenMapping mapping(Size(480, 720), 960, 1440);
    EXPECT_FLOAT_EQ(mapping.scaleX(), 2);
    Vec2 p = mapping.toPixels(Vec2(10, 700));
    EXPECT_FLOAT_EQ(p.x, 20);
    EXPECT_FLOAT_EQ(p.y, 40);
    int x, y, w, h;
    // The pixel rectangle starts at its top edge, so y comes from 600 + 100 = 700 points: (720 -
    // 700) * 2 = 40.
    mapping.toPixelRect(Rect(10, 600, 50, 100), &x, &y, &w, &h);
    EXPECT_EQ(x, 20);
    EXPECT_EQ(y, 40);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 200);
}

TEST(ScreenMapping, PlacementOfTurnedScaledAndMirroredQuads) {
    struct Case {
        const char* what;
        AffineTransform transform;
        float width, height, angle;
        bool mirrored;
    };
    // The angle follows the quad's x axis and the mirror is a top-to-bottom flip, so a flip across
    // is a half turn plus that flip: 180 and true.
    const Case cases[] = {
        {"upright", placed(Vec2(100, 100), 0, 1, 1), 40, 20, 0, false},
        {"a quarter clockwise", placed(Vec2(100, 100), 90, 1, 1), 40, 20, 90, false},
        {"scaled", placed(Vec2(100, 100), 0, 2, 0.5f), 80, 10, 0, false},
        {"mirrored across", placed(Vec2(100, 100), 0, -1, 1), 40, 20, 180, true},
        {"mirrored top to bottom", placed(Vec2(100, 100), 0, 1, -1), 40, 20, 0, true},
    };
    ScreenMapping mapping(Size(200, 200), 200, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScreenMapping::Placement p = mapping.place(c.transform, Rect(-20, -10, 40, 20));
        EXPECT_NEAR(p.center.x, 100, 1e-3);
        EXPECT_NEAR(p.center.y, 100, 1e-3);
        EXPECT_NEAR(p.width, c.width, 1e-3);
        EXPECT_NEAR(p.height, c.height, 1e-3);
        // Adding 360 before the remainder lets -180 and 180 count as the same turn.
        EXPECT_NEAR(std::fmod(p.angle + 360, 360), c.angle, 1e-3);
        EXPECT_EQ(p.mirrored, c.mirrored);
    }
}
