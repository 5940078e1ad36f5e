#pragma once

#include <string>

#include "Classes/Component/Http/RuvHttpError.h"
#include "engine/base/Ref.h"

// One login on the account server, named or as this installation's guest. Made with new by the
// requester, who keeps no reference: the command it sends holds it until the reply. The reply
// fills the online data store, keeps a named account in the settings, remembers whether the
// guest was the one who logged in, and posts "NET_EVENT_LOGIN" (1 logged in, 0 refused).
class RuvHttpCommandLogin : public engine::Ref {
public:
    RuvHttpCommandLogin();

    // Logs in with a named account.
    void sendLoginMsg(std::string name, std::string password);
    // Logs in as the guest of this handset.
    void sendGuestLoginMsg();
    // The automatic login: as the guest again when the guest logged in last, otherwise with the
    // account saved in the settings.
    void sendAutoLoginMsg();
    // Sends the login request.
    void send(std::string name, std::string password, bool tourist);
    // Handles the reply.
    void onLoginCallBack(Ruv_HTTP_ERROR code, std::string body);

private:
    bool m_bTourist;
    std::string m_strAccountName;
    std::string m_strPassword;
};
