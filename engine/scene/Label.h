#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {

// How lines of a label sit across its width.
enum class TextHAlignment { LEFT, CENTER, RIGHT };
// How the text block sits in a label's height.
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// A line or block of text in a system font (by name) or a TrueType font file. The content size
// is the fixed dimensions when given, else the text's size from the current TextMetrics (a
// dimension of 0 is measured). The anchor is the centre.
class Label : public Node {
public:
    // Which kind of font the label uses.
    enum class FontKind { SYSTEM, TTF };

    Label();

    // A new, autoreleased label in the system font `fontName`.
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName,
                                       float fontSize, const Size& dimensions = Size(),
                                       TextHAlignment hAlign = TextHAlignment::LEFT,
                                       TextVAlignment vAlign = TextVAlignment::TOP);
    // A new, autoreleased label in the font file `fontFile` (a missing file is logged once per
    // file; the label is still made and drawn with a fallback font).
    static Label* createWithTTF(const std::string& text, const std::string& fontFile,
                                float fontSize, const Size& dimensions = Size(),
                                TextHAlignment hAlign = TextHAlignment::LEFT,
                                TextVAlignment vAlign = TextVAlignment::TOP);

    // Sets the text (UTF-8).
    void setString(const std::string& text);
    // The text.
    const std::string& getString() const { return m_text; }
    // The font kind.
    FontKind getFontKind() const { return m_kind; }
    // The system font name or the font file.
    const std::string& getFontName() const { return m_fontName; }
    // Sets the system font name (the label becomes a system-font label).
    void setSystemFontName(const std::string& fontName);
    // Sets the font file (the label becomes a TrueType label).
    void setTTFFontFile(const std::string& fontFile);
    // The font size in points.
    float getFontSize() const { return m_fontSize; }
    // Sets the font size in points.
    void setFontSize(float size);
    // Sets the text colour (multiplied with the node colour when drawn).
    void setTextColor(const Color4B& color) { m_textColor = color; }
    // The text colour; solid white by default.
    const Color4B& getTextColor() const { return m_textColor; }
    // Sets the horizontal alignment.
    void setHorizontalAlignment(TextHAlignment align) { m_hAlign = align; }
    // The horizontal alignment.
    TextHAlignment getHorizontalAlignment() const { return m_hAlign; }
    // Sets the vertical alignment.
    void setVerticalAlignment(TextVAlignment align) { m_vAlign = align; }
    // The vertical alignment.
    TextVAlignment getVerticalAlignment() const { return m_vAlign; }
    // Fixes the label's size; (0, 0) sizes it to its text.
    void setDimensions(const Size& dimensions);
    // The fixed size; (0, 0) when sized to the text.
    const Size& getDimensions() const { return m_dimensions; }

private:
    bool initWithFont(FontKind kind, const std::string& text, const std::string& font,
                      float fontSize, const Size& dimensions, TextHAlignment hAlign,
                      TextVAlignment vAlign);
    void updateContentSize();

    std::string m_text;
    FontKind m_kind = FontKind::SYSTEM;
    std::string m_fontName;
    float m_fontSize = 12;
    Color4B m_textColor;
    TextHAlignment m_hAlign = TextHAlignment::LEFT;
    TextVAlignment m_vAlign = TextVAlignment::TOP;
    Size m_dimensions;
};

}  // namespace engine
