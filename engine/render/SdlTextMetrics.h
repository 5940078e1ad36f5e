#pragma once

#include <string>
#include <vector>

#include "engine/scene/TextMetrics.h"

namespace engine {

class FontLibrary;

// Text sizes from the real fonts: each line ('\n' breaks lines) as wide as SDL2_ttf sets it, the
// block as many font line heights high as it has lines, at one pixel per point. Falls back to the
// deterministic measurer when no font opens.
class SdlTextMetrics : public TextMetrics {
public:
    // Measures with the fonts of `fonts` (not owned).
    explicit SdlTextMetrics(FontLibrary& fonts) : m_fonts(fonts) {}

    Size measure(const std::string& text, const std::string& font, float size) const override;

    // The lines of `text`, split at '\n' ("" is one empty line).
    static std::vector<std::string> splitLines(const std::string& text);

private:
    FontLibrary& m_fonts;
};

}  // namespace engine
