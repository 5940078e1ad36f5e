/*
 * Runs CCGameSocket against GameServerDouble over a loopback connection, checking frames and
 * protobuf envelopes end to end. The fixture starts the server, gives it an account and a clock
 * value, then connects, so a test begins with a live connection. Requests go out through send,
 * which wraps an inner message in an envelope; replies and pushes come back on the receive thread,
 * where LoopbackGameSocket parses and stores them for waitForFrames. The tests depend on arrival
 * order as well as content. The parameterised suite writes raw bytes from the server to probe the
 * frame size limit.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "Classes/Component/Socket/CCGameSocket.h"
#include "Classes/Component/Socket/Protocol/QorProtocol.pb.h"
#include "tests/support/GameServerDouble.h"

namespace {

const int kWaitMs = 3000;

struct Received {
    int msgId;
    MsgBody envelope;
};

// A game socket that keeps every received frame parsed as an envelope.
class LoopbackGameSocket : public CCGameSocket {
public:
    void OnProcessMsg(unsigned char* body, int len, int msgId) override {
        Received frame{msgId, MsgBody()};
        // The parse result is not checked: the frame is stored under its id even if parsing fails,
        // which the length test needs because its body of z characters is no valid envelope.
        frame.envelope.ParseFromArray(body, len);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_frames.push_back(frame);
        m_changed.notify_all();
    }
    void OnConnected(bool connected) override {
        // The base class handles the event first, so its part is done before a waiting test wakes.
        CCGameSocket::OnConnected(connected);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bConnected = connected;
        m_bHasResult = true;
        m_changed.notify_all();
    }
    void OnClose() override {
        CCGameSocket::OnClose();
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_nCloses;
        m_changed.notify_all();
    }

    bool connect(unsigned short port) {
        Connect("127.0.0.1", port);
        std::unique_lock<std::mutex> lock(m_mutex);
        // The wait ends on a result of either kind, so a refused connect returns false without
        // using up the deadline. m_bHasResult is not reset, so this serves one connect per socket
        // object.
        return m_changed.wait_for(lock, std::chrono::milliseconds(kWaitMs), [this] {
            return m_bHasResult;
        }) && m_bConnected;
    }
    // Waits for count frames in all and returns them.
    std::vector<Received> waitForFrames(size_t count) {
        std::unique_lock<std::mutex> lock(m_mutex);
        // On a timeout the frames that did arrive are returned, so callers check the size before
        // indexing. The copy is made under the lock, as the receive thread may still append.
        m_changed.wait_for(lock, std::chrono::milliseconds(kWaitMs),
                           [&] { return m_frames.size() >= count; });
        return m_frames;
    }
    // Waits until the connection was reported lost; false when it was not within the wait.
    bool waitForClose() {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(kWaitMs),
                                  [this] { return m_nCloses > 0; });
    }
    int closeCount() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_nCloses;
    }
    bool send(unsigned msgId, const google::protobuf::Message* inner) {
        MsgBody envelope;
        Head* head = envelope.mutable_head();
        // Version, sequence and timestamp are required fields; with one missing, the envelope
        // would be incomplete and SendMsg would fail.
        head->set_version(1);
        head->set_sequence(2);
        head->set_timestamp(3);
        if (inner != nullptr) {
            envelope.set_body(inner->SerializeAsString());
        }
        return SendMsg(&envelope, msgId);
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Received> m_frames;
    bool m_bConnected = false;
    bool m_bHasResult = false;
    int m_nCloses = 0;
};

ReqVerify verifyRequest(int userId, const std::string& key) {
    ReqVerify verify;
    verify.set_userid(userId);
    verify.set_sessionkey(key);
    return verify;
}

ReqInitPlay initPlayRequest() {
    ReqInitPlay request;
    request.set_gametype("0");
    request.set_roomid("R01");
    return request;
}

class GameServerLoopback : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(server.start(), 0);
        // Account and clock are set before the connect, so the first request already meets them.
        // The tests log in with 17 and S, and expect 1700000000 in the replies.
        server.setAccount(17, "S");
        server.setServerTime(1700000000);
        ASSERT_TRUE(socket.connect(server.port()));
    }
    // LoopbackGameSocket does not close itself in a destructor of its own, so the receive thread
    // is ended here, before the mutex and frame list it uses are destroyed.
    void TearDown() override { socket.Close(); }

    GameServerDouble server;
    LoopbackGameSocket socket;
};

}  // namespace

TEST_F(GameServerLoopback, AcceptsTheAccountAndSeatsThePlayer) {
    ReqVerify verify = verifyRequest(17, "S");
    ASSERT_TRUE(socket.send(1, &verify));
    ReqInitPlay initPlay = initPlayRequest();
    ASSERT_TRUE(socket.send(11, &initPlay));

    // Two requests yield three frames: 101 answers 1, 111 answers 11, and the table push 200
    // follows the accepted seat.
    std::vector<Received> got = socket.waitForFrames(3);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].msgId, 101);
    EXPECT_EQ(got[0].envelope.head().retcode(), 0);
    EXPECT_EQ(got[0].envelope.head().timestamp(), 1700000000);
    EXPECT_EQ(got[1].msgId, 111);
    EXPECT_EQ(got[1].envelope.head().retcode(), 0);
    ASSERT_EQ(got[2].msgId, 200);
    SseTableInfo table;
    ASSERT_TRUE(table.ParseFromString(got[2].envelope.body()));
    EXPECT_EQ(table.tableid(), "T1");
    ASSERT_EQ(table.players_size(), 2);
    EXPECT_EQ(table.players(0).userid(), 17);
    EXPECT_EQ(table.players(1).userid(), -1);

    GameServerFrame frame;
    ASSERT_TRUE(server.waitForFrame(11, kWaitMs, &frame));
    ReqInitPlay seen;
    ASSERT_TRUE(frame.inner(&seen));
    EXPECT_EQ(seen.roomid(), "R01");
    EXPECT_EQ(server.frameIds(), (std::vector<uint32_t>{1, 11}));
}

TEST_F(GameServerLoopback, RefusesAWrongSessionAndAScriptedRoom) {
    server.setReplyCode(11, 3);
    ReqVerify verify = verifyRequest(17, "wrong");
    socket.send(1, &verify);
    ReqInitPlay initPlay = initPlayRequest();
    socket.send(11, &initPlay);
    // This request is a marker: its reply comes after anything the refused room request caused, so
    // a table push would take its place as the third frame.
    socket.send(115, nullptr);
    std::vector<Received> got = socket.waitForFrames(3);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].msgId, 101);
    EXPECT_NE(got[0].envelope.head().retcode(), 0);
    EXPECT_EQ(got[1].msgId, 111);
    EXPECT_EQ(got[1].envelope.head().retcode(), 3);
    EXPECT_EQ(got[2].msgId, 115);  // no table push for a refused room
}

TEST_F(GameServerLoopback, AScriptedOpponentAnswersAMove) {
    // With this reply left on, 115 would come first and shift the frames checked below.
    server.setAutoReply(115, false);
    // The handler sees the 115 frame too, hence the test on the id. The double's own reply 113
    // arrives ahead of the two events sent from here.
    server.setOnFrame([](GameServerDouble& double_, const GameServerFrame& frame) {
        if (frame.msgId == 13) {
            double_.sendGameEvent(
                R"({"type":"action","value":{"type":"move","pos":{"color":1,"x":8,"y":8}}})");
            double_.sendGameEvent(R"({"type":"move","value":{}})");
        }
    });
    socket.send(115, nullptr);
    ReqPlayAction move;
    move.set_instid("T1");
    move.set_data(R"({"type":"action"})");
    socket.send(13, &move);

    std::vector<Received> got = socket.waitForFrames(3);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].msgId, 113);
    EXPECT_EQ(got[1].msgId, 201);
    SseGameEvent turn;
    ASSERT_TRUE(turn.ParseFromString(got[2].envelope.body()));
    EXPECT_EQ(turn.instid(), "T1");
    EXPECT_EQ(turn.data(), R"({"type":"move","value":{}})");
    EXPECT_EQ(server.frameCount(115), 1u);  // received, left unanswered
}

struct LengthCase {
    const char* name;
    uint32_t length;  // the body length the header announces
    bool delivered;   // a frame of that size is delivered and the connection stays
};

void PrintTo(const LengthCase& c, std::ostream* os) {
    *os << c.name;
}

class GameServerFrameLength : public GameServerLoopback,
                              public ::testing::WithParamInterface<LengthCase> {};

// Over the real connection, a heartbeat reply, then a frame whose header announces `length`
// body bytes (all of them when it may be delivered, else a few), then another heartbeat reply.
// A frame up to the cap arrives between the two; a header announcing more ends the connection
// as a lost one, the client's end shuts down, and nothing after it is read.
TEST_P(GameServerFrameLength, AFrameAboveTheCapEndsTheConnection) {
    const LengthCase& c = GetParam();
    ASSERT_TRUE(server.waitForConnections(1, kWaitMs));
    const std::string heartbeat =
        GameServerDouble::frameBytes(115, GameServerDouble::envelopeBytes(0, 1700000000, nullptr));
    // An empty frame supplies an eight-byte header with id 201; the loop overwrites its length,
    // highest byte first. For 70000, which is 0x00011170, the bytes become 00 01 11 70.
    std::string announced = GameServerDouble::frameBytes(201, "");
    for (int i = 0; i < 4; ++i) {
        announced[static_cast<size_t>(i)] = static_cast<char>(c.length >> (24 - 8 * i));
    }
    // An oversized length is announced but not sent in full: 64 bytes are enough, as the header
    // alone must end the connection.
    const size_t sent = c.delivered ? c.length : 64;
    ASSERT_TRUE(server.sendRaw(heartbeat + announced + std::string(sent, 'z') + heartbeat));

    if (c.delivered) {
        std::vector<Received> got = socket.waitForFrames(3);
        ASSERT_EQ(got.size(), 3u);
        EXPECT_EQ(got[1].msgId, 201);
        EXPECT_EQ(got[2].msgId, 115);
        EXPECT_TRUE(socket.IsConnected());
        EXPECT_EQ(socket.closeCount(), 0);
        return;
    }
    ASSERT_TRUE(socket.waitForClose());
    EXPECT_FALSE(socket.IsConnected());
    EXPECT_TRUE(server.waitForClientClose(kWaitMs));
    // The receive thread has ended: what was delivered stays all there is.
    std::vector<Received> got = socket.waitForFrames(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].msgId, 115);
    EXPECT_EQ(got[0].envelope.head().timestamp(), 1700000000);
    EXPECT_EQ(socket.closeCount(), 1);
    EXPECT_FALSE(socket.send(115, nullptr));
}

// The cap counts the header, so the largest body is kMaxFrameSize minus kHeaderSize. The big
// values catch 32-bit arithmetic: 0x80000000 is negative as a signed int, and adding eight header
// bytes turns 0xFFFFFFF8 into 0 and 0xFFFFFFFF into 7, which would look small. The lambda makes
// name part of the test name, so it may hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Lengths, GameServerFrameLength,
    ::testing::Values(
        LengthCase{"ExactlyTheCap", CCGameSocket::kMaxFrameSize - CCGameSocket::kHeaderSize, true},
        LengthCase{"OneAboveTheCap", CCGameSocket::kMaxFrameSize - CCGameSocket::kHeaderSize + 1,
                   false},
        LengthCase{"SeventyThousand", 70000, false},
        LengthCase{"LargestSignedInt", 0x7FFFFFFFu, false},
        LengthCase{"TwoToThe31", 0x80000000u, false},
        LengthCase{"EightBelowTheTop", 0xFFFFFFF8u, false},
        LengthCase{"AllOnes", 0xFFFFFFFFu, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameServerLoopback, SeesTheClientLeave) {
    // Waits for the accept, so that the leave is seen on a connection the server already knows.
    ASSERT_TRUE(server.waitForConnections(1, kWaitMs));
    socket.send(12, nullptr);
    socket.Close();
    EXPECT_TRUE(server.waitForClientClose(kWaitMs));
    EXPECT_TRUE(server.waitForFrame(12, kWaitMs));
    EXPECT_FALSE(server.hasClient());
}
