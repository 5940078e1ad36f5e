/*
 * Passes fuzz input to the client's message controller by two routes: raw chunks go through its
 * frame reassembly, while whole frame bodies skip it. Either way the target calls drain afterwards
 * to have the queued messages handled.
 */
#include "fuzz/support/GameServerFeed.h"

#include "Classes/Component/Socket/Protocol/QorProtocol.pb.h"
#include "Classes/Component/Socket/RuvMsgController.h"
#include "fuzz/support/FuzzEngine.h"

GameServerFeed::GameServerFeed() {
    FuzzEngine::instance();
    m_pController = RuvMsgController::getInstance();
}

void GameServerFeed::connect() {
    m_pController->OnConnected(true);
}

void GameServerFeed::receive(const uint8_t* data, size_t size) {
    // The socket hands over what it read with one recv; the bytes are not changed.
    m_pController->OnReceive(const_cast<uint8_t*>(data), static_cast<int>(size));
}

void GameServerFeed::receiveFrame(const std::string& envelope, int msgId) {
    // The controller takes a mutable pointer, so it gets a copy and the caller's string stays
    // unchanged.
    std::string body = envelope;
    m_pController->OnProcessMsg(reinterpret_cast<unsigned char*>(body.data()),
                                static_cast<int>(body.size()), msgId);
}

void GameServerFeed::drain() {
    // The count is read again after each message, so entries queued by a handler are handled too.
    while (m_pController->getWaitingMsgCount() > 0) {
        m_pController->doWaitMsg(0);
    }
    m_pController->clearWait();
}

std::string GameServerFeed::envelope(const std::string& body) {
    MsgBody message;
    Head* head = message.mutable_head();
    head->set_version(1);
    head->set_sequence(1);
    head->set_timestamp(0);
    message.set_body(body);
    return message.SerializeAsString();
}
