#include "Classes/Controller/QorModifyPwdPanelController.h"

#include <cstdint>

#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Component/Http/RuvHttpCommand.h"
#include "Classes/Component/Http/RuvHttpForm.h"
#include "Classes/Controller/QorLoadingPanelController.h"
#include "Classes/Controller/QorPopUpView.h"
#include "Classes/Controller/QorTipPanelController.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Filter/QorWordFilterUtil.h"
#include "Classes/View/panel/QorModifyPwdPanel.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/scene/Director.h"

namespace {

const char* const kButtonEvent = "EVENT_CLICK_MODIFY_PWD_BUTTON";
const char* const kBackEvent = "EVENT_CLICK_MODIFY_PWD_BACK";
const char* const kConfirmEvent = "EVENT_CLICK_MODIFY_PWD_CONFIRM";
const float kToastSeconds = 1.0f;
const float kReplyTimeOut = 3.0f;
// The server's answer when the old password is wrong.
const int kWrongOldPassword = 1;

engine::EventDispatcher& dispatcher() {
    return engine::Director::instance().getEventDispatcher();
}

void toast(const std::string& text) {
    QorTipPanelController::getInstance()->showBlackPanel(text, kToastSeconds);
}

// The first check the new password and its repetition fail, or an empty text when they pass.
std::string refusal(const std::string& password, const std::string& repeated) {
    const QorWordFilterUtil* filter = QorWordFilterUtil::getInstance();
    if (password != repeated) {
        return "两次密码不相同";
    }
    if (!filter->checkWordLength(password, 6, 16)) {
        return "密码必须在6-16个字符之间";
    }
    if (!filter->checkTextNumberOrLetter(password)) {
        return "密码只能包含字母和数字";
    }
    return std::string();
}

}  // namespace

QorModifyPwdPanelController* QorModifyPwdPanelController::create() {
    return new QorModifyPwdPanelController();
}

QorModifyPwdPanelController::QorModifyPwdPanelController()
    : m_pListener(nullptr), m_pModifyPwdPanel(nullptr) {
    createModifyPwdPanel();
    addEventListener();
}

QorModifyPwdPanelController::~QorModifyPwdPanelController() {
    if (m_pModifyPwdPanel != nullptr) {
        m_pModifyPwdPanel->release();
    }
}

void QorModifyPwdPanelController::createModifyPwdPanel() {
    QorPopUpView::show(m_pModifyPwdPanel, QorModifyPwdPanel::create(),
                       QorZorderLayerManager::getInstance()->m_pZorderLayer3, "password form");
}

void QorModifyPwdPanelController::addEventListener() {
    m_pListener =
        engine::EventListenerCustom::create(kButtonEvent, [this](engine::EventCustom* event) {
            switch (reinterpret_cast<intptr_t>(event->getUserData())) {
                case 0:
                    sendModifyPwd();
                    break;
                case 1:
                    dispatcher().dispatchCustomEvent(kBackEvent);
                    break;
                default:
                    break;
            }
        });
    dispatcher().addEventListenerWithFixedPriority(m_pListener, 1);
}

void QorModifyPwdPanelController::removeEventListener() {
    if (m_pListener != nullptr) {
        dispatcher().removeEventListener(m_pListener);
        m_pListener = nullptr;
    }
}

void QorModifyPwdPanelController::destroy() {
    removeEventListener();
    destroyModifyPwdPanel();
}

void QorModifyPwdPanelController::destroyModifyPwdPanel() {
    QorPopUpView::remove(m_pModifyPwdPanel);
}

void QorModifyPwdPanelController::sendModifyPwd() {
    if (m_pModifyPwdPanel == nullptr) {
        return;
    }
    const std::string why =
        refusal(m_pModifyPwdPanel->getNewUserPwd(), m_pModifyPwdPanel->getNewUserPwdConfirm());
    if (!why.empty()) {
        toast(why);
        return;
    }
    doSendModifyPwd();
}

void QorModifyPwdPanelController::doSendModifyPwd() {
    m_strSentPwd = m_pModifyPwdPanel->getNewUserPwd();
    QorLoadingPanelController::getInstance()->show(
        kReplyTimeOut, &QorModifyPwdPanelController::onLoadingTimeOut, this);
    RuvHttpCommand* command = new RuvHttpCommand();
    command->setCmdTag("修改密码");
    command->setCmdUrl("/user/setpassword");
    command->setCmdMsg(RuvHttpForm()
                           .add("newPassword", m_strSentPwd)
                           .add("oldPassword", m_pModifyPwdPanel->getOldUserPwd())
                           .str());
    command->setCallBack(this, &QorModifyPwdPanelController::onModifyPwdCallBack);
    command->send();
    // The controller and the request hold it until the reply.
    command->release();
}

void QorModifyPwdPanelController::onLoadingTimeOut() {
    toast("请检查网络后重试");
    QorLoadingPanelController::getInstance()->clear();
}

void QorModifyPwdPanelController::onModifyPwdCallBack(Ruv_HTTP_ERROR code, std::string) {
    QorLoadingPanelController::getInstance()->clear();
    if (code == HTTP_ERROR_NONE) {
        toast("修改密码成功");
        QorGlobalDefine::shared()->setUserPwd(m_strSentPwd);
        QorGlobalDefine::shared()->exportData();
    } else if (code == kWrongOldPassword) {
        toast("原密码错误！");
    } else {
        toast("修改密码失败！" + std::to_string(static_cast<int>(code)));
    }
    // A form that was closed already must not bring its page back over another screen.
    if (m_pModifyPwdPanel != nullptr) {
        dispatcher().dispatchCustomEvent(kConfirmEvent);
    }
}
