#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>

#include "engine/render/RecentUseCache.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The TrueType fonts the renderer and the text measurer use, opened once per (file, pixel size)
// and kept while frames use them (RecentUseCache): each resize of the window sets the texts at
// new sizes, and the fonts of sizes no longer shown are closed. A label's font is its font file
// when FileUtils finds one that opens and has every glyph of the text; anything else (a system
// font name such as "Arial", a missing file, a font without the text's Chinese characters) maps
// to the installed CJK font. Main thread only.
class FontLibrary {
public:
    // Starts SDL2_ttf; the fallback font is looked for on first use.
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // An open font. Its serial number is never given to another font, so that what is kept for
    // a font (its rendered lines) is not taken for one opened later where a closed one was.
    struct Font {
        TTF_Font* ttf = nullptr;
        unsigned long serial = 0;
    };

    // The font for `text` in the font named `name` at `pixelSize`, open at least until this
    // frame ends; a null `ttf` (logged once) when not even the fallback opens.
    Font fontFor(const std::string& name, const std::string& text, int pixelSize);
    // Ends a drawn frame: closes the fonts the cache no longer keeps.
    void endFrame() { m_fonts.endFrame(); }
    // How many (file, pixel size) pairs are kept, open or known not to open.
    size_t keptFonts() const { return m_fonts.size(); }
    // The installed font that unnamed and missing fonts map to; empty when none is installed.
    const std::string& fallbackPath();

    // The first existing file among the usual places of a CJK font (then of a plain sans
    // font); empty when none exists.
    static std::string findFallbackFont();

private:
    Font open(const std::string& path, int pixelSize);
    bool covers(TTF_Font* font, const std::string& text) const;

    bool m_ready = false;
    bool m_fallbackSearched = false;
    bool m_missingLogged = false;
    std::string m_fallback;
    std::map<std::string, std::string> m_namedPaths;  // font name -> full path ("" when none)
    unsigned long m_lastSerial = 0;
    // A null `ttf` when it did not open.
    RecentUseCache<std::pair<std::string, int>, Font> m_fonts;
};

}  // namespace engine
