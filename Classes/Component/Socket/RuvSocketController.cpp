/*
 * Puts a message into an envelope with a constant header and passes it to the base socket.
 * Arguments are checked first, then the connection, so nothing is serialized unless the socket is
 * connected.
 */
#include "Classes/Component/Socket/RuvSocketController.h"

#include <string>

#include "Classes/Component/Socket/Protocol/QorProtocol.pb.h"

namespace {

// The server does not read the request header: every request carries the same values.
const int HEAD_VERSION = 1;
const int HEAD_SEQUENCE = 2;
const int HEAD_TIMESTAMP = 3;
const int HEAD_FLAGS = 4;
const int HEAD_RETCODE = 5;

}  // namespace

bool RuvSocketController::SendMsg(unsigned msgId, google::protobuf::Message* msg) {
    // Either one is enough: a null message with id 12 still goes out, as a header without a body.
    if (msg == nullptr && msgId == 0) {
        return false;
    }
    if (!IsConnected()) {
        return IsConnecting();
    }
    MsgBody envelope;
    if (msg != nullptr) {
        std::string body;
        if (!msg->SerializeToString(&body)) {
            return false;
        }
        envelope.set_body(body);
    }
    setMsgHead(envelope.mutable_head());
    // Named with its class because this SendMsg hides the base's.
    return CCGameSocket::SendMsg(&envelope, msgId);
}

void RuvSocketController::setMsgHead(Head* head) {
    head->set_version(HEAD_VERSION);
    head->set_sequence(HEAD_SEQUENCE);
    head->set_timestamp(HEAD_TIMESTAMP);
    head->set_flags(HEAD_FLAGS);
    head->set_retcode(HEAD_RETCODE);
}
