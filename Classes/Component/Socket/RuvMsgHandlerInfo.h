#pragma once

#include <memory>

#include "engine/base/Ref.h"

namespace google::protobuf {
class Message;
}

// What the message controller does with the frames of one message id: the message that their
// bodies are parsed into (reused from frame to frame; none when bodies are not read) and the
// member function of the target that handles them.
class RuvMsgHandlerInfo : public engine::Ref {
public:
    // A handler: the frame's return code and the parsed prototype (null when there is none).
    using SEL_MsgHandler = void (engine::Ref::*)(int, const google::protobuf::Message*);

    // Takes ownership of `prototype` (may be null); `target` is not retained.
    RuvMsgHandlerInfo(google::protobuf::Message* prototype, engine::Ref* target,
                      SEL_MsgHandler handler);
    ~RuvMsgHandlerInfo() override;

    google::protobuf::Message* getPrototype() const { return m_pPrototype.get(); }
    // Calls the handler with `retcode` and the prototype; nothing when target or handler is null.
    void call(int retcode);

private:
    std::unique_ptr<google::protobuf::Message> m_pPrototype;
    engine::Ref* m_pTarget;
    SEL_MsgHandler m_pfnHandler;
};
