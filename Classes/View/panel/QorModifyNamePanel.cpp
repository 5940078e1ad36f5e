#include "Classes/View/panel/QorModifyNamePanel.h"

#include <utility>

#include "Classes/View/panel/QorPanelButtons.h"
#include "engine/base/Create.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"

namespace {

const char* const kLayout = "qorUI/qorUI_modifyName.ExportJson";
const char* const kButtonEvent = "EVENT_CLICK_MODIFY_NAME_BUTTON";
const int kButtonCount = 2;
const int kBoxZOrder = 2;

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
    m_pNewUserNameBox = engine::ui::EditBox::create(engine::Size(240, 50));
    m_pNewUserNameBox->setPosition(engine::Vec2(310, 190));
    m_pNewUserNameBox->setMaxLength(30);
    m_pNewUserNameBox->setInputFlag(engine::ui::EditBox::InputFlag::SENSITIVE);
    m_pNewUserNameBox->setInputMode(engine::ui::EditBox::InputMode::EMAIL_ADDRESS);
    m_pNewUserNameBox->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
    m_pNewUserNameBox->setDelegate(this);
    m_pPanel->addChild(m_pNewUserNameBox, kBoxZOrder);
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
    m_pNewUserNameBox->setFontColor(engine::Color3B(255, 0, 0));
}

void QorModifyNamePanel::setLabelBlack() {
    m_pNewUserNameBox->setFontColor(engine::Color3B(0, 0, 0));
}

void QorModifyNamePanel::onEnter() {
    QorBasePanel::onEnter();
    runAction(RUNDIRECTION_RIGHT);
}

void QorModifyNamePanel::onExit() {
    QorBasePanel::onExit();
}
