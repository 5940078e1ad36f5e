#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// Where a page of fixed points shows on a target of any shape (a window's pixels or points):
// scaled by one factor to fit whole, centred on whole pixels, with bars beside or above it.
// Target positions have their origin top-left, y down; page points bottom-left, y up.
class PageFit {
public:
    // `page` fitted into a target of `targetWide` x `targetHigh`; empty when either has no area.
    PageFit(const Size& page, int targetWide, int targetHigh);

    // Whether the page has no area on the target (then nothing may be drawn or touched).
    bool isEmpty() const { return m_width <= 0 || m_height <= 0; }
    // The page's left edge on the target.
    int x() const { return m_x; }
    // The page's top edge on the target.
    int y() const { return m_y; }
    // The page's width on the target.
    int width() const { return m_width; }
    // The page's height on the target.
    int height() const { return m_height; }

    // The page point under target position (`x`, `y`); outside the page on the bars.
    Vec2 toPage(float x, float y) const;
    // Whether target position (`x`, `y`) lies on the page, not on a bar.
    bool isOnPage(float x, float y) const;

private:
    Size m_page;
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
};

}  // namespace engine
