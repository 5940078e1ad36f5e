#include "Classes/View/panel/QorLoginPanel.h"

#include <cstdint>
#include <utility>

#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Data/QorMusicUtil.h"
#include "Classes/View/panel/QorFormEditBox.h"
#include "Classes/View/panel/QorLoginEventDefine.h"
#include "Classes/View/panel/QorPanelButtons.h"
#include "engine/base/Create.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"

namespace {
const char* const kLayout = "qorUI/qorUI_login.ExportJson";
const char* const kTitles[QorLoginPanel::BUTTON_COUNT] = {"登录", "注册", "游客", "返回", ""};
const engine::Vec2 kNameCentre(350, 350);
const engine::Vec2 kPasswordCentre(350, 255);
const int kNameMaxLength = 30;
const int kPasswordMaxLength = 20;
}  // namespace

QorLoginPanel* QorLoginPanel::create() {
    return engine::createAutoreleased<QorLoginPanel>(&QorLoginPanel::initPanel);
}

QorLoginPanel::~QorLoginPanel() = default;

bool QorLoginPanel::initPanel() {
    return engine::LayerColor::init() && InitLayer();
}

bool QorLoginPanel::InitLayer() {
    m_pPanel = QorPanelButtons::loadContainer(this, kLayout, "Panel_1");
    if (m_pPanel == nullptr ||
        !QorPanelButtons::findButtons(m_pPanel, "btn_%d", BUTTON_COUNT, m_pButtons)) {
        return false;
    }
    m_pUserNameBox = QorFormEditBox::addField(m_pPanel, kNameCentre, kNameMaxLength, false);
    m_pUserPwdBox = QorFormEditBox::addField(m_pPanel, kPasswordCentre, kPasswordMaxLength, true);
    settingButton();
    QorGlobalDefine* settings = QorGlobalDefine::shared();
    settings->loadData();
    m_pUserNameBox->setText(settings->getUserName());
    m_pUserPwdBox->setText(settings->getUserPwd());
    showAutoLogin(settings->getIsAutoLogin());
    return true;
}

void QorLoginPanel::settingButton() {
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        addPanelListener(i, kTitles[i],
                         [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                             onTouchButton(sender, type);
                         });
    }
}

void QorLoginPanel::addPanelListener(int index, std::string title,
                                     engine::ui::Widget::TouchCallback callback) {
    QorPanelButtons::bindTitledButton(m_pButtons[index], index, title, std::move(callback));
}

void QorLoginPanel::onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::BEGAN) {
        QorMusicUtil::doPlayeEffectMusic(EFFECT_MUSIC_BUTTON);
        return;
    }
    if (type != engine::ui::Widget::TouchEventType::ENDED) {
        return;
    }
    // The press may end this form (register, back), so only the tag is read afterwards.
    const intptr_t tag = static_cast<engine::Node*>(sender)->getTag();
    engine::Director::instance().getEventDispatcher().dispatchCustomEvent(
        EVENT_CLICK_ONLINE_LOGIN_BUTTON, reinterpret_cast<void*>(tag));
    if (tag == BUTTON_AUTO_LOGIN) {
        clickAutoLoginButton();
    }
}

void QorLoginPanel::clickAutoLoginButton() {
    showAutoLogin(!m_bAutoLogin);
}

void QorLoginPanel::showAutoLogin(bool on) {
    m_pButtons[BUTTON_AUTO_LOGIN]->setBright(!on);
    m_bAutoLogin = on;
}

std::string QorLoginPanel::getUserName() {
    QorFormEditBox::setRed(m_pUserNameBox, false);
    return m_pUserNameBox->getText();
}

std::string QorLoginPanel::getUserPwd() {
    QorFormEditBox::setRed(m_pUserPwdBox, false);
    return m_pUserPwdBox->getText();
}

void QorLoginPanel::setLabelRed(int index) {
    if (index == 0) {
        QorFormEditBox::setRed(m_pUserNameBox, true);
    } else if (index == 1) {
        QorFormEditBox::setRed(m_pUserPwdBox, true);
    }
}

void QorLoginPanel::onEnter() {
    QorBasePanel::onEnter();
}

void QorLoginPanel::onExit() {
    QorBasePanel::onExit();
}
