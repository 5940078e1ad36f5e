/*
 * Compares each frame item by item with the one before, checking sizes first because std::equal
 * would otherwise run past a shorter m_last.
 */
#include "engine/render/FrameChangeDetector.h"

#include <algorithm>
#include <utility>

namespace engine {

bool FrameChangeDetector::changed(DrawList frame) {
    bool same = m_known && frame.size() == m_last.size() &&
                std::equal(frame.begin(), frame.end(), m_last.begin(),
                           [](const DrawItem& a, const DrawItem& b) { return a.looksLike(b); });
    m_last = std::move(frame);
    m_known = true;
    return !same;
}

}  // namespace engine
