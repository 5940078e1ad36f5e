#pragma once

#include <string>
#include <type_traits>

#include "Classes/Component/Http/RuvHttpError.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

// One account-server request: GET or POST, the path appended to the server's address, the
// form-encoded body (sent unchanged), a short tag naming the request, and the object and member
// function that receive the reply. Made with new by its requester, who keeps no reference after
// send(): the controller and the request hold it until the reply has been handled.
class RuvHttpCommand : public engine::Ref {
public:
    // A member function of an engine object that receives the reply's code and whole body.
    using SEL_HttpCallBack = void (engine::Ref::*)(Ruv_HTTP_ERROR, std::string);

    RuvHttpCommand();
    ~RuvHttpCommand() override;

    virtual std::string getCmdMsg() const { return m_strCmdMsg; }
    virtual void setCmdMsg(std::string msg) { m_strCmdMsg = std::move(msg); }
    virtual std::string getCmdTag() const { return m_strCmdTag; }
    virtual void setCmdTag(std::string tag) { m_strCmdTag = std::move(tag); }
    virtual std::string getCmdUrl() const { return m_strCmdUrl; }
    virtual void setCmdUrl(std::string url) { m_strCmdUrl = std::move(url); }

    // True for a POST (the default), false for a GET.
    void setIsPost(bool isPost) { m_nType = isPost ? 1 : 0; }
    // 1 POST, 0 GET.
    int getType() const { return m_nType; }

    // Sets who receives the reply; the target is retained until the reply or the drop.
    void setCallBack(engine::Ref* target, SEL_HttpCallBack callback);
    template <class T, class U>
    void setCallBack(U* target, void (T::*callback)(Ruv_HTTP_ERROR, std::string)) {
        static_assert(std::is_base_of<T, U>::value, "callback must be a member of target");
        setCallBack(static_cast<engine::Ref*>(static_cast<T*>(target)),
                    static_cast<SEL_HttpCallBack>(callback));
    }
    // Hands the reply to the callback once; later calls reach nobody.
    void onCallBack(Ruv_HTTP_ERROR code, std::string body);
    // Releases and forgets the callback's target.
    void clearCallBackTarget();
    // Sends this command through the account-server controller.
    void send();

private:
    int m_nType;
    engine::RefPtr<engine::Ref> m_pCallBackTarget;
    SEL_HttpCallBack m_pfnCallBack;
    std::string m_strCmdMsg;
    std::string m_strCmdTag;
    std::string m_strCmdUrl;
};
