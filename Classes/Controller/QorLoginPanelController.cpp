#include "Classes/Controller/QorLoginPanelController.h"

#include <cstdint>
#include <string>

#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Component/Http/QorHttpEventDefine.h"
#include "Classes/Component/Http/RuvHttpCommandLogin.h"
#include "Classes/Controller/QorFormRequest.h"
#include "Classes/Controller/QorLoadingPanelController.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Filter/QorWordFilterUtil.h"
#include "Classes/View/panel/QorLoginEventDefine.h"
#include "Classes/View/panel/QorLoginPanel.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"

namespace {
const float kTimeOutSeconds = 3.0f;
}  // namespace

QorLoginPanelController* QorLoginPanelController::create() {
    return new QorLoginPanelController();
}

QorLoginPanelController::QorLoginPanelController() {
    createLoginLayer();
    addEventListener();
    // Read after the form has loaded the saved account group.
    m_bAutoLogin = QorGlobalDefine::shared()->getIsAutoLogin();
}

void QorLoginPanelController::createLoginLayer() {
    m_pLoginPanel = QorLoginPanel::create();
    engine::LayerColor* layer = QorZorderLayerManager::getInstance()->m_pZorderLayer3;
    if (m_pLoginPanel != nullptr && layer != nullptr) {
        layer->addChild(m_pLoginPanel);
    } else {
        m_pLoginPanel = nullptr;
    }
}

void QorLoginPanelController::destroyLoginLayer() {
    if (m_pLoginPanel != nullptr) {
        m_pLoginPanel->removeFromParentAndCleanup(true);
        m_pLoginPanel = nullptr;
    }
}

void QorLoginPanelController::addEventListener() {
    m_listeners.add(&m_pButtonListener, EVENT_CLICK_ONLINE_LOGIN_BUTTON,
                    [this](engine::EventCustom* event) { onButton(event); });
    m_listeners.add(&m_pNetLoginListener, NET_EVENT_LOGIN,
                    [this](engine::EventCustom* event) { onNetLogin(event); });
}

void QorLoginPanelController::removeEventListener() {
    m_listeners.clear();
}

void QorLoginPanelController::destroy() {
    removeEventListener();
    destroyLoginLayer();
}

void QorLoginPanelController::onButton(engine::EventCustom* event) {
    switch (reinterpret_cast<uintptr_t>(event->getUserData())) {
        case QorLoginPanel::BUTTON_LOGIN:
            onLoginClick();
            break;
        case QorLoginPanel::BUTTON_REGISTER:
            engine::Director::instance().getEventDispatcher().dispatchCustomEvent(
                EVENT_CLICK_ONLINE_LOGIN_REGISTER);
            break;
        case QorLoginPanel::BUTTON_GUEST:
            onGuestLoginClick();
            break;
        case QorLoginPanel::BUTTON_BACK:
            engine::Director::instance().getEventDispatcher().dispatchCustomEvent(
                EVENT_CLICK_ONLINE_LOGIN_CANCEL);
            break;
        case QorLoginPanel::BUTTON_AUTO_LOGIN:
            onAutoLogin();
            break;
        default:
            break;
    }
}

void QorLoginPanelController::onLoginClick() {
    if (m_pLoginPanel == nullptr) {
        return;
    }
    const QorWordFilterUtil* filter = QorWordFilterUtil::getInstance();
    const std::string name = m_pLoginPanel->getUserName();
    if (!filter->checkWordLength(name, 4, 16)) {
        QorFormRequest::toast("用户名必须在4～16个字符之间");
        m_pLoginPanel->setLabelRed(0);
        return;
    }
    const std::string password = m_pLoginPanel->getUserPwd();
    if (!filter->checkWordLength(password, 6, 16)) {
        QorFormRequest::toast("密码必须在6-16个字符之间");
        m_pLoginPanel->setLabelRed(1);
        return;
    }
    if (filter->checkDirtyWord(name) || !filter->checkTextChineseOrNumberOrLetter(name)) {
        QorFormRequest::toast("用户名不合法");
        m_pLoginPanel->setLabelRed(0);
        return;
    }
    sendLoginMsg(false);
}

void QorLoginPanelController::sendLoginMsg(bool isGuest) {
    QorLoadingPanelController* loading = QorLoadingPanelController::getInstance();
    loading->show(0.0f, nullptr, nullptr);
    QorGlobalDefine::shared()->setIsAutoLogin(m_bAutoLogin);
    RuvHttpCommandLogin* command = new RuvHttpCommandLogin();
    if (isGuest) {
        command->sendGuestLoginMsg();
    } else if (m_pLoginPanel != nullptr) {
        command->sendLoginMsg(m_pLoginPanel->getUserName(), m_pLoginPanel->getUserPwd());
    }
    // The request it sent holds the command until the reply.
    command->release();
    m_nLoadingTicket =
        loading->show(kTimeOutSeconds, &QorLoginPanelController::onLoadingTimeOut, this);
}

void QorLoginPanelController::onGuestLoginClick() {
    sendLoginMsg(true);
}

void QorLoginPanelController::onAutoLogin() {
    m_bAutoLogin = !m_bAutoLogin;
}

void QorLoginPanelController::onLoadingTimeOut() {
    QorFormRequest::timedOut(m_nLoadingTicket);
}

void QorLoginPanelController::onNetLogin(engine::EventCustom* event) {
    QorLoadingPanelController::getInstance()->clear(m_nLoadingTicket);
    if (event->getUserData() != nullptr) {
        // The scene ends this form while handling it; nothing of it is touched afterwards.
        engine::Director::instance().getEventDispatcher().dispatchCustomEvent(
            EVENT_CLICK_ONLINE_LOGIN_SUCCESS);
        return;
    }
    if (m_pLoginPanel != nullptr) {
        m_pLoginPanel->setLabelRed(0);
        m_pLoginPanel->setLabelRed(1);
    }
    QorFormRequest::toast("用户名或者密码错误");
}
