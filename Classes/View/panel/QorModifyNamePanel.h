#pragma once

#include <string>

#include "Classes/View/panel/QorBasePanel.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Button;
class EditBox;
}  // namespace engine::ui

// The nickname form: one edit box, "确定" (index 0) and "取消" (index 1). A released button
// takes the box's text and posts "EVENT_CLICK_MODIFY_NAME_BUTTON" with its index.
class QorModifyNamePanel : public QorBasePanel, public engine::ui::EditBoxDelegate {
public:
    // A new, autoreleased form; null when its layout cannot be read.
    static QorModifyNamePanel* create();

    QorModifyNamePanel();
    ~QorModifyNamePanel() override;

    void onEnter() override;
    void onExit() override;

    // The box's text as taken at the last button release.
    virtual std::string getNewUserName() const { return m_strNewUserName; }
    virtual void setNewUserName(std::string name) { m_strNewUserName = std::move(name); }

    bool InitLayer();
    void settingButton();
    void addBtnListener(int index, std::string title, engine::ui::Widget::TouchCallback callback);
    void onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // Marks the typed text as refused.
    void setLabelRed();
    void setLabelBlack();

    engine::ui::EditBox* getNewUserNameBox() const { return m_pNewUserNameBox; }

private:
    bool initPanel();

    std::string m_strNewUserName;
    engine::Node* m_pPanel;
    engine::ui::Button* m_pButtons[2];
    engine::ui::EditBox* m_pNewUserNameBox;
};
