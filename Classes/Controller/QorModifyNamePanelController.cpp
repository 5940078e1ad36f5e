#include "Classes/Controller/QorModifyNamePanelController.h"

#include <cstdint>

#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Component/Http/QorNetDataManager.h"
#include "Classes/Component/Http/RuvHttpCommand.h"
#include "Classes/Component/Http/RuvHttpForm.h"
#include "Classes/Controller/QorLoadingPanelController.h"
#include "Classes/Controller/QorPopUpView.h"
#include "Classes/Controller/QorTipPanelController.h"
#include "Classes/Filter/QorWordFilterUtil.h"
#include "Classes/View/panel/QorModifyNamePanel.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/scene/Director.h"

namespace {

const char* const kButtonEvent = "EVENT_CLICK_MODIFY_NAME_BUTTON";
const char* const kBackEvent = "EVENT_CLICK_MODIFY_NAME_BACK";
const char* const kConfirmEvent = "EVENT_CLICK_MODIFY_NAME_CONFIRM";
const float kToastSeconds = 1.0f;
const float kReplyTimeOut = 3.0f;

engine::EventDispatcher& dispatcher() {
    return engine::Director::instance().getEventDispatcher();
}

void toast(const std::string& text) {
    QorTipPanelController::getInstance()->showBlackPanel(text, kToastSeconds);
}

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

QorModifyNamePanelController::~QorModifyNamePanelController() {
    if (m_pModifyNamePanel != nullptr) {
        m_pModifyNamePanel->release();
    }
}

void QorModifyNamePanelController::createModifyNamePanel() {
    QorPopUpView::show(m_pModifyNamePanel, QorModifyNamePanel::create(),
                       QorZorderLayerManager::getInstance()->m_pZorderLayer3, "nickname form");
}

void QorModifyNamePanelController::addEventListener() {
    m_pListener =
        engine::EventListenerCustom::create(kButtonEvent, [this](engine::EventCustom* event) {
            switch (reinterpret_cast<intptr_t>(event->getUserData())) {
                case 0:
                    sendModifyName();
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

void QorModifyNamePanelController::removeEventListener() {
    if (m_pListener != nullptr) {
        dispatcher().removeEventListener(m_pListener);
        m_pListener = nullptr;
    }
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
        toast(why);
        m_pModifyNamePanel->setLabelRed();
        return;
    }
    m_pModifyNamePanel->setLabelBlack();
    doSendModifyName();
}

void QorModifyNamePanelController::doSendModifyName() {
    m_strSentName = m_pModifyNamePanel->getNewUserName();
    QorLoadingPanelController::getInstance()->show(
        kReplyTimeOut, &QorModifyNamePanelController::onLoadingTimeOut, this);
    RuvHttpCommand* command = new RuvHttpCommand();
    command->setCmdTag("修改昵称");
    command->setCmdUrl("/user/setnick");
    command->setCmdMsg(RuvHttpForm().add("newName", m_strSentName).str());
    command->setCallBack(this, &QorModifyNamePanelController::onModifyNameCallBack);
    command->send();
    // The controller and the request hold it until the reply.
    command->release();
}

void QorModifyNamePanelController::onLoadingTimeOut() {
    toast("请检查网络后重试");
    QorLoadingPanelController::getInstance()->clear();
}

void QorModifyNamePanelController::onModifyNameCallBack(Ruv_HTTP_ERROR code, std::string) {
    QorLoadingPanelController::getInstance()->clear();
    if (code == HTTP_ERROR_NONE) {
        QorNetDataManager::getInstance()->getMyUserInfo()->strNick = m_strSentName;
        toast("修改昵称成功");
    } else {
        toast("修改昵称失败！" + std::to_string(static_cast<int>(code)));
    }
    // A form that was closed already must not bring its page back over another screen.
    if (m_pModifyNamePanel != nullptr) {
        dispatcher().dispatchCustomEvent(kConfirmEvent);
    }
}
