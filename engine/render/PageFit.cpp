/*
 * Fits a page into a target with the smaller of the two axis ratios, then maps target positions
 * back through the resulting rectangle.
 */
#include "engine/render/PageFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

PageFit::PageFit(const Size& page, int targetWide, int targetHigh) : m_page(page) {
    // Returning here leaves the width and height at zero, which isEmpty() reports.
    if (page.width <= 0 || page.height <= 0 || targetWide <= 0 || targetHigh <= 0) {
        return;
    }
    // A 400 x 300 page on 1000 x 600 gets min(2.5, 2) = 2, so 800 x 600 at (100, 0).
    double scale = std::min(targetWide / static_cast<double>(page.width),
                            targetHigh / static_cast<double>(page.height));
    m_width = std::min(targetWide, static_cast<int>(std::lround(page.width * scale)));
    m_height = std::min(targetHigh, static_cast<int>(std::lround(page.height * scale)));
    m_x = (targetWide - m_width) / 2;
    m_y = (targetHigh - m_height) / 2;
}

Vec2 PageFit::toPage(float x, float y) const {
    if (isEmpty()) {
        return Vec2();
    }
    return Vec2((x - m_x) * m_page.width / m_width,
                m_page.height - (y - m_y) * m_page.height / m_height);
}

bool PageFit::isOnPage(float x, float y) const {
    // The right and bottom edges are excluded.
    return !isEmpty() && x >= m_x && x < m_x + m_width && y >= m_y && y < m_y + m_height;
}

}  // namespace engine
