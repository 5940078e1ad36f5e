/*
 * Wraps one label and keeps the widget's size and the label's place in step. Changes of string,
 * font or font size go to the label and then to fitToText, which resizes the widget; the resize
 * calls onSizeChanged, which places the label by its alignment. Alignment changes skip the fitting
 * and only place the label again. init must have made the label before the text, font, colour or
 * alignment methods are used, since they go straight to it.
 */
#include "engine/ui/Text.h"

#include "engine/base/Create.h"
#include "engine/ui/FontName.h"
#include "engine/ui/RendererOrder.h"

namespace engine {
namespace ui {

namespace {

float fraction(TextHAlignment align) {
    switch (align) {
        case TextHAlignment::LEFT:
            return 0;
        case TextHAlignment::CENTER:
            return 0.5f;
        case TextHAlignment::RIGHT:
            return 1;
    }
    return 0;
}

float fraction(TextVAlignment align) {
    switch (align) {
        case TextVAlignment::BOTTOM:
            return 0;
        case TextVAlignment::CENTER:
            return 0.5f;
        case TextVAlignment::TOP:
            return 1;
    }
    // A value outside the enumerators counts as TOP, while the horizontal version falls back to
    // LEFT.
    return 1;
}

}  // namespace

Text::Text() = default;

Text* Text::create() {
    return createAutoreleased<Text>(&Text::init);
}

Text* Text::create(const std::string& text, const std::string& fontName, float size) {
    Text* widget = create();
    if (widget) {
        widget->setFontName(fontName);
        widget->setFontSize(size);
        widget->setString(text);
    }
    return widget;
}

bool Text::init() {
    if (!Widget::init()) {
        return false;
    }
    m_label = FontName::createLabel("", "Arial", 24);
    addRenderer(m_label, RendererOrder::CONTENT);
    fitToText();
    return true;
}

void Text::setString(const std::string& text) {
    m_label->setString(text);
    fitToText();
}

const std::string& Text::getString() const {
    return m_label->getString();
}

void Text::setFontName(const std::string& fontName) {
    FontName::apply(m_label, fontName);
    fitToText();
}

const std::string& Text::getFontName() const {
    return m_label->getFontName();
}

void Text::setFontSize(float size) {
    m_label->setFontSize(size);
    fitToText();
}

float Text::getFontSize() const {
    return m_label->getFontSize();
}

void Text::setTextColor(const Color3B& color) {
    m_label->setTextColor(Color4B(color.r, color.g, color.b, 255));
}

Color3B Text::getTextColor() const {
    const Color4B& c = m_label->getTextColor();
    return Color3B(c.r, c.g, c.b);
}

void Text::setTextHorizontalAlignment(TextHAlignment align) {
    m_label->setHorizontalAlignment(align);
    onSizeChanged();
}

TextHAlignment Text::getTextHorizontalAlignment() const {
    return m_label->getHorizontalAlignment();
}

void Text::setTextVerticalAlignment(TextVAlignment align) {
    m_label->setVerticalAlignment(align);
    onSizeChanged();
}

TextVAlignment Text::getTextVerticalAlignment() const {
    return m_label->getVerticalAlignment();
}

Widget* Text::createCloneInstance() const {
    return Text::create();
}

void Text::copySpecialProperties(const Widget* source) {
    // Writes to the label directly so that the widget is fitted once at the end, not after each
    // option. Widget::clone sets the source's size afterwards, which restores a larger box.
    const Label* label = static_cast<const Text*>(source)->m_label;
    FontName::apply(m_label, label->getFontName());
    m_label->setFontSize(label->getFontSize());
    m_label->setString(label->getString());
    m_label->setTextColor(label->getTextColor());
    m_label->setHorizontalAlignment(label->getHorizontalAlignment());
    m_label->setVerticalAlignment(label->getVerticalAlignment());
    fitToText();
}

void Text::onSizeChanged() {
    // A size can be set before init has made the label; there is nothing to place then.
    if (!m_label) {
        return;
    }
    const Size& size = getContentSize();
    // The same fractions serve as the label's anchor and its place in the box: CENTER and TOP in a
    // 200 by 50 box put the label's top middle at (100, 50).
    Vec2 anchor(fraction(m_label->getHorizontalAlignment()),
                fraction(m_label->getVerticalAlignment()));
    m_label->setAnchorPoint(anchor);
    m_label->setPosition(size.width * anchor.x, size.height * anchor.y);
}

void Text::fitToText() {
    setContentSize(m_label->getContentSize());
}

}  // namespace ui
}  // namespace engine
