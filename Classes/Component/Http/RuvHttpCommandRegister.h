#pragma once

#include <string>

#include "Classes/Component/Http/RuvHttpError.h"
#include "engine/base/Ref.h"

// One registration on the account server. Made with new by the register form, which keeps no
// reference. A successful reply keeps the new account in the settings with automatic login off;
// every reply posts "NET_EVENT_REGISTER" with the server's code.
class RuvHttpCommandRegister : public engine::Ref {
public:
    RuvHttpCommandRegister() = default;

    // Sends the registration; the e-mail address may be empty.
    void sendRegisterMsg(std::string name, std::string password, std::string email);
    // Handles the reply.
    void onRegisterCallBack(Ruv_HTTP_ERROR code, std::string body);

private:
    std::string m_strAccountName;
    std::string m_strPassword;
    std::string m_strEmail;
};
