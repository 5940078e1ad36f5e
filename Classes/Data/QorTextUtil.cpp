#include "Classes/Data/QorTextUtil.h"

#include <algorithm>

namespace {

// The byte length of the UTF-8 character starting at `pos`, never past the end of the text.
// A byte that cannot start a character counts as a character of its own.
size_t charLength(const std::string& text, size_t pos) {
    const unsigned char lead = static_cast<unsigned char>(text[pos]);
    size_t length = 1;
    if (lead >= 0xC0 && lead < 0xE0) {
        length = 2;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        length = 3;
    } else if (lead >= 0xF0 && lead < 0xF8) {
        length = 4;
    }
    return std::min(length, text.size() - pos);
}

int charWidth(const std::string& text, size_t pos) {
    return static_cast<unsigned char>(text[pos]) < 0x80 ? 1 : 3;
}

// The width of the text from `pos` to its end.
int widthFrom(const std::string& text, size_t pos) {
    int width = 0;
    for (; pos < text.size(); pos += charLength(text, pos)) {
        width += charWidth(text, pos);
    }
    return width;
}

// The end of the walk from `pos` that takes whole characters while the walked width is below
// `width`, stopping at the end of the text.
size_t walkEnd(const std::string& text, size_t pos, int width) {
    for (int walked = 0; walked < width && pos < text.size(); pos += charLength(text, pos)) {
        walked += charWidth(text, pos);
    }
    return pos;
}

}  // namespace

QorTextUtil* QorTextUtil::getInstance() {
    static QorTextUtil* sm_pInstance = new QorTextUtil();
    return sm_pInstance;
}

std::string QorTextUtil::getWarpString(std::string text, int width) {
    std::string result;
    size_t pos = 0;
    while (pos < text.size() && widthFrom(text, pos) > width) {
        // Every line takes at least one character, so a tiny width cannot stall the wrap.
        const size_t end = walkEnd(text, pos, std::max(width, 1));
        result.append(text, pos, end - pos);
        result += '\n';
        pos = end;
    }
    result.append(text, pos, std::string::npos);
    return result;
}

std::string QorTextUtil::getUsefulString(std::string text, int width) {
    return text.substr(0, walkEnd(text, 0, width));
}
