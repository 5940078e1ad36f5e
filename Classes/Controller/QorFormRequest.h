#pragma once

#include <functional>
#include <string>

#include "Classes/Component/Http/RuvHttpCommand.h"
#include "Classes/Controller/QorLoadingPanelController.h"
#include "engine/event/EventListenerCustom.h"

// What every account form controller does around its own checks: it answers the form's two
// buttons, sends one HTTP command under the loading overlay with a time-out, and toasts the
// answer. Main thread only.
class QorFormRequest {
public:
    // The listener's callback for the form's button event: press 0 calls `confirm`, press 1
    // posts `backEvent`.
    static engine::EventListenerCustom::Callback buttonHandler(const char* backEvent,
                                                               std::function<void()> confirm);

    // Shows the overlay, whose time-out calls `onTimeOut`, and posts `msg` to `url` under `tag`;
    // `onReply` receives the answer. Returns the overlay's ticket for the reply and time-out.
    template <class T>
    static QorLoadingPanelController::Ticket send(T* target, void (T::*onTimeOut)(),
                                                  void (T::*onReply)(Ruv_HTTP_ERROR, std::string),
                                                  const char* tag, const char* url,
                                                  std::string msg) {
        const QorLoadingPanelController::Ticket ticket =
            QorLoadingPanelController::getInstance()->show(kReplyTimeOut, onTimeOut, target);
        RuvHttpCommand* command = new RuvHttpCommand();
        command->setCmdTag(tag);
        command->setCmdUrl(url);
        command->setCmdMsg(std::move(msg));
        command->setCallBack(target, onReply);
        command->send();
        // The controller and the request hold it until the reply.
        command->release();
        return ticket;
    }

    // The answer to a time-out: asks the player to check the network and takes down the
    // overlay of `ticket`.
    static void timedOut(QorLoadingPanelController::Ticket ticket);
    // Ends a reply: posts `confirmEvent` only while the form is still shown, so a form closed
    // already does not bring its page back over another screen.
    static void confirm(bool formShown, const char* confirmEvent);
    // Shows `text` as a short toast.
    static void toast(const std::string& text);

private:
    static constexpr float kReplyTimeOut = 3.0f;
};
