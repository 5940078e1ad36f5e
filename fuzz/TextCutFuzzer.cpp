// Outside texts cut and wrapped by their UTF-8 characters: a nickname or e-mail address from
// the servers shortened for a panel when it is too wide (widths 24 and 18), a toast wrapped at
// 60, and both at a width taken from the input's first byte. A cut never splits a character of
// a valid text, and wrapping only inserts line breaks.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Classes/Data/QorTextUtil.h"
#include "Classes/Filter/QorWordFilterUtil.h"
#include "fuzz/support/FuzzFinding.h"

namespace {

// Whether `text` is well-formed UTF-8 (shortest forms, no surrogates, at most U+10FFFF).
bool isUtf8(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        uint32_t minimum = 0;
        uint32_t codePoint = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            minimum = 0x80;
            codePoint = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            minimum = 0x800;
            codePoint = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            minimum = 0x10000;
            codePoint = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size()) {
            return false;
        }
        for (size_t k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        if (codePoint < minimum || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

void fail(const char* what, int width) {
    const std::string message = std::string(what) + " (width " + std::to_string(width) + ")";
    FuzzFinding::report("text cut", message.c_str());
}

// What a panel shows for an outside text that may be too wide.
std::string shown(const std::string& text, int width) {
    if (QorWordFilterUtil::getInstance()->checkWordLength(text, 0, width)) {
        return text;
    }
    return QorTextUtil::getInstance()->getUsefulString(text, width);
}

void checkCut(const std::string& text, int width, bool valid) {
    const std::string cut = QorTextUtil::getInstance()->getUsefulString(text, width);
    if (cut.size() > text.size() || text.compare(0, cut.size(), cut) != 0) {
        fail("a cut is not a beginning of the text", width);
    }
    if (width <= 0 && !cut.empty()) {
        fail("a cut at no width is not empty", width);
    }
    if (valid && !isUtf8(cut)) {
        fail("a cut splits a character", width);
    }
}

void checkWrap(const std::string& text, int width, bool valid) {
    const std::string wrapped = QorTextUtil::getInstance()->getWarpString(text, width);
    if (text.find('\n') != std::string::npos) {
        return;
    }
    std::string joined;
    size_t start = 0;
    while (start <= wrapped.size()) {
        size_t end = wrapped.find('\n', start);
        if (end == std::string::npos) {
            end = wrapped.size();
        }
        const std::string line = wrapped.substr(start, end - start);
        if (valid && !isUtf8(line)) {
            fail("a wrap splits a character", width);
        }
        joined += line;
        start = end + 1;
    }
    if (joined != text) {
        fail("a wrap changes the text", width);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const int width = static_cast<int>(data[0]) - 8;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const bool valid = isUtf8(text);
    shown(text, 24);
    shown(text, 18);
    for (int w : {24, 18, width}) {
        checkCut(text, w, valid);
    }
    for (int w : {60, width}) {
        checkWrap(text, w, valid);
    }
    return 0;
}
