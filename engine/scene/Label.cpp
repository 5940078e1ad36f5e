/*
 * Holds a text and its font settings and keeps the node's content size matched to them. Both
 * factories go through initWithFont, and each setter that can change the measured size ends in
 * updateContentSize(). Colour and alignment do not affect the size, so their setters skip it.
 */
#include "engine/scene/Label.h"

#include "engine/base/Create.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/scene/TextMetrics.h"

namespace engine {

Label::Label() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName,
                                   float fontSize, const Size& dimensions, TextHAlignment hAlign,
                                   TextVAlignment vAlign) {
    return createAutoreleased<Label>(&Label::initWithFont, FontKind::SYSTEM, text, fontName,
                                     fontSize, dimensions, hAlign, vAlign);
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    return createAutoreleased<Label>(&Label::initWithFont, FontKind::TTF, text, fontFile, fontSize,
                                     dimensions, hAlign, vAlign);
}

bool Label::initWithFont(FontKind kind, const std::string& text, const std::string& font,
                         float fontSize, const Size& dimensions, TextHAlignment hAlign,
                         TextVAlignment vAlign) {
    // The fields are assigned directly and the font setter comes last, because that setter
    // measures the text. This way it measures once, with the text, size and dimensions already in
    // place.
    m_text = text;
    m_fontSize = fontSize;
    m_dimensions = dimensions;
    m_hAlign = hAlign;
    m_vAlign = vAlign;
    if (kind == FontKind::TTF) {
        setTTFFontFile(font);
    } else {
        setSystemFontName(font);
    }
    return init();
}

void Label::setString(const std::string& text) {
    m_text = text;
    updateContentSize();
}

void Label::setSystemFontName(const std::string& fontName) {
    m_kind = FontKind::SYSTEM;
    m_fontName = fontName;
    updateContentSize();
}

void Label::setTTFFontFile(const std::string& fontFile) {
    // The missing file's name is still stored and measured with, so the label stays a TTF label.
    if (!FileUtils::instance().isFileExist(fontFile)) {
        // Many labels share one missing font; saying so once per font keeps the log readable.
        Log::writeOnce("Label: no font file '" + fontFile + "'; a fallback font is used");
    }
    m_kind = FontKind::TTF;
    m_fontName = fontFile;
    updateContentSize();
}

void Label::setFontSize(float size) {
    m_fontSize = size;
    updateContentSize();
}

void Label::setDimensions(const Size& dimensions) {
    m_dimensions = dimensions;
    updateContentSize();
}

void Label::updateContentSize() {
    Size measured = TextMetrics::current().measure(m_text, m_fontName, m_fontSize);
    // Width and height are chosen separately: with dimensions (200, 0) and a measured text of 150
    // x 20, the label becomes 200 x 20. A negative dimension counts as unset, like 0.
    setContentSize(Size(m_dimensions.width > 0 ? m_dimensions.width : measured.width,
                        m_dimensions.height > 0 ? m_dimensions.height : measured.height));
}

}  // namespace engine
