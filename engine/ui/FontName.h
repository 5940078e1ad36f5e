#pragma once

#include <string>

namespace engine {

class Label;

namespace ui {

// Widget fonts are named one way for both kinds: a ".ttf" path is a TrueType font file, any
// other name a system font.
class FontName {
public:
    // Whether `fontName` names a TrueType font file.
    static bool isTrueType(const std::string& fontName);
    // A new, autoreleased label of `text` in `fontName` at `size`.
    static Label* createLabel(const std::string& text, const std::string& fontName, float size);
    // Switches `label` to `fontName`.
    static void apply(Label* label, const std::string& fontName);
};

}  // namespace ui
}  // namespace engine
