#include "engine/ui/EditBox.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/base/KeepAlive.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/FontName.h"
#include "engine/ui/PictureRenderer.h"
#include "engine/ui/RendererOrder.h"
#include "engine/ui/TextCaret.h"

namespace engine {
namespace ui {

namespace {

// The box that receives typed text; the one text-input focus of the engine.
EditBox* s_focused = nullptr;

// Gap between the box's left edge and its text.
constexpr float TEXT_INSET = 4;

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Number of UTF-8 characters (lead bytes) in `text`.
int characterCount(const std::string& text) {
    int count = 0;
    for (char c : text) {
        count += isContinuationByte(c) ? 0 : 1;
    }
    return count;
}

// The first `limit` UTF-8 characters of `text`.
std::string firstCharacters(const std::string& text, int limit) {
    int seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!isContinuationByte(text[i]) && seen++ == limit) {
            return text.substr(0, i);
        }
    }
    return text;
}

}  // namespace

EditBox::EditBox() {
    setTouchEnabled(true);
}

EditBox::~EditBox() {
    if (s_focused == this) {
        s_focused = nullptr;
    }
}

EditBox* EditBox::create(const Size& size, NineSliceSprite* background) {
    EditBox* box = createAutoreleased<EditBox>(&EditBox::init);
    if (box) {
        box->setContentSize(size);
        box->setBackgroundNode(background, Picture());
    }
    return box;
}

bool EditBox::init() {
    if (!Widget::init()) {
        return false;
    }
    m_label = FontName::createLabel("", m_fontName, m_fontSize);
    m_label->setAnchorPoint(Vec2(0, 0.5f));
    addRenderer(m_label, RendererOrder::CONTENT);
    m_caret = TextCaret::create();
    addRenderer(m_caret, RendererOrder::CARET);
    updateLabel();
    return true;
}

void EditBox::setBackground(const Picture& picture) {
    setBackgroundNode(PictureRenderer::create(picture), picture);
}

void EditBox::setBackgroundNode(Node* node, const Picture& picture) {
    if (m_backgroundRenderer) {
        removeChild(m_backgroundRenderer, true);
    }
    m_background = picture;
    m_backgroundRenderer = node;
    if (node) {
        node->setAnchorPoint(Vec2(0.5f, 0.5f));
        addRenderer(node, RendererOrder::PICTURE);
        onSizeChanged();
    }
}

void EditBox::setText(const std::string& text) {
    m_text = m_maxLength > 0 ? firstCharacters(text, m_maxLength) : text;
    updateLabel();
}

void EditBox::setPlaceHolder(const std::string& text) {
    m_placeholder = text;
    updateLabel();
}

void EditBox::setFontName(const std::string& fontName) {
    m_fontName = fontName;
    updateLabel();
}

void EditBox::setFontSize(float size) {
    m_fontSize = size;
    updateLabel();
}

void EditBox::setFontColor(const Color3B& color) {
    m_fontColor = color;
    updateLabel();
}

void EditBox::setPlaceholderFontColor(const Color3B& color) {
    m_placeholderColor = color;
    updateLabel();
}

void EditBox::setMaxLength(int length) {
    m_maxLength = length > 0 ? length : 0;
}

void EditBox::setInputFlag(InputFlag flag) {
    m_inputFlag = flag;
    updateLabel();
}

std::string EditBox::getDisplayedText() const {
    if (m_text.empty()) {
        return m_placeholder;
    }
    return isPassword() ? std::string(static_cast<size_t>(characterCount(m_text)), '*') : m_text;
}

void EditBox::beginEditing() {
    if (s_focused == this) {
        return;
    }
    KeepAlive keep(this);
    if (s_focused) {
        s_focused->endEditing();
    }
    s_focused = this;
    m_caret->switchOn();
    if (m_delegate) {
        m_delegate->onEditingBegan(this);
    }
}

void EditBox::endEditing() {
    if (s_focused != this) {
        return;
    }
    s_focused = nullptr;
    m_caret->switchOff();
    if (m_delegate) {
        m_delegate->onEditingEnded(this);
    }
}

bool EditBox::isEditing() const {
    return s_focused == this;
}

EditBox* EditBox::getFocused() {
    return s_focused;
}

void EditBox::insertText(const std::string& text) {
    if (!s_focused) {
        return;
    }
    EditBox* box = s_focused;
    KeepAlive keep(box);
    size_t newline = text.find('\n');
    box->append(text.substr(0, newline));
    if (newline != std::string::npos) {
        box->pressReturn();
    }
}

void EditBox::deleteBackward() {
    if (s_focused) {
        KeepAlive keep(s_focused);
        s_focused->removeLastCharacter();
    }
}

void EditBox::append(const std::string& text) {
    std::string typed;
    for (char c : text) {
        // A one-line field: control characters (tabs, carriage returns) are not typed.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) {
            typed += c;
        }
    }
    std::string combined = m_text + typed;
    if (m_maxLength > 0) {
        combined = firstCharacters(combined, m_maxLength);
    }
    if (combined == m_text) {
        return;
    }
    m_text = combined;
    updateLabel();
    if (m_delegate) {
        m_delegate->onTextChanged(this, m_text);
    }
}

void EditBox::removeLastCharacter() {
    if (m_text.empty()) {
        return;
    }
    size_t end = m_text.size() - 1;
    while (end > 0 && isContinuationByte(m_text[end])) {
        --end;
    }
    m_text.erase(end);
    updateLabel();
    if (m_delegate) {
        m_delegate->onTextChanged(this, m_text);
    }
}

void EditBox::pressReturn() {
    if (m_delegate) {
        m_delegate->onReturn(this);
    }
    endEditing();
}

void EditBox::updateLabel() {
    if (!m_label) {
        return;
    }
    FontName::apply(m_label, m_fontName);
    m_label->setFontSize(m_fontSize);
    m_label->setString(getDisplayedText());
    const Color3B& color = m_text.empty() ? m_placeholderColor : m_fontColor;
    m_label->setTextColor(Color4B(color.r, color.g, color.b, 255));
    placeCaret();
    if (isEditing()) {
        // Shown solid while the text changes, blinking again once typing pauses.
        m_caret->switchOn();
    }
}

void EditBox::placeCaret() {
    // The insertion point is the end of the text as shown; while the placeholder shows, the
    // place where typing begins.
    const Size& size = getContentSize();
    const float textWidth = m_text.empty() ? 0 : m_label->getContentSize().width;
    const float height = std::min(m_fontSize, size.height);
    m_caret->setContentSize(Size(TextCaret::WIDTH, height));
    m_caret->setPosition(TEXT_INSET + textWidth, (size.height - height) / 2);
    m_caret->setColor(m_fontColor);
}

void EditBox::onExit() {
    endEditing();
    Widget::onExit();
}

Widget* EditBox::createCloneInstance() const {
    return EditBox::create(Size());
}

void EditBox::copySpecialProperties(const Widget* source) {
    const auto* box = static_cast<const EditBox*>(source);
    if (!box->m_background.empty()) {
        setBackground(box->m_background);
    }
    m_placeholder = box->m_placeholder;
    m_fontName = box->m_fontName;
    m_fontSize = box->m_fontSize;
    m_fontColor = box->m_fontColor;
    m_placeholderColor = box->m_placeholderColor;
    m_maxLength = box->m_maxLength;
    m_inputFlag = box->m_inputFlag;
    m_inputMode = box->m_inputMode;
    m_returnType = box->m_returnType;
    m_delegate = box->m_delegate;
    setText(box->m_text);
}

void EditBox::onSizeChanged() {
    const Size& size = getContentSize();
    if (m_backgroundRenderer) {
        Picture stretched = m_background;
        stretched.nineSlice = m_background.empty() || m_background.nineSlice;
        PictureRenderer::fit(m_backgroundRenderer, stretched, size);
    }
    if (m_label) {
        m_label->setPosition(TEXT_INSET, size.height / 2);
        placeCaret();
    }
}

bool EditBox::onTouchBegan(Touch* touch, Event* event) {
    bool claimed = Widget::onTouchBegan(touch, event);
    if (!claimed && isEditing()) {
        endEditing();
    }
    return claimed;
}

void EditBox::onClicked() {
    beginEditing();
}

}  // namespace ui
}  // namespace engine
