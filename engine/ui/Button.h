#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {

class Label;

namespace ui {

// A push button: a normal, a pressed and a disabled picture (files or frames, plain or
// nine-slice) and an optional title. It takes touches by default. The pressed look shows while
// a touch is held inside it; the disabled look while it is dim (not bright) or disabled.
class Button : public Widget {
public:
    // Which picture the button shows.
    enum class Look { NORMAL, PRESSED, DISABLED };

    Button();

    // A new, autoreleased button without pictures.
    static Button* create();
    // A new, autoreleased button with the given looks (missing looks show the normal one).
    static Button* create(const Picture& normal, const Picture& pressed = Picture(),
                          const Picture& disabled = Picture());

    // Sets the normal look; the button takes its size when it has none yet.
    void loadTextureNormal(const Picture& picture);
    // Sets the look while pressed.
    void loadTexturePressed(const Picture& picture);
    // Sets the look while dim or disabled.
    void loadTextureDisabled(const Picture& picture);
    // The picture of a look.
    const Picture& getPicture(Look look) const;
    // The look shown now.
    Look getLook() const;

    // Sets the title text.
    void setTitleText(const std::string& text);
    // The title text.
    const std::string& getTitleText() const { return m_titleText; }
    // Sets the title font: a ".ttf" path is a TrueType font, any other name a system font.
    void setTitleFontName(const std::string& fontName);
    // The title font.
    const std::string& getTitleFontName() const { return m_titleFont; }
    // Sets the title font size.
    void setTitleFontSize(float size);
    // The title font size.
    float getTitleFontSize() const { return m_titleSize; }
    // Sets the title colour.
    void setTitleColor(const Color3B& color);
    // The title colour.
    const Color3B& getTitleColor() const { return m_titleColor; }
    // The label drawing the title; null until a title is set.
    Label* getTitleLabel() const { return m_titleLabel; }

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* source) override;
    void onSizeChanged() override;
    void onLookChanged() override;

private:
    static constexpr int LOOKS = 3;
    void loadLook(Look look, const Picture& picture);
    void updateTitle();

    Picture m_pictures[LOOKS];
    Node* m_renderers[LOOKS] = {nullptr, nullptr, nullptr};
    Label* m_titleLabel = nullptr;
    std::string m_titleText;
    std::string m_titleFont = "Arial";
    float m_titleSize = 24;
    Color3B m_titleColor;
};

}  // namespace ui
}  // namespace engine
