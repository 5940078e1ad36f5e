#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/Geometry.h"

namespace engine {

// From world points (origin bottom-left, y up) to the pixels of a render target (origin
// top-left, y down), the page's points stretched over the target's pixels (SdlBackend hands it
// the part of the target that the page is fitted into).
class ScreenMapping {
public:
    // Where a transformed rectangle lands: a rectangle of `width` x `height` pixels centred on
    // `center`, turned clockwise by `angle` degrees, mirrored top to bottom (in its own frame,
    // before turning) when `mirrored`.
    struct Placement {
        Vec2 center;
        float width = 0;
        float height = 0;
        float angle = 0;
        bool mirrored = false;
    };

    // A window of `windowPoints` shown on `pixelsWide` x `pixelsHigh` pixels.
    ScreenMapping(const Size& windowPoints, int pixelsWide, int pixelsHigh);

    // Pixels per point across.
    float scaleX() const { return m_scaleX; }
    // Pixels per point down.
    float scaleY() const { return m_scaleY; }
    // The pixel position of a world point.
    Vec2 toPixels(const Vec2& world) const;
    // The pixel rectangle (origin top-left) of a world rectangle, edges rounded to whole pixels.
    void toPixelRect(const Rect& world, int* x, int* y, int* w, int* h) const;
    // Where `quad` of a node's space lands when `transform` places it in the world.
    Placement place(const AffineTransform& transform, const Rect& quad) const;

private:
    float m_windowHeight;
    float m_scaleX;
    float m_scaleY;
};

}  // namespace engine
