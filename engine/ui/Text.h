#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Label.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

// A text widget: one label whose size the widget takes whenever the text or font changes. A
// larger size set afterwards places the text by its alignment inside that box.
class Text : public Widget {
public:
    Text();

    // Makes the label.
    bool init() override;
    // A new, autoreleased text widget with an empty string.
    static Text* create();
    // A new, autoreleased text widget of `text` in `fontName` (as FontName names it) at `size`.
    static Text* create(const std::string& text, const std::string& fontName, float size);

    // Sets the string (UTF-8).
    void setString(const std::string& text);
    // The string.
    const std::string& getString() const;
    // Sets the font (a ".ttf" path or a system font name).
    void setFontName(const std::string& fontName);
    // The font.
    const std::string& getFontName() const;
    // Sets the font size.
    void setFontSize(float size);
    // The font size.
    float getFontSize() const;
    // Sets the colour of the text.
    void setTextColor(const Color3B& color);
    // The colour of the text.
    Color3B getTextColor() const;
    // Sets how lines sit across the box.
    void setTextHorizontalAlignment(TextHAlignment align);
    // How lines sit across the box.
    TextHAlignment getTextHorizontalAlignment() const;
    // Sets how the text sits in the box's height.
    void setTextVerticalAlignment(TextVAlignment align);
    // How the text sits in the box's height.
    TextVAlignment getTextVerticalAlignment() const;
    // The label drawing the text.
    Label* getLabel() const { return m_label; }

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* source) override;
    void onSizeChanged() override;

private:
    void fitToText();

    Label* m_label = nullptr;
};

}  // namespace ui
}  // namespace engine
