#include "Classes/View/panel/QorModifyNamePanel.h"

#include <utility>

#include "Classes/View/panel/QorFormEditBox.h"
#include "Classes/View/panel/QorPanelButtons.h"
#include "engine/base/Create.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"

namespace {

const char* const kLayout = "qorUI/qorUI_modifyName.ExportJson";
const char* const kButtonEvent = "EVENT_CLICK_MODIFY_NAME_BUTTON";
const int kButtonCount = 2;
const engine::Vec2 kBoxCentre(310, 190);
const int kNameMaxLength = 30;

}  // namespace

QorModifyNamePanel::QorModifyNamePanel()
    : m_pPanel(nullptr), m_pButtons{nullptr, nullptr}, m_pNewUserNameBox(nullptr) {}

QorModifyNamePanel::~QorModifyNamePanel() = default;

QorModifyNamePanel* QorModifyNamePanel::create() {
    return engine::createAutoreleased<QorModifyNamePanel>(&QorModifyNamePanel::initPanel);
}

bool QorModifyNamePanel::initPanel() {
    return engine::LayerColor::init() && InitLayer();
}

bool QorModifyNamePanel::InitLayer() {
    m_pPanel = QorPanelButtons::loadContainer(this, kLayout, "Panel_1");
    if (m_pPanel == nullptr) {
        return false;
    }
    if (!QorPanelButtons::findButtons(m_pPanel, "btn_%d", kButtonCount, m_pButtons)) {
        return false;
    }
    m_pNewUserNameBox = QorFormEditBox::addField(m_pPanel, kBoxCentre, kNameMaxLength, false);
    m_pNewUserNameBox->setDelegate(this);
    setLabelBlack();
    settingButton();
    return true;
}

void QorModifyNamePanel::settingButton() {
    auto onTouch = [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        onTouchButton(sender, type);
    };
    addBtnListener(0, "确定", onTouch);
    addBtnListener(1, "取消", onTouch);
}

void QorModifyNamePanel::addBtnListener(int index, std::string title,
                                        engine::ui::Widget::TouchCallback callback) {
    if (index < 0 || index >= kButtonCount) {
        return;
    }
    QorPanelButtons::bindTitledButton(m_pButtons[index], index, title, std::move(callback));
}

void QorModifyNamePanel::onTouchButton(engine::Ref* sender,
                                       engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::ENDED) {
        m_strNewUserName = m_pNewUserNameBox->getText();
    }
    QorPanelButtons::reportPress(sender, type, kButtonEvent);
}

void QorModifyNamePanel::setLabelRed() {
    QorFormEditBox::setRed(m_pNewUserNameBox, true);
}

void QorModifyNamePanel::setLabelBlack() {
    QorFormEditBox::setRed(m_pNewUserNameBox, false);
}

void QorModifyNamePanel::onEnter() {
    QorBasePanel::onEnter();
    runAction(RUNDIRECTION_RIGHT);
}

void QorModifyNamePanel::onExit() {
    QorBasePanel::onExit();
}
