/*
 * Holds the callback half of a request and passes the command to the controller. The reply and the
 * drop of a waiting command both end with target and callback cleared, so at most one of them
 * takes effect.
 */
#include "Classes/Component/Http/RuvHttpCommand.h"

#include <utility>

#include "Classes/Component/Http/RuvHttpController.h"

RuvHttpCommand::RuvHttpCommand() : m_nType(1), m_pfnCallBack(nullptr) {}

RuvHttpCommand::~RuvHttpCommand() {
    clearCallBackTarget();
}

void RuvHttpCommand::setCallBack(engine::Ref* target, SEL_HttpCallBack callback) {
    m_pCallBackTarget = target;
    m_pfnCallBack = callback;
}

void RuvHttpCommand::onCallBack(Ruv_HTTP_ERROR code, std::string body) {
    // The target stays alive through the call even when the callback drops its own reference.
    engine::RefPtr<engine::Ref> target = std::move(m_pCallBackTarget);
    // The members are emptied before the call, so a callback that sends a new command, and thereby
    // drops this one, finds nothing left to release here.
    SEL_HttpCallBack callback = m_pfnCallBack;
    m_pfnCallBack = nullptr;
    if (target != nullptr && callback != nullptr)
        (target.get()->*callback)(code, body);
}

void RuvHttpCommand::clearCallBackTarget() {
    m_pCallBackTarget.reset();
    m_pfnCallBack = nullptr;
}

void RuvHttpCommand::send() {
    RuvHttpController::getInstance()->addToQueue(this);
}
