#pragma once

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The TrueType fonts the renderer and the text measurer use, opened once per (file, pixel size).
// A label's font is its font file when FileUtils finds one that opens and has every glyph of
// the text; anything else (a system font name such as "Arial", a missing file, a font without
// the text's Chinese characters) maps to the installed CJK font. Main thread only.
class FontLibrary {
public:
    // Starts SDL2_ttf; the fallback font is looked for on first use.
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font for `text` in the font named `name` at `pixelSize`; null (logged once) when not
    // even the fallback opens.
    TTF_Font* fontFor(const std::string& name, const std::string& text, int pixelSize);
    // The installed font that unnamed and missing fonts map to; empty when none is installed.
    const std::string& fallbackPath();

    // The first existing file among the usual places of a CJK font (then of a plain sans
    // font); empty when none exists.
    static std::string findFallbackFont();

private:
    TTF_Font* open(const std::string& path, int pixelSize);
    bool covers(TTF_Font* font, const std::string& text) const;

    bool m_ready = false;
    bool m_fallbackSearched = false;
    bool m_missingLogged = false;
    std::string m_fallback;
    std::map<std::string, std::string> m_namedPaths;  // font name -> full path ("" when none)
    std::map<std::pair<std::string, int>, TTF_Font*> m_fonts;  // null when it did not open
};

}  // namespace engine
