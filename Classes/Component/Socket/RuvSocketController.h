#pragma once

#include "Classes/Component/Socket/CCGameSocket.h"
#include "engine/base/Ref.h"

class Head;

namespace google::protobuf {
class Message;
}

// The game socket as an engine object: wraps every request in the envelope of the game server
// and sends it as one frame.
class RuvSocketController : public engine::Ref, public CCGameSocket {
public:
    // Sends `msg` (null: a request without an inner message) as message `msgId`. False when
    // both are empty, or when the socket is neither connected nor connecting; a request made
    // while the connect is under way is dropped and counts as sent. Main thread only.
    bool SendMsg(unsigned msgId, google::protobuf::Message* msg);
    // Writes the fixed header values of a request.
    void setMsgHead(Head* head);
};
