#pragma once

#include <string>

#include "Classes/View/panel/QorBasePanel.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Button;
class EditBox;
}  // namespace engine::ui

// The register form: empty fields for account name, password, the password again and an
// optional e-mail address, and the buttons register and back. Each press posts
// "EVENT_CLICK_ONLINE_REGISTER_BUTTON" with the button's index. It slides in from the right.
class QorRegisterPanel : public QorBasePanel, public engine::ui::EditBoxDelegate {
public:
    // The buttons by index (the index is the tag and the event's user data).
    enum { BUTTON_REGISTER = 0, BUTTON_BACK };
    static const int BUTTON_COUNT = 2;
    // The fields by index, as setLabelRed takes them.
    enum { FIELD_NAME = 0, FIELD_PASSWORD, FIELD_PASSWORD_AGAIN, FIELD_EMAIL };
    static const int FIELD_COUNT = 4;

    // A new, autoreleased form; null when its layout cannot be read.
    static QorRegisterPanel* create();

    QorRegisterPanel() = default;
    ~QorRegisterPanel() override;

    void onEnter() override;
    void onExit() override;

    bool InitLayer();
    void settingButton();
    void addPanelListener(int index, std::string title, engine::ui::Widget::TouchCallback callback);
    void onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    std::string getUserName() const;
    std::string getUserPwd() const;
    std::string getUserPwdConfirm() const;
    std::string getUserEmail() const;
    // Turns the text of field `index` (0 to 3) red.
    void setLabelRed(int index);
    // Turns the text of every field black.
    void setLabelBlack();

private:
    bool initPanel();
    std::string fieldText(int index) const;

    engine::Node* m_pPanel = nullptr;
    engine::ui::Button* m_pButtons[BUTTON_COUNT] = {};
    engine::ui::EditBox* m_pEditBoxes[FIELD_COUNT] = {};
};
