/*
 * Sends the new account's details as a form and keeps them in members until the reply, whose body
 * is not read. The command retains this object meanwhile, so onRegisterCallBack() can still save
 * the name and password. If another command replaces this one in the controller, the callback
 * never runs and no event is posted.
 */
#include "Classes/Component/Http/RuvHttpCommandRegister.h"

#include <cstdint>
#include <utility>

#include "Classes/Component/Http/QorHttpEventDefine.h"
#include "Classes/Component/Http/RuvHttpCommand.h"
#include "Classes/Component/Http/RuvHttpForm.h"
#include "Classes/Component/Socket/RuvMsgController.h"
#include "Classes/Controller/QorLoadingPanelController.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Data/QorSysUtil.h"

void RuvHttpCommandRegister::sendRegisterMsg(std::string name, std::string password,
                                             std::string email) {
    m_strAccountName = std::move(name);
    m_strPassword = std::move(password);
    m_strEmail = std::move(email);

    // Registration always reports the channel and version the account server knows new
    // accounts by, not the host's.
    RuvHttpForm form;
    form.add("accountName", m_strAccountName)
        .add("password", m_strPassword)
        .add("email", m_strEmail)
        .add("chanelId", "Pellow")
        .add("platformId", "0")
        .add("versionId", "2.2.1")
        .add("deviceId", QorSysUtil::GetMobileID())
        .add("model", QorSysUtil::GetMobileModel());

    RuvHttpCommand* command = new RuvHttpCommand();
    command->setCmdTag("注册");
    command->setCmdUrl("/user/register");
    command->setCmdMsg(form.str());
    command->setCallBack(this, &RuvHttpCommandRegister::onRegisterCallBack);
    command->send();
    // Only the reference from new is dropped; the controller has held the command since send().
    command->release();
}

void RuvHttpCommandRegister::onRegisterCallBack(Ruv_HTTP_ERROR code, std::string /*body*/) {
    // Done before the code is looked at, so the loading panel goes away on success and failure
    // alike.
    QorLoadingPanelController::getInstance()->clear();
    if (code == HTTP_ERROR_NONE) {
        QorGlobalDefine* settings = QorGlobalDefine::shared();
        settings->setUserName(m_strAccountName);
        settings->setUserPwd(m_strPassword);
        settings->setIsAutoLogin(false);
        settings->exportData();
    }
    // The code itself travels in the pointer value, so success arrives as null and -1 comes back
    // as -1 when cast through intptr_t. The login event differs: there 1 means success.
    RuvMsgController::getInstance()->dispatchEvent(
        NET_EVENT_REGISTER, reinterpret_cast<void*>(static_cast<intptr_t>(code)));
}
