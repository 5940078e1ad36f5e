#pragma once

#include <string>

#include "Classes/View/panel/QorBasePanel.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Button;
class EditBox;
}  // namespace engine::ui

// The password form: three masked boxes (old password, new password, new password again),
// "确定" (index 0) and "取消" (index 1). A released button takes the three texts and posts
// "EVENT_CLICK_MODIFY_PWD_BUTTON" with its index.
class QorModifyPwdPanel : public QorBasePanel, public engine::ui::EditBoxDelegate {
public:
    // A new, autoreleased form; null when its layout cannot be read.
    static QorModifyPwdPanel* create();

    QorModifyPwdPanel();
    ~QorModifyPwdPanel() override;

    void onEnter() override;
    void onExit() override;

    // The boxes' texts as taken at the last button release.
    virtual std::string getOldUserPwd() const { return m_strOldUserPwd; }
    virtual void setOldUserPwd(std::string pwd) { m_strOldUserPwd = std::move(pwd); }
    virtual std::string getNewUserPwd() const { return m_strNewUserPwd; }
    virtual void setNewUserPwd(std::string pwd) { m_strNewUserPwd = std::move(pwd); }
    virtual std::string getNewUserPwdConfirm() const { return m_strNewUserPwdConfirm; }
    virtual void setNewUserPwdConfirm(std::string pwd) { m_strNewUserPwdConfirm = std::move(pwd); }

    bool InitLayer();
    void settingButton();
    void addBtnListener(int index, std::string title, engine::ui::Widget::TouchCallback callback);
    void onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // Box 0 old password, 1 new password, 2 its repetition; null for any other index.
    engine::ui::EditBox* getEditBox(int index) const;

private:
    static const int kBoxCount = 3;

    bool initPanel();

    std::string m_strOldUserPwd;
    std::string m_strNewUserPwd;
    std::string m_strNewUserPwdConfirm;
    engine::Node* m_pPanel;
    engine::ui::Button* m_pButtons[2];
    engine::ui::EditBox* m_pEditBoxes[kBoxCount];
};
