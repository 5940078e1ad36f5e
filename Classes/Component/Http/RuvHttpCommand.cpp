#include "Classes/Component/Http/RuvHttpCommand.h"

#include "Classes/Component/Http/RuvHttpController.h"

RuvHttpCommand::RuvHttpCommand() : m_nType(1), m_pCallBackTarget(nullptr), m_pfnCallBack(nullptr) {}

RuvHttpCommand::~RuvHttpCommand() {
    clearCallBackTarget();
}

void RuvHttpCommand::setCallBack(engine::Ref* target, SEL_HttpCallBack callback) {
    if (target != nullptr)
        target->retain();
    clearCallBackTarget();
    m_pCallBackTarget = target;
    m_pfnCallBack = callback;
}

void RuvHttpCommand::onCallBack(Ruv_HTTP_ERROR code, std::string body) {
    // The target stays alive through the call even when the callback drops its own reference.
    engine::Ref* target = m_pCallBackTarget;
    SEL_HttpCallBack callback = m_pfnCallBack;
    m_pCallBackTarget = nullptr;
    m_pfnCallBack = nullptr;
    if (target != nullptr && callback != nullptr)
        (target->*callback)(code, body);
    if (target != nullptr)
        target->release();
}

void RuvHttpCommand::clearCallBackTarget() {
    if (m_pCallBackTarget != nullptr) {
        engine::Ref* target = m_pCallBackTarget;
        m_pCallBackTarget = nullptr;
        target->release();
    }
    m_pfnCallBack = nullptr;
}

void RuvHttpCommand::send() {
    RuvHttpController::getInstance()->addToQueue(this);
}
