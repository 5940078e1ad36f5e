/*
 * Keeps one process-wide pointer to the installed measurer and falls back to a built-in one that
 * estimates sizes from UTF-8 bytes, without a font.
 */
#include "engine/scene/TextMetrics.h"

#include <algorithm>

namespace engine {

namespace {

// Not owned: an installed measurer must outlive its use here.
const TextMetrics* g_current = nullptr;

}  // namespace

const TextMetrics& TextMetrics::current() {
    static const DefaultTextMetrics fallback;
    return g_current != nullptr ? *g_current : fallback;
}

void TextMetrics::setCurrent(const TextMetrics* metrics) {
    g_current = metrics;
}

Size DefaultTextMetrics::measure(const std::string& text, const std::string&, float size) const {
    float widest = 0;
    float line = 0;
    int lines = 1;
    for (unsigned char byte : text) {
        if (byte == '\n') {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
        } else if (byte < 0x80) {
            line += 0.5f * size;
        } else if (byte >= 0xC0) {
            // The lead byte of a multi-byte character; continuation bytes add nothing.
            line += size;
        }
    }
    // The last line has no '\n' to close it. At size 20, "abc\nde" has lines of 30 and 20, giving
    // 30 x 40.
    widest = std::max(widest, line);
    return Size(widest, lines * size);
}

}  // namespace engine
