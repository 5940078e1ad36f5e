/*
 * Runs the register form from the press to the server's answer. Construction shows the form and
 * registers two listeners, one for the form's buttons and one for the network reply. A register
 * press goes through onRegisterClick(), which either rejects one failed check or calls
 * sendRegisterMsg(); that shows the loading overlay and sends the command. The reply arrives later
 * as an event and is handled without any member, while a time-out uses the ticket kept from
 * showing the overlay.
 */
#include "Classes/Controller/QorRegisterPanelController.h"

#include <cstdint>
#include <string>

#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Component/Http/QorHttpEventDefine.h"
#include "Classes/Component/Http/RuvHttpCommandRegister.h"
#include "Classes/Controller/QorFormRequest.h"
#include "Classes/Controller/QorLoadingPanelController.h"
#include "Classes/Filter/QorWordFilterUtil.h"
#include "Classes/View/panel/QorLoginEventDefine.h"
#include "Classes/View/panel/QorRegisterPanel.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"

namespace {
// Passed to the loading overlay's show(), after which onLoadingTimeOut() is the callback.
const float kTimeOutSeconds = 3.0f;
// The server's answer when the account name is taken.
const intptr_t kNameTaken = 1;
}  // namespace

QorRegisterPanelController* QorRegisterPanelController::create() {
    return new QorRegisterPanelController();
}

QorRegisterPanelController::QorRegisterPanelController() {
    createLoginLayer();
    addEventListener();
}

void QorRegisterPanelController::createLoginLayer() {
    m_pRegisterPanel = QorRegisterPanel::create();
    engine::LayerColor* layer = QorZorderLayerManager::getInstance()->m_pZorderLayer3;
    // The pointer stays set only when the form really went onto a layer, so the null tests in the
    // other methods also cover a form that was made but had nowhere to go.
    if (m_pRegisterPanel != nullptr && layer != nullptr) {
        layer->addChild(m_pRegisterPanel);
    } else {
        m_pRegisterPanel = nullptr;
    }
}

void QorRegisterPanelController::destroyLoginLayer() {
    if (m_pRegisterPanel != nullptr) {
        m_pRegisterPanel->removeFromParentAndCleanup(true);
        m_pRegisterPanel = nullptr;
    }
}

void QorRegisterPanelController::addEventListener() {
    // The reply handler is static and its lambda captures nothing, whereas the button lambda below
    // holds a plain pointer to this controller, which does not retain it. The button listener must
    // therefore be gone before the controller is freed.
    m_listeners.add(&m_pNetRegisterListener, NET_EVENT_REGISTER,
                    [](engine::EventCustom* event) { onNetRegister(event); });
    m_listeners.add(&m_pButtonListener, EVENT_CLICK_ONLINE_REGISTER_BUTTON,
                    [this](engine::EventCustom* event) { onButton(event); });
}

void QorRegisterPanelController::removeEventListener() {
    m_listeners.clear();
}

void QorRegisterPanelController::destroy() {
    removeEventListener();
    destroyLoginLayer();
}

void QorRegisterPanelController::onButton(engine::EventCustom* event) {
    // The button number travels in the user data pointer itself; it is not an address and must not
    // be dereferenced.
    switch (reinterpret_cast<uintptr_t>(event->getUserData())) {
        case QorRegisterPanel::BUTTON_REGISTER:
            onRegisterClick();
            break;
        case QorRegisterPanel::BUTTON_BACK:
            engine::Director::instance().getEventDispatcher().dispatchCustomEvent(
                EVENT_CLICK_ONLINE_REGISTER_CANCEL);
            break;
        default:
            break;
    }
}

void QorRegisterPanelController::onRegisterClick() {
    if (m_pRegisterPanel == nullptr) {
        return;
    }
    // Resets the labels first, so that fields marked red by an earlier rejected press do not stay
    // marked beside the new result.
    m_pRegisterPanel->setLabelBlack();
    const QorWordFilterUtil* filter = QorWordFilterUtil::getInstance();
    const std::string name = m_pRegisterPanel->getUserName();
    const std::string password = m_pRegisterPanel->getUserPwd();
    const std::string email = m_pRegisterPanel->getUserEmail();
    // The chain stops at the first failure, so its order decides which message the player sees.
    // With the name "ab" and the passwords "abc" and "abd", only the mismatch is reported; once
    // both passwords are "abc", the name's length is reported next, and the password's length only
    // after that.
    if (password != m_pRegisterPanel->getUserPwdConfirm()) {
        reject("两次密码不相同", QorRegisterPanel::FIELD_PASSWORD,
               QorRegisterPanel::FIELD_PASSWORD_AGAIN);
    } else if (!filter->checkWordLength(name, 4, 16)) {
        // The limits 4 and 16 are repeated in the message text, so the two have to be changed
        // together; the same goes for 6 and 16 below.
        reject("用户名必须在4～16个字符之间", QorRegisterPanel::FIELD_NAME);
    } else if (!filter->checkWordLength(password, 6, 16)) {
        reject("密码必须在6-16个字符之间", QorRegisterPanel::FIELD_PASSWORD);
    } else if (!filter->checkTextNumberOrLetter(password)) {
        reject("密码只能包含字母和数字", QorRegisterPanel::FIELD_PASSWORD);
    } else if (!email.empty() && !filter->checkEmailLegal(email)) {
        // The e-mail is optional: an empty one skips the check, and a filled-in one must pass it.
        reject("邮箱不合法", QorRegisterPanel::FIELD_EMAIL);
    } else if (filter->checkDirtyWord(name) || !filter->checkTextChineseOrNumberOrLetter(name)) {
        // Two different tests share this message: a forbidden word in the name, or a character
        // that is not Chinese, a digit or a letter.
        reject("用户名不能含有非法字符", QorRegisterPanel::FIELD_NAME);
    } else {
        sendRegisterMsg();
    }
}

// Uses the form without a null test, so it may be called only where the form is known to exist, as
// onRegisterClick() has checked.
void QorRegisterPanelController::reject(const char* text, int field, int secondField) {
    m_pRegisterPanel->setLabelRed(field);
    // Only a negative value means that there is no second field, so a field numbered 0 can still
    // be passed here.
    if (secondField >= 0) {
        m_pRegisterPanel->setLabelRed(secondField);
    }
    QorFormRequest::toast(text);
}

void QorRegisterPanelController::sendRegisterMsg() {
    if (m_pRegisterPanel == nullptr) {
        return;
    }
    // The ticket is stored so that the time-out names this overlay and not one shown later by
    // another request.
    m_nLoadingTicket = QorLoadingPanelController::getInstance()->show(
        kTimeOutSeconds, &QorRegisterPanelController::onLoadingTimeOut, this);
    RuvHttpCommandRegister* command = new RuvHttpCommandRegister();
    // The fields are read from the form again, not handed over by onRegisterClick(), so a direct
    // call to this public method sends whatever the form holds, unchecked.
    command->sendRegisterMsg(m_pRegisterPanel->getUserName(), m_pRegisterPanel->getUserPwd(),
                             m_pRegisterPanel->getUserEmail());
    // The request it sent holds the command until the reply.
    command->release();
}

void QorRegisterPanelController::onLoadingTimeOut() {
    QorFormRequest::timedOut(m_nLoadingTicket);
}

// Being static, it needs neither the form nor the controller, so a listener of the event sent on
// success may free the controller without harm to this method.
void QorRegisterPanelController::onNetRegister(engine::EventCustom* event) {
    const intptr_t code = reinterpret_cast<intptr_t>(event->getUserData());
    // The user data carries the result as a number: 0 is success, 1 a taken name, and any other
    // value, such as 2 or -1, gets the general failure message.
    if (code == 0) {
        QorFormRequest::toast("注册成功，请牢记用户名和密码");
        engine::Director::instance().getEventDispatcher().dispatchCustomEvent(
            EVENT_CLICK_ONLINE_REGISTER_CANCEL);
    } else if (code == kNameTaken) {
        QorFormRequest::toast("用户名重复，请更换一个试一试");
    } else {
        QorFormRequest::toast("注册失败");
    }
}
