#pragma once

#include <string>

#include "Classes/Component/Http/RuvHttpError.h"
#include "Classes/Controller/QorLoadingPanelController.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/event/EventListenerSet.h"

class QorModifyPwdPanel;

// Drives the password form on the pop-up layer: "确定" checks the new password and sends it with
// the old one to the account server under the loading overlay, "取消" posts
// "EVENT_CLICK_MODIFY_PWD_BACK". A granted change becomes the saved password (the one the
// automatic login uses) and reaches the local file; every reply shows its outcome and, while
// the form is still shown, posts "EVENT_CLICK_MODIFY_PWD_CONFIRM". Main thread only.
class QorModifyPwdPanelController : public engine::Ref {
public:
    // A new controller (not autoreleased; the caller owns it) with its form shown.
    static QorModifyPwdPanelController* create();

    ~QorModifyPwdPanelController() override;

    void createModifyPwdPanel();
    void addEventListener();
    void removeEventListener();
    // Removes the listener and the form; a reply still out is applied without either.
    void destroy();
    void destroyModifyPwdPanel();

    // Checks the passwords of the last press and sends them when every check passes.
    void sendModifyPwd();
    void doSendModifyPwd();
    void onLoadingTimeOut();
    void onModifyPwdCallBack(Ruv_HTTP_ERROR code, std::string body);

    // The form while it is shown; null otherwise.
    QorModifyPwdPanel* getModifyPwdPanel() const { return m_pModifyPwdPanel.get(); }

private:
    QorModifyPwdPanelController();

    engine::EventListenerSet m_listeners;
    engine::EventListenerCustom* m_pListener;
    engine::RefPtr<QorModifyPwdPanel> m_pModifyPwdPanel;  // while shown
    // The new password the last request carried: only that one may become the saved password.
    std::string m_strSentPwd;
    // The overlay of the last request, which only its own reply or time-out takes down.
    QorLoadingPanelController::Ticket m_nLoadingTicket = 0;
};
