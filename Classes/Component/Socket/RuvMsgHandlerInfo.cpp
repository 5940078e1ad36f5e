/*
 * Passes a frame's return code and the owned prototype to the stored member function.
 */
#include "Classes/Component/Socket/RuvMsgHandlerInfo.h"

#include <google/protobuf/message.h>

RuvMsgHandlerInfo::RuvMsgHandlerInfo(google::protobuf::Message* prototype, engine::Ref* target,
                                     SEL_MsgHandler handler)
    : m_pPrototype(prototype), m_pTarget(target), m_pfnHandler(handler) {}

// Defined here because deleting the prototype needs the complete Message type, which the header
// only forward-declares.
RuvMsgHandlerInfo::~RuvMsgHandlerInfo() = default;

void RuvMsgHandlerInfo::call(int retcode) {
    if (m_pTarget != nullptr && m_pfnHandler != nullptr) {
        (m_pTarget->*m_pfnHandler)(retcode, m_pPrototype.get());
    }
}
