#include "Classes/Controller/QorModifyPwdPanelController.h"

#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Component/Http/RuvHttpForm.h"
#include "Classes/Controller/QorFormRequest.h"
#include "Classes/Controller/QorLoadingPanelController.h"
#include "Classes/Controller/QorPopUpView.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Filter/QorWordFilterUtil.h"
#include "Classes/View/panel/QorModifyPwdPanel.h"

namespace {

const char* const kButtonEvent = "EVENT_CLICK_MODIFY_PWD_BUTTON";
const char* const kBackEvent = "EVENT_CLICK_MODIFY_PWD_BACK";
const char* const kConfirmEvent = "EVENT_CLICK_MODIFY_PWD_CONFIRM";
// The server's answer when the old password is wrong.
const int kWrongOldPassword = 1;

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

QorModifyPwdPanelController::~QorModifyPwdPanelController() = default;

void QorModifyPwdPanelController::createModifyPwdPanel() {
    QorPopUpView::show(m_pModifyPwdPanel, QorModifyPwdPanel::create(),
                       QorZorderLayerManager::getInstance()->m_pZorderLayer3, "password form");
}

void QorModifyPwdPanelController::addEventListener() {
    m_listeners.add(&m_pListener, kButtonEvent,
                    QorFormRequest::buttonHandler(kBackEvent, [this] { sendModifyPwd(); }));
}

void QorModifyPwdPanelController::removeEventListener() {
    m_listeners.clear();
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
        QorFormRequest::toast(why);
        return;
    }
    doSendModifyPwd();
}

void QorModifyPwdPanelController::doSendModifyPwd() {
    m_strSentPwd = m_pModifyPwdPanel->getNewUserPwd();
    m_nLoadingTicket = QorFormRequest::send(
        this, &QorModifyPwdPanelController::onLoadingTimeOut,
        &QorModifyPwdPanelController::onModifyPwdCallBack, "修改密码", "/user/setpassword",
        RuvHttpForm()
            .add("newPassword", m_strSentPwd)
            .add("oldPassword", m_pModifyPwdPanel->getOldUserPwd())
            .str());
}

void QorModifyPwdPanelController::onLoadingTimeOut() {
    QorFormRequest::timedOut(m_nLoadingTicket);
}

void QorModifyPwdPanelController::onModifyPwdCallBack(Ruv_HTTP_ERROR code, std::string) {
    QorLoadingPanelController::getInstance()->clear(m_nLoadingTicket);
    if (code == HTTP_ERROR_NONE) {
        QorFormRequest::toast("修改密码成功");
        // The account group is written whatever scene shows by now: a reply that comes after
        // the hall was left must still reach the file the next automatic login reads.
        QorGlobalDefine::shared()->setUserPwd(m_strSentPwd);
        QorGlobalDefine::shared()->exportOnlineData();
    } else if (code == kWrongOldPassword) {
        QorFormRequest::toast("原密码错误！");
    } else {
        QorFormRequest::toast("修改密码失败！" + std::to_string(static_cast<int>(code)));
    }
    QorFormRequest::confirm(m_pModifyPwdPanel != nullptr, kConfirmEvent);
}
