/*
 * Measures text by splitting it into lines, sizing each with the font and scaling the result back
 * to the requested size.
 */
#include "engine/render/SdlTextMetrics.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/FontLibrary.h"

namespace engine {

std::vector<std::string> SdlTextMetrics::splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        size_t end = text.find('\n', start);
        // The rest after the last break is a line even when empty, so "a\n" gives "a" and "".
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

Size SdlTextMetrics::measure(const std::string& text, const std::string& font, float size) const {
    TTF_Font* ttf = m_fonts.fontFor(font, text, static_cast<int>(std::lround(size))).ttf;
    if (!ttf) {
        return DefaultTextMetrics().measure(text, font, size);
    }
    std::vector<std::string> lines = splitLines(text);
    int widest = 0;
    for (const std::string& line : lines) {
        int width = 0;
        int height = 0;
        // Empty lines add no width but still count in the height below.
        if (!line.empty() && TTF_SizeUTF8(ttf, line.c_str(), &width, &height) == 0) {
            widest = std::max(widest, width);
        }
    }
    // The font opens at a whole size, so the result is scaled by the remainder: size 12.4 is
    // measured at 12 and multiplied by 12.4 / 12. The lower bound of 1 avoids dividing by zero
    // when the size rounds to 0.
    float scale = size / std::max(1.0f, std::round(size));
    return Size(widest * scale, lines.size() * TTF_FontLineSkip(ttf) * scale);
}

}  // namespace engine
