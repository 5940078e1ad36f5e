#pragma once

#include <string>

#include "Classes/Component/Http/RuvHttpError.h"
#include "Classes/Controller/QorLoadingPanelController.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/event/EventListenerSet.h"

class QorModifyNamePanel;

// Drives the nickname form on the pop-up layer: "确定" checks the typed nickname and sends it to
// the account server under the loading overlay, "取消" posts "EVENT_CLICK_MODIFY_NAME_BACK".
// A reply puts a granted nickname into the own user record, shows the outcome and, while the
// form is still shown, posts "EVENT_CLICK_MODIFY_NAME_CONFIRM". Main thread only.
class QorModifyNamePanelController : public engine::Ref {
public:
    // A new controller (not autoreleased; the caller owns it) with its form shown.
    static QorModifyNamePanelController* create();

    ~QorModifyNamePanelController() override;

    void createModifyNamePanel();
    void addEventListener();
    void removeEventListener();
    // Removes the listener and the form; a reply still out is applied without either.
    void destroy();
    void destroyModifyNamePanel();

    // Checks the nickname of the last press and sends it when every check passes.
    void sendModifyName();
    void doSendModifyName();
    void onLoadingTimeOut();
    void onModifyNameCallBack(Ruv_HTTP_ERROR code, std::string body);

    // The form while it is shown; null otherwise.
    QorModifyNamePanel* getModifyNamePanel() const { return m_pModifyNamePanel.get(); }

private:
    QorModifyNamePanelController();

    engine::EventListenerSet m_listeners;
    engine::EventListenerCustom* m_pListener;
    engine::RefPtr<QorModifyNamePanel> m_pModifyNamePanel;  // while shown
    // What the last request carried: the form may hold another text by the time it is answered.
    std::string m_strSentName;
    // The overlay of the last request, which only its own reply or time-out takes down.
    QorLoadingPanelController::Ticket m_nLoadingTicket = 0;
};
