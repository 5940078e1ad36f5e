/*
 * Keeps one picture and one renderer slot per look, plus a title label made on demand. Loading a
 * picture updates its slot, then refits the contents if needed and picks the visible renderer
 * again. Title setters store their value and go through one shared update, so they can be called
 * in any order.
 */
#include "engine/ui/Button.h"

#include "engine/base/Create.h"
#include "engine/scene/Label.h"
#include "engine/ui/FontName.h"
#include "engine/ui/PictureRenderer.h"
#include "engine/ui/RendererOrder.h"

namespace engine {
namespace ui {

namespace {

// The result indexes the picture and renderer arrays, so the values of Look must run from 0 to
// LOOKS - 1.
int indexOf(Button::Look look) {
    return static_cast<int>(look);
}

}  // namespace

Button::Button() {
    setTouchEnabled(true);
}

Button* Button::create() {
    return createAutoreleased<Button>(&Button::init);
}

Button* Button::create(const Picture& normal, const Picture& pressed, const Picture& disabled) {
    Button* button = create();
    if (button) {
        button->loadTextureNormal(normal);
        button->loadTexturePressed(pressed);
        button->loadTextureDisabled(disabled);
    }
    return button;
}

void Button::loadTextureNormal(const Picture& picture) {
    loadLook(Look::NORMAL, picture);
}

void Button::loadTexturePressed(const Picture& picture) {
    loadLook(Look::PRESSED, picture);
}

void Button::loadTextureDisabled(const Picture& picture) {
    loadLook(Look::DISABLED, picture);
}

const Picture& Button::getPicture(Look look) const {
    return m_pictures[indexOf(look)];
}

Button::Look Button::getLook() const {
    // Checked first, so a button that is disabled or not bright never shows as pressed, even while
    // highlighted.
    if (!isBright() || !isEnabled()) {
        return Look::DISABLED;
    }
    return isHighlighted() ? Look::PRESSED : Look::NORMAL;
}

void Button::loadLook(Look look, const Picture& picture) {
    int i = indexOf(look);
    // Stored before any refit, because onSizeChanged() reads the pictures from this array.
    m_pictures[i] = picture;
    if (replacePictureRenderer(m_renderers[i], picture, RendererOrder::PICTURE,
                               look == Look::NORMAL)) {
        onSizeChanged();
    }
    // Needed even when this look is not the current one: a new normal picture may be the one shown
    // in place of a missing look.
    onLookChanged();
}

void Button::setTitleText(const std::string& text) {
    m_titleText = text;
    updateTitle();
}

void Button::setTitleFontName(const std::string& fontName) {
    m_titleFont = fontName;
    updateTitle();
}

void Button::setTitleFontSize(float size) {
    m_titleSize = size;
    updateTitle();
}

void Button::setTitleColor(const Color3B& color) {
    m_titleColor = color;
    updateTitle();
}

void Button::updateTitle() {
    if (!m_titleLabel) {
        // No label is made until there is text; a font, size or colour set earlier waits in the
        // members. Once made, the label stays and an empty text just empties it.
        if (m_titleText.empty()) {
            return;
        }
        m_titleLabel = FontName::createLabel(m_titleText, m_titleFont, m_titleSize);
        addRenderer(m_titleLabel, RendererOrder::CONTENT);
    }
    FontName::apply(m_titleLabel, m_titleFont);
    m_titleLabel->setFontSize(m_titleSize);
    m_titleLabel->setString(m_titleText);
    m_titleLabel->setTextColor(Color4B(m_titleColor.r, m_titleColor.g, m_titleColor.b, 255));
    // Centres the label, which matters most when it has just been made.
    onSizeChanged();
}

Widget* Button::createCloneInstance() const {
    return Button::create();
}

void Button::copySpecialProperties(const Widget* source) {
    // An unchecked cast: `source` must be a Button.
    const auto* button = static_cast<const Button*>(source);
    for (int i = 0; i < LOOKS; ++i) {
        loadLook(static_cast<Look>(i), button->m_pictures[i]);
    }
    // Written straight to the members so that the setTitleText() call below applies them all in a
    // single update.
    m_titleFont = button->m_titleFont;
    m_titleSize = button->m_titleSize;
    m_titleColor = button->m_titleColor;
    setTitleText(button->m_titleText);
}

void Button::onSizeChanged() {
    const Size& size = getContentSize();
    for (int i = 0; i < LOOKS; ++i) {
        PictureRenderer::fit(m_renderers[i], m_pictures[i], size);
    }
    if (m_titleLabel) {
        // With the anchor in the middle, half the size centres the text: a 200 by 80 button puts
        // it at (100, 40).
        m_titleLabel->setAnchorPoint(Vec2(0.5f, 0.5f));
        m_titleLabel->setPosition(size.width / 2, size.height / 2);
    }
}

void Button::onLookChanged() {
    int shown = indexOf(getLook());
    // A look without a renderer falls back to the normal one, so a button with just a normal
    // picture stays visible when pressed or disabled. If that is missing too, no picture is shown.
    if (!m_renderers[shown]) {
        shown = indexOf(Look::NORMAL);
    }
    for (int i = 0; i < LOOKS; ++i) {
        if (m_renderers[i]) {
            m_renderers[i]->setVisible(i == shown);
        }
    }
}

}  // namespace ui
}  // namespace engine
