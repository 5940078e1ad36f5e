/*
 * Turns messages into frames and the received byte stream back into messages. A frame is the body
 * length and the message id, each four bytes with the highest first, followed by the body.
 * OnReceive() gathers chunks in m_recvBuff and passes each complete body to OnProcessMsg().
 */
#include "Classes/Component/Socket/CCGameSocket.h"

#include <google/protobuf/message.h>

#include <climits>
#include <cstdint>
#include <vector>

namespace {

// 300 is written as 00 00 01 2C; char4ToInt() is the inverse.
void putUint32(unsigned char* out, uint32_t value) {
    out[0] = static_cast<unsigned char>(value >> 24);
    out[1] = static_cast<unsigned char>(value >> 16);
    out[2] = static_cast<unsigned char>(value >> 8);
    out[3] = static_cast<unsigned char>(value);
}

}  // namespace

CCGameSocket::CCGameSocket() = default;

CCGameSocket::~CCGameSocket() {
    Close();
}

int CCGameSocket::char4ToInt(unsigned char* bytes) {
    uint32_t value = (static_cast<uint32_t>(bytes[0]) << 24) |
                     (static_cast<uint32_t>(bytes[1]) << 16) |
                     (static_cast<uint32_t>(bytes[2]) << 8) | static_cast<uint32_t>(bytes[3]);
    return static_cast<int>(value);
}

bool CCGameSocket::SendMsg(google::protobuf::Message* msg, unsigned msgId) {
    // The runtime refuses to serialize a message that lacks a required field by throwing.
    if (msg != nullptr && !msg->IsInitialized()) {
        return false;
    }
    // A null message is allowed and sends a header with length 0.
    size_t bodySize = msg != nullptr ? msg->ByteSizeLong() : 0;
    // Leaves room for the header, so the whole frame size still fits the int that Send() takes.
    if (bodySize > static_cast<size_t>(INT_MAX - kHeaderSize)) {
        return false;
    }
    std::vector<unsigned char> frame(kHeaderSize + bodySize);
    putUint32(frame.data(), static_cast<uint32_t>(bodySize));
    putUint32(frame.data() + 4, msgId);
    if (msg != nullptr &&
        !msg->SerializeToArray(frame.data() + kHeaderSize, static_cast<int>(bodySize))) {
        return false;
    }
    return Send(reinterpret_cast<const char*>(frame.data()), static_cast<int>(frame.size()), 0) > 0;
}

void CCGameSocket::OnReceive(unsigned char* data, int len) {
    m_recvBuff.AddData(data, len);
    // One chunk may hold several frames or end inside one, so the loop runs until the buffer is
    // empty or the next frame is incomplete.
    while (!m_recvBuff.IsEmpty()) {
        if (m_recvBuff.GetCount() < kHeaderSize) {
            return;
        }
        unsigned char header[kHeaderSize];
        m_recvBuff.PeekData(header, kHeaderSize);
        // The cast undoes the sign: FF FF FF FF counts as 4294967295, not -1, and fails the size
        // check. In 64 bits, adding the header cannot wrap.
        uint64_t length = static_cast<uint32_t>(char4ToInt(header));
        int msgId = char4ToInt(header + 4);
        if (kHeaderSize + length > static_cast<uint64_t>(kMaxFrameSize)) {
            // Skipping that many bytes could stall the stream for gigabytes that never come, with
            // the connection still looking alive: end it, so the player is told and can retry.
            m_recvBuff.Empty();
            Shutdown();
            return;
        }
        // The header was only peeked at, so it is still there to be read again when more bytes
        // arrive.
        if (static_cast<uint64_t>(m_recvBuff.GetCount()) < kHeaderSize + length) {
            return;
        }
        m_recvBuff.SkipData(kHeaderSize);
        std::vector<unsigned char> body(static_cast<size_t>(length));
        m_recvBuff.GetData(body.data(), static_cast<int>(length));
        OnProcessMsg(body.data(), static_cast<int>(length), msgId);
    }
}

void CCGameSocket::OnConnected(bool connected) {
    if (connected) {
        // Bytes left from an earlier connection would otherwise be taken for the new stream's
        // first header.
        m_recvBuff.Empty();
    }
    CCAsyncSocketX::OnConnected(connected);
}
