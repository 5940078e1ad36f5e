/*
 * Combines, inverts and applies 2D affine transforms, where a, b, c and d form the linear part and
 * tx, ty the shift added after it.
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

AffineTransform AffineTransform::concat(const AffineTransform& inner) const {
    AffineTransform t;
    t.a = a * inner.a + c * inner.b;
    t.b = b * inner.a + d * inner.b;
    t.c = a * inner.c + c * inner.d;
    t.d = b * inner.c + d * inner.d;
    // The inner shift passes through this linear part: doubling after a shift of 5 gives tx 10,
    // the reverse order 5.
    t.tx = a * inner.tx + c * inner.ty + tx;
    t.ty = b * inner.tx + d * inner.ty + ty;
    return t;
}

AffineTransform AffineTransform::inverse() const {
    float det = a * d - b * c;
    // Scaling both axes by 1e-7 gives a determinant near 1e-14, so identity is returned instead of
    // dividing by it.
    if (std::fabs(det) < 1e-12f) {
        return identity();
    }
    AffineTransform t;
    t.a = d / det;
    t.b = -b / det;
    t.c = -c / det;
    t.d = a / det;
    t.tx = (c * ty - d * tx) / det;
    t.ty = (b * tx - a * ty) / det;
    return t;
}

Rect AffineTransform::applyToRect(const Rect& r) const {
    // Turning can make any corner the extreme one: a quarter turn (x' = -y, y' = x) takes Rect(0,
    // 0, 2, 1) to Rect(-1, 0, 1, 2).
    Vec2 corners[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                       apply(Vec2(r.getMinX(), r.getMaxY())),
                       apply(Vec2(r.getMaxX(), r.getMaxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace engine
