#include "Classes/View/panel/QorModifyPwdPanel.h"

#include <utility>

#include "Classes/View/panel/QorFormEditBox.h"
#include "Classes/View/panel/QorPanelButtons.h"
#include "engine/base/Create.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"

namespace {

const char* const kLayout = "qorUI/qorUI_modifyPwd.ExportJson";
const char* const kButtonEvent = "EVENT_CLICK_MODIFY_PWD_BUTTON";
const int kButtonCount = 2;
const int kPasswordMaxLength = 20;
// The boxes stand in one column, the first row at the top, each row this far below the last.
const float kBoxX = 360;
const float kFirstBoxY = 380;
const float kRowStep = 88;

}  // namespace

QorModifyPwdPanel::QorModifyPwdPanel()
    : m_pPanel(nullptr), m_pButtons{nullptr, nullptr}, m_pEditBoxes{nullptr, nullptr, nullptr} {}

QorModifyPwdPanel::~QorModifyPwdPanel() = default;

QorModifyPwdPanel* QorModifyPwdPanel::create() {
    return engine::createAutoreleased<QorModifyPwdPanel>(&QorModifyPwdPanel::initPanel);
}

bool QorModifyPwdPanel::initPanel() {
    return engine::LayerColor::init() && InitLayer();
}

bool QorModifyPwdPanel::InitLayer() {
    m_pPanel = QorPanelButtons::loadContainer(this, kLayout, "Panel_1");
    if (m_pPanel == nullptr) {
        return false;
    }
    if (!QorPanelButtons::findButtons(m_pPanel, "btn_%d", kButtonCount, m_pButtons)) {
        return false;
    }
    for (int i = 0; i < kBoxCount; ++i) {
        engine::ui::EditBox* box = QorFormEditBox::addField(
            m_pPanel, engine::Vec2(kBoxX, kFirstBoxY - kRowStep * i), kPasswordMaxLength, true);
        box->setDelegate(this);
        m_pEditBoxes[i] = box;
    }
    settingButton();
    return true;
}

void QorModifyPwdPanel::settingButton() {
    auto onTouch = [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        onTouchButton(sender, type);
    };
    addBtnListener(0, "确定", onTouch);
    addBtnListener(1, "取消", onTouch);
}

void QorModifyPwdPanel::addBtnListener(int index, std::string title,
                                       engine::ui::Widget::TouchCallback callback) {
    if (index < 0 || index >= kButtonCount) {
        return;
    }
    QorPanelButtons::bindTitledButton(m_pButtons[index], index, title, std::move(callback));
}

void QorModifyPwdPanel::onTouchButton(engine::Ref* sender,
                                      engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::ENDED) {
        m_strOldUserPwd = m_pEditBoxes[0]->getText();
        m_strNewUserPwd = m_pEditBoxes[1]->getText();
        m_strNewUserPwdConfirm = m_pEditBoxes[2]->getText();
    }
    QorPanelButtons::reportPress(sender, type, kButtonEvent);
}

engine::ui::EditBox* QorModifyPwdPanel::getEditBox(int index) const {
    return index >= 0 && index < kBoxCount ? m_pEditBoxes[index] : nullptr;
}

void QorModifyPwdPanel::onEnter() {
    QorBasePanel::onEnter();
    runAction(RUNDIRECTION_RIGHT);
}

void QorModifyPwdPanel::onExit() {
    QorBasePanel::onExit();
}
