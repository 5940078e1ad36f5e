#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace engine {

// Measures text for labels. One measurer is current for the process; the default one is
// deterministic so that headless runs lay out the same everywhere:
//   - lines break only at '\n'; the height is the number of lines times `size`;
//   - each ASCII character is 0.5 x `size` wide, every other (UTF-8) character 1 x `size`;
//   - the width is that of the widest line; "" is one empty line (0 x `size`).
// The SDL renderer installs a measurer backed by the real fonts.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;

    // The size of `text` set in `font` (a system font name or a font file) at `size` points.
    virtual Size measure(const std::string& text, const std::string& font, float size) const = 0;

    // The measurer in use.
    static const TextMetrics& current();
    // Installs `metrics` (not owned) as the measurer; null restores the default.
    static void setCurrent(const TextMetrics* metrics);
};

// The deterministic default measurer described above.
class DefaultTextMetrics : public TextMetrics {
public:
    Size measure(const std::string& text, const std::string& font, float size) const override;
};

}  // namespace engine
