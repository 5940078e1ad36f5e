#include "engine/ui/FontName.h"

#include "engine/scene/Label.h"

namespace engine {
namespace ui {

bool FontName::isTrueType(const std::string& fontName) {
    static const std::string suffix = ".ttf";
    return fontName.size() >= suffix.size() &&
           fontName.compare(fontName.size() - suffix.size(), suffix.size(), suffix) == 0;
}

Label* FontName::createLabel(const std::string& text, const std::string& fontName, float size) {
    return isTrueType(fontName) ? Label::createWithTTF(text, fontName, size)
                                : Label::createWithSystemFont(text, fontName, size);
}

void FontName::apply(Label* label, const std::string& fontName) {
    if (isTrueType(fontName)) {
        label->setTTFFontFile(fontName);
    } else {
        label->setSystemFontName(fontName);
    }
}

}  // namespace ui
}  // namespace engine
