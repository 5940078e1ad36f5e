#include "Classes/Controller/QorModifyNamePanelController.h"

#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Component/Http/QorNetDataManager.h"
#include "Classes/Component/Http/RuvHttpForm.h"
#include "Classes/Controller/QorFormRequest.h"
#include "Classes/Controller/QorLoadingPanelController.h"
#include "Classes/Controller/QorPopUpView.h"
#include "Classes/Filter/QorWordFilterUtil.h"
#include "Classes/View/panel/QorModifyNamePanel.h"

namespace {

const char* const kButtonEvent = "EVENT_CLICK_MODIFY_NAME_BUTTON";
const char* const kBackEvent = "EVENT_CLICK_MODIFY_NAME_BACK";
const char* const kConfirmEvent = "EVENT_CLICK_MODIFY_NAME_CONFIRM";

// The first check the nickname fails, or an empty text when it passes them all.
std::string refusal(const std::string& name) {
    const QorWordFilterUtil* filter = QorWordFilterUtil::getInstance();
    if (!filter->checkWordLength(name, 6, 12)) {
        return "昵称必须在6～12个字符之间";
    }
    if (name == QorNetDataManager::getInstance()->getMyUserInfo()->strNick) {
        return "修改昵称失败，与当前昵称相同";
    }
    if (filter->checkDirtyWord(name) || !filter->checkTextChineseOrNumberOrLetter(name)) {
        return "昵称非法，请更换昵称！";
    }
    return std::string();
}

}  // namespace

QorModifyNamePanelController* QorModifyNamePanelController::create() {
    return new QorModifyNamePanelController();
}

QorModifyNamePanelController::QorModifyNamePanelController()
    : m_pListener(nullptr), m_pModifyNamePanel(nullptr) {
    createModifyNamePanel();
    addEventListener();
}

QorModifyNamePanelController::~QorModifyNamePanelController() = default;

void QorModifyNamePanelController::createModifyNamePanel() {
    QorPopUpView::show(m_pModifyNamePanel, QorModifyNamePanel::create(),
                       QorZorderLayerManager::getInstance()->m_pZorderLayer3, "nickname form");
}

void QorModifyNamePanelController::addEventListener() {
    m_listeners.add(&m_pListener, kButtonEvent,
                    QorFormRequest::buttonHandler(kBackEvent, [this] { sendModifyName(); }));
}

void QorModifyNamePanelController::removeEventListener() {
    m_listeners.clear();
}

void QorModifyNamePanelController::destroy() {
    removeEventListener();
    destroyModifyNamePanel();
}

void QorModifyNamePanelController::destroyModifyNamePanel() {
    QorPopUpView::remove(m_pModifyNamePanel);
}

void QorModifyNamePanelController::sendModifyName() {
    if (m_pModifyNamePanel == nullptr) {
        return;
    }
    const std::string why = refusal(m_pModifyNamePanel->getNewUserName());
    if (!why.empty()) {
        QorFormRequest::toast(why);
        m_pModifyNamePanel->setLabelRed();
        return;
    }
    m_pModifyNamePanel->setLabelBlack();
    doSendModifyName();
}

void QorModifyNamePanelController::doSendModifyName() {
    m_strSentName = m_pModifyNamePanel->getNewUserName();
    m_nLoadingTicket =
        QorFormRequest::send(this, &QorModifyNamePanelController::onLoadingTimeOut,
                             &QorModifyNamePanelController::onModifyNameCallBack, "修改昵称",
                             "/user/setnick", RuvHttpForm().add("newName", m_strSentName).str());
}

void QorModifyNamePanelController::onLoadingTimeOut() {
    QorFormRequest::timedOut(m_nLoadingTicket);
}

void QorModifyNamePanelController::onModifyNameCallBack(Ruv_HTTP_ERROR code, std::string) {
    QorLoadingPanelController::getInstance()->clear(m_nLoadingTicket);
    if (code == HTTP_ERROR_NONE) {
        QorNetDataManager::getInstance()->getMyUserInfo()->strNick = m_strSentName;
        QorFormRequest::toast("修改昵称成功");
    } else {
        QorFormRequest::toast("修改昵称失败！" + std::to_string(static_cast<int>(code)));
    }
    QorFormRequest::confirm(m_pModifyNamePanel != nullptr, kConfirmEvent);
}
