#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Classes/Component/Socket/Protocol/QorProtocol.pb.h"

// One frame the double received from the client.
struct GameServerFrame {
    uint32_t msgId = 0;
    // The bytes after the 8-byte header, exactly as received.
    std::string frameBody;
    // frameBody parsed as an envelope; parsed says whether that succeeded.
    MsgBody envelope;
    bool parsed = false;
    // Which accepted connection it came on, counting from 1.
    int connection = 0;

    // Parses the envelope's inner message into out.
    bool inner(google::protobuf::Message* out) const {
        return out->ParseFromString(envelope.body());
    }
};

// A game server on 127.0.0.1 at a port the system picks. It speaks the frames and messages of
// the real one, answers requests by a script of return codes, pushes what a test asks for and
// records every frame it receives. Its framing is written here by hand, apart from the client's.
// One client at a time: a new connection replaces the previous one.
//
// Answers by default: verify (1) → 101, return code 0 when the account matches (or none was
// set), else 1; init-play (11) → 111 with 0, then on acceptance a table push (200); quit (12) →
// 112; play action (13) → 113; ready (14) → 114; heartbeat (115) → 115. Never a table push in
// answer to a ready. Every head carries version 1, sequence 2 and the server time.
class GameServerDouble {
public:
    using FrameHook = std::function<void(GameServerDouble& server, const GameServerFrame& frame)>;

    GameServerDouble();
    ~GameServerDouble();

    GameServerDouble(const GameServerDouble&) = delete;
    GameServerDouble& operator=(const GameServerDouble&) = delete;

    // Listens on 127.0.0.1 and serves on its own thread; returns the port (0 on failure).
    unsigned short start();
    unsigned short port() const { return m_nPort; }
    void stop();

    // --- the script (set before the client sends) ---
    // The account a verify must name to be accepted.
    void setAccount(int userId, const std::string& sessionKey);
    // The return code of the answer to requestId (verify included: it overrides the check).
    void setReplyCode(uint32_t requestId, int retcode);
    // Whether requestId is answered at all (off for 115 starves the client's watchdog).
    void setAutoReply(uint32_t requestId, bool on);
    // The table pushed after an accepted init-play; by default table "T1" with the verified user
    // as "Me" (seated, not ready) and an empty seat.
    void setEnterTable(const SseTableInfo& table);
    void setPushTableOnEnter(bool on);
    // The server time in every head; 0 (the default) means the current time.
    void setServerTime(int32_t seconds);
    // Called on the server thread after each received frame has been answered; the place for a
    // scripted opponent to react (e.g. with a stone and a turn event).
    void setOnFrame(FrameHook hook);

    // --- what the client did (bounded real-time waits) ---
    bool waitForConnections(int count, int timeoutMs);
    // Waits for the oldest frame with msgId not yet taken by this call and takes it.
    bool waitForFrame(uint32_t msgId, int timeoutMs, GameServerFrame* out = nullptr);
    // Waits until count frames in all have been received.
    bool waitForFrameCount(size_t count, int timeoutMs);
    // Waits until the current client has closed its end.
    bool waitForClientClose(int timeoutMs);
    std::vector<GameServerFrame> frames() const;
    std::vector<uint32_t> frameIds() const;
    size_t frameCount(uint32_t msgId) const;
    int connectionCount() const;
    bool hasClient() const;

    // --- pushes to the current client ---
    bool sendFrame(uint32_t msgId, int retcode, const google::protobuf::Message* inner = nullptr);
    bool sendGameEvent(const std::string& json, const std::string& tableId = "T1");
    bool sendTableInfo(const SseTableInfo& table);
    bool sendRaw(const std::string& bytes);
    // Closes the server's end of the current connection.
    void closeClient();

    // --- building blocks for raw-byte tests ---
    // A frame: the body length and msgId as 4 big-endian bytes each, then body.
    static std::string frameBytes(uint32_t msgId, const std::string& body);
    // An envelope with version, sequence and timestamp (and retcode), and inner as body.
    static std::string envelopeBytes(int retcode, int32_t timestamp,
                                     const google::protobuf::Message* inner);
    static Player makePlayer(int userId, const std::string& nick, int status, int score);
    static Player emptySeat();
    static SseTableInfo makeTable(const std::string& tableId, const std::vector<Player>& players);

private:
    void serve();
    void acceptClient();
    // Reads what the client sent on fd, the descriptor the serving thread polled.
    void readClient(int fd);
    void handleFrame(const GameServerFrame& frame);
    void answer(const GameServerFrame& frame);
    // Closes the current client's descriptor; serving thread only, or once it has ended.
    void dropClientLocked();
    // Closes the descriptors that closeClient ended; serving thread only, or once it has ended.
    void closeRetiredLocked();
    int32_t serverTime() const;
    int replyCode(uint32_t requestId, int otherwise) const;
    bool autoReply(uint32_t requestId) const;

    int m_nListenFd;
    unsigned short m_nPort;
    std::thread m_thread;
    std::atomic<bool> m_bStop;

    // Guards everything below, and the client descriptor's lifetime while sending. Only the
    // serving thread closes a client descriptor while it runs.
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_nClientFd;
    // Connections closeClient ended, whose descriptors the serving thread has yet to close.
    std::vector<int> m_retiredFds;
    bool m_bClientClosed;
    int m_nConnections;
    std::string m_inBuffer;
    std::vector<GameServerFrame> m_frames;
    std::vector<bool> m_taken;

    bool m_bCheckAccount;
    int m_nUserId;
    std::string m_strSessionKey;
    int m_nVerifiedUserId;
    std::map<uint32_t, int> m_replyCodes;
    std::map<uint32_t, bool> m_autoReplies;
    bool m_bHasEnterTable;
    SseTableInfo m_enterTable;
    bool m_bPushTableOnEnter;
    int32_t m_nServerTime;
    FrameHook m_onFrame;

    std::mutex m_sendMutex;
};
