#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// The places Debian-like systems keep a font with Chinese glyphs, best first, then plain fonts
// so that Latin text still shows on a machine without one.
const char* const kFallbackCandidates[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
};

// Drawn frames a font stays open unused, and how many unused fonts stay open at most: enough for
// the sizes of a screen's labels that are not drawn in every frame (a blinking or hidden one, the
// measuring sizes) without reopening them, while a resize's stale sizes are closed.
constexpr unsigned long kKeepFrames = 120;
constexpr size_t kKeepIdle = 8;

void closeFont(FontLibrary::Font& font) {
    if (font.ttf) {
        TTF_CloseFont(font.ttf);
    }
}

// The next code point of the UTF-8 text at `i`, stepping `i` past it; malformed bytes read as
// themselves one at a time.
uint32_t nextCodePoint(const std::string& text, size_t* i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(*i);
    size_t length = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 1;
    if (*i + length > text.size()) {
        length = 1;
    }
    uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        code = (code << 6) | (byte(*i + k) & 0x3F);
    }
    *i += length;
    return code;
}

}  // namespace

FontLibrary::FontLibrary() : m_fonts(kKeepFrames, kKeepIdle, closeFont) {
    m_ready = TTF_Init() == 0;
    if (!m_ready) {
        Log::format("font: cannot start SDL2_ttf: %s", TTF_GetError());
    }
}

FontLibrary::~FontLibrary() {
    m_fonts.clear();
    if (m_ready) {
        TTF_Quit();
    }
}

std::string FontLibrary::findFallbackFont() {
    for (const char* candidate : kFallbackCandidates) {
        if (FileUtils::instance().isFileExist(candidate)) {
            return candidate;
        }
    }
    return std::string();
}

const std::string& FontLibrary::fallbackPath() {
    if (!m_fallbackSearched) {
        m_fallbackSearched = true;
        m_fallback = findFallbackFont();
        if (m_fallback.empty()) {
            Log::write("font: no CJK or sans font installed; texts are not drawn");
        }
    }
    return m_fallback;
}

FontLibrary::Font FontLibrary::fontFor(const std::string& name, const std::string& text,
                                       int pixelSize) {
    if (!m_ready) {
        return Font();
    }
    pixelSize = std::max(1, pixelSize);
    auto named = m_namedPaths.find(name);
    if (named == m_namedPaths.end()) {
        std::string path =
            name.empty() ? std::string() : FileUtils::instance().fullPathForFilename(name);
        named = m_namedPaths.emplace(name, path).first;
    }
    if (!named->second.empty()) {
        Font font = open(named->second, pixelSize);
        if (font.ttf && covers(font.ttf, text)) {
            return font;
        }
    }
    Font fallback = fallbackPath().empty() ? Font() : open(m_fallback, pixelSize);
    if (!fallback.ttf && !m_missingLogged) {
        m_missingLogged = true;
        Log::format("font: no font opens for \"%s\"", name.c_str());
    }
    return fallback;
}

FontLibrary::Font FontLibrary::open(const std::string& path, int pixelSize) {
    auto key = std::make_pair(path, pixelSize);
    if (Font* kept = m_fonts.find(key)) {
        return *kept;
    }
    Font font;
    font.ttf = TTF_OpenFont(path.c_str(), pixelSize);
    font.serial = ++m_lastSerial;
    if (!font.ttf) {
        Log::format("font: cannot open %s: %s", path.c_str(), TTF_GetError());
    }
    return m_fonts.add(key, font);
}

bool FontLibrary::covers(TTF_Font* font, const std::string& text) const {
    for (size_t i = 0; i < text.size();) {
        uint32_t code = nextCodePoint(text, &i);
        if (code >= 0x20 && !TTF_GlyphIsProvided32(font, code)) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
