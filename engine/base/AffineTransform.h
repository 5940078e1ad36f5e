#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    // The transform that changes nothing.
    static AffineTransform identity() { return AffineTransform(); }
    // The point `p` moved by this transform.
    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // This transform applied after `inner` (first `inner`, then this).
    AffineTransform concat(const AffineTransform& inner) const;
    // The transform that undoes this one; identity when this one cannot be undone.
    AffineTransform inverse() const;
    // The smallest axis-aligned rectangle holding `r` moved by this transform.
    Rect applyToRect(const Rect& r) const;

    bool operator==(const AffineTransform& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }
};

}  // namespace engine
