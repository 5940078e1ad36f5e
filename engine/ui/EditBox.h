#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {

class Label;
class NineSliceSprite;

namespace ui {

class EditBoxDelegate;
class TextCaret;

// A one-line text field. A tap inside gives it the focus (a touch that begins elsewhere and
// reaches it takes the focus away); the host hands typed text to the focused box through
// insertText and deleteBackward. The text never grows beyond the maximum length (in
// characters). A password box shows one '*' per character; its text is never logged. While the
// box has the focus, a caret in the text colour blinks at the insertion point, the end of the text.
class EditBox : public Widget {
public:
    // The keyboard the host should offer.
    enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
    // How the text is treated: masked (PASSWORD), or without word suggestions (SENSITIVE).
    enum class InputFlag { NONE, PASSWORD, SENSITIVE };
    // The return key's kind.
    enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO };

    EditBox();
    ~EditBox() override;

    // A new, autoreleased box of `size` over `background` (may be null or without a picture).
    static EditBox* create(const Size& size, NineSliceSprite* background = nullptr);

    // Makes the label and the caret.
    bool init() override;

    // Replaces the background with `picture` (stretched to the box).
    void setBackground(const Picture& picture);
    // Sets the text, cut to the maximum length.
    void setText(const std::string& text);
    // The text as typed (not masked).
    const std::string& getText() const { return m_text; }
    // Sets the text shown while the box is empty.
    void setPlaceHolder(const std::string& text);
    // The text shown while the box is empty.
    const std::string& getPlaceHolder() const { return m_placeholder; }
    // Sets the font of text and placeholder (a ".ttf" path or a system font name).
    void setFontName(const std::string& fontName);
    // Sets the font size of text and placeholder.
    void setFontSize(float size);
    // Sets the text colour.
    void setFontColor(const Color3B& color);
    // The text colour.
    const Color3B& getFontColor() const { return m_fontColor; }
    // Sets the placeholder colour.
    void setPlaceholderFontColor(const Color3B& color);
    // The placeholder colour.
    const Color3B& getPlaceholderFontColor() const { return m_placeholderColor; }
    // Sets the longest text in characters; 0 for no limit.
    void setMaxLength(int length);
    // The longest text in characters; 0 for no limit.
    int getMaxLength() const { return m_maxLength; }
    // Sets how the text is treated.
    void setInputFlag(InputFlag flag);
    // How the text is treated.
    InputFlag getInputFlag() const { return m_inputFlag; }
    // Whether the text is shown masked.
    bool isPassword() const { return m_inputFlag == InputFlag::PASSWORD; }
    // Sets the keyboard kind.
    void setInputMode(InputMode mode) { m_inputMode = mode; }
    // The keyboard kind.
    InputMode getInputMode() const { return m_inputMode; }
    // Sets the return key's kind.
    void setReturnType(KeyboardReturnType type) { m_returnType = type; }
    // The return key's kind.
    KeyboardReturnType getReturnType() const { return m_returnType; }
    // Sets the delegate (not owned; null for none).
    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }
    // The delegate.
    EditBoxDelegate* getDelegate() const { return m_delegate; }
    // The text as shown: the text (masked for a password box), or the placeholder when empty.
    std::string getDisplayedText() const;
    // The label showing the text or the placeholder.
    Label* getLabel() const { return m_label; }
    // The caret, on while the box has the focus.
    TextCaret* getCaret() const { return m_caret; }

    // Gives this box the focus (taking it from any other box).
    void beginEditing();
    // Takes the focus away from this box.
    void endEditing();
    // Whether this box has the focus.
    bool isEditing() const;

    // The box with the focus; null when none.
    static EditBox* getFocused();
    // Types `text` (UTF-8) into the focused box, up to its maximum length. A '\n' ends the
    // input there: the box is told of the return and loses the focus. No focused box: ignored.
    static void insertText(const std::string& text);
    // Deletes the last character of the focused box's text.
    static void deleteBackward();

    void onExit() override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* source) override;
    void onSizeChanged() override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onClicked() override;

private:
    void append(const std::string& text);
    void removeLastCharacter();
    void pressReturn();
    void updateLabel();
    void placeCaret();
    void setBackgroundNode(Node* node, const Picture& picture);

    Node* m_backgroundRenderer = nullptr;
    Picture m_background;
    Label* m_label = nullptr;
    TextCaret* m_caret = nullptr;
    std::string m_text;
    std::string m_placeholder;
    std::string m_fontName = "Arial";
    float m_fontSize = 24;
    Color3B m_fontColor = Color3B::BLACK;
    Color3B m_placeholderColor = Color3B(128, 128, 128);
    int m_maxLength = 0;
    InputFlag m_inputFlag = InputFlag::NONE;
    InputMode m_inputMode = InputMode::ANY;
    KeyboardReturnType m_returnType = KeyboardReturnType::DEFAULT;
    EditBoxDelegate* m_delegate = nullptr;
};

}  // namespace ui
}  // namespace engine
