#pragma once

#include <string>

#include "Classes/View/panel/QorBasePanel.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Button;
class EditBox;
}  // namespace engine::ui

// The login form: account name and password fields filled from the saved account, and the
// buttons login, register, guest, back and the automatic-login toggle. Each press posts
// "EVENT_CLICK_ONLINE_LOGIN_BUTTON" with the button's index.
class QorLoginPanel : public QorBasePanel, public engine::ui::EditBoxDelegate {
public:
    // The buttons by index (the index is the tag and the event's user data).
    enum { BUTTON_LOGIN = 0, BUTTON_REGISTER, BUTTON_GUEST, BUTTON_BACK, BUTTON_AUTO_LOGIN };
    static const int BUTTON_COUNT = 5;

    // A new, autoreleased form; null when its layout cannot be read.
    static QorLoginPanel* create();

    QorLoginPanel() = default;
    ~QorLoginPanel() override;

    void onEnter() override;
    void onExit() override;

    bool InitLayer();
    void settingButton();
    void addPanelListener(int index, std::string title, engine::ui::Widget::TouchCallback callback);
    void onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // Flips the toggle's look and the choice it shows.
    void clickAutoLoginButton();
    // Turns the name field black and returns its text.
    std::string getUserName();
    // Turns the password field black and returns its text.
    std::string getUserPwd();
    // Turns field 0 (name) or 1 (password) red; other indices are ignored.
    void setLabelRed(int index);

private:
    bool initPanel();
    // Shows automatic login as on (the toggle's disabled-state picture) or off.
    void showAutoLogin(bool on);

    engine::Node* m_pPanel = nullptr;
    engine::ui::Button* m_pButtons[BUTTON_COUNT] = {};
    engine::ui::EditBox* m_pUserNameBox = nullptr;
    engine::ui::EditBox* m_pUserPwdBox = nullptr;
    bool m_bAutoLogin = false;
};
