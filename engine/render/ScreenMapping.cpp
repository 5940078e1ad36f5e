#include "engine/render/ScreenMapping.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kDegreesPerRadian = 57.29577951308232f;

}  // namespace

ScreenMapping::ScreenMapping(const Size& windowPoints, int pixelsWide, int pixelsHigh)
    : m_windowHeight(windowPoints.height),
      m_scaleX(windowPoints.width > 0 ? pixelsWide / windowPoints.width : 1.0f),
      m_scaleY(windowPoints.height > 0 ? pixelsHigh / windowPoints.height : 1.0f) {}

Vec2 ScreenMapping::toPixels(const Vec2& world) const {
    return Vec2(world.x * m_scaleX, (m_windowHeight - world.y) * m_scaleY);
}

void ScreenMapping::toPixelRect(const Rect& world, int* x, int* y, int* w, int* h) const {
    Vec2 topLeft = toPixels(Vec2(world.getMinX(), world.getMaxY()));
    Vec2 bottomRight = toPixels(Vec2(world.getMaxX(), world.getMinY()));
    *x = static_cast<int>(std::lround(topLeft.x));
    *y = static_cast<int>(std::lround(topLeft.y));
    *w = static_cast<int>(std::lround(bottomRight.x)) - *x;
    *h = static_cast<int>(std::lround(bottomRight.y)) - *y;
}

ScreenMapping::Placement ScreenMapping::place(const AffineTransform& transform,
                                              const Rect& quad) const {
    // The quad's width and height edges as pixel vectors (y down).
    float wx = transform.a * quad.size.width * m_scaleX;
    float wy = -transform.b * quad.size.width * m_scaleY;
    float hx = transform.c * quad.size.height * m_scaleX;
    float hy = -transform.d * quad.size.height * m_scaleY;

    Placement placement;
    placement.center = toPixels(transform.apply(Vec2(quad.getMidX(), quad.getMidY())));
    placement.width = std::hypot(wx, wy);
    placement.height = std::hypot(hx, hy);
    placement.angle = std::atan2(wy, wx) * kDegreesPerRadian;
    // Upright, the height edge runs a quarter turn counter-clockwise from the width edge on
    // screen; the other way round the picture is mirrored.
    placement.mirrored = wx * hy - wy * hx > 0;
    return placement;
}

}  // namespace engine
