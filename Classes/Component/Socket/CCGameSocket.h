#pragma once

#include "libs/socketx/asyncsocketx.h"
#include "libs/socketx/rounddatabuff.h"

namespace google::protobuf {
class Message;
}

// The game server's framing over the async socket: each message travels as a 4-byte big-endian
// body length, a 4-byte big-endian message id and the body. Received bytes are collected and cut
// into frames on the receive thread; each complete frame goes to OnProcessMsg, in order. A header
// announcing a frame above the cap ends the connection (reported through OnClose as a lost
// one): nothing after it on that stream can be trusted to be a frame.
class CCGameSocket : public CCAsyncSocketX {
public:
    // The size of the frame header.
    static const int kHeaderSize = 8;
    // The largest frame (header and body) that is delivered; a longer one ends the connection.
    static const int kMaxFrameSize = 65536;

    CCGameSocket();
    // Closes the connection before the buffer goes, so the receive thread never outlives it.
    ~CCGameSocket() override;

    // Writes msg (nothing when null) as one frame with msgId; true when the frame was sent.
    bool SendMsg(google::protobuf::Message* msg, unsigned msgId);

    // Collects the bytes and hands on every frame they complete.
    void OnReceive(unsigned char* data, int len) override;
    // A new connection starts with an empty buffer.
    void OnConnected(bool connected) override;
    // One complete frame; body is valid for this call only. Called on the receive thread.
    virtual void OnProcessMsg(unsigned char* body, int len, int msgId) = 0;

    // The big-endian value of four bytes (read back as unsigned for lengths).
    static int char4ToInt(unsigned char* bytes);

private:
    CRoundDataBuff m_recvBuff;
};
