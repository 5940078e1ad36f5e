/*
 * Checks how CCGameSocket cuts a byte stream into frames and how it writes them. For reading,
 * CapturingGameSocket is fed bytes by direct calls to OnReceive on the test thread, without a
 * connection, and records what reaches OnProcessMsg. For writing, the socket is given one end of a
 * socket pair and the test reads the other. A frame is a big-endian body length and an id, four
 * bytes each, followed by the body.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Component/Socket/CCGameSocket.h"
#include "Classes/Component/Socket/Protocol/QorProtocol.pb.h"
#include "tests/support/GameServerDouble.h"

namespace {

using Delivery = std::pair<int, std::string>;

// Records every frame handed on, to be fed bytes directly.
class CapturingGameSocket : public CCGameSocket {
public:
    void OnProcessMsg(unsigned char* body, int len, int msgId) override {
        deliveries.emplace_back(msgId, std::string(reinterpret_cast<char*>(body), len));
    }
    void feed(const std::string& bytes) {
        std::string copy = bytes;
        OnReceive(reinterpret_cast<unsigned char*>(copy.data()), static_cast<int>(copy.size()));
    }
    std::vector<Delivery> deliveries;
};

std::string frame(uint32_t id, const std::string& body) {
    return GameServerDouble::frameBytes(id, body);
}

// Feeds stream cut into pieces of size step (the rest in the last piece).
std::vector<Delivery> deliver(const std::string& stream, size_t step) {
    CapturingGameSocket socket;
    // One socket takes all the pieces, so bytes left over from one call must be joined to the
    // next. step has to be above zero or the loop would not advance.
    for (size_t at = 0; at < stream.size(); at += step) {
        socket.feed(stream.substr(at, step));
    }
    return socket.deliveries;
}

// A header announcing length body bytes, with no body after it.
std::string header(uint32_t length, uint32_t id) {
    std::string bytes = frame(id, "");
    for (int i = 0; i < 4; ++i) {
        bytes[static_cast<size_t>(i)] = static_cast<char>(length >> (24 - 8 * i));
    }
    return bytes;
}

}  // namespace

TEST(GameSocketFraming, DecodesBigEndianFourByteValues) {
    // 0x01 times 256 plus 0x2C, which is 44, gives 300.
    unsigned char length[4] = {0x00, 0x00, 0x01, 0x2C};
    EXPECT_EQ(CCGameSocket::char4ToInt(length), 300);
    unsigned char largest[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    // The result is signed, so four 0xFF bytes come out as -1; the cast compares the bits.
    EXPECT_EQ(static_cast<uint32_t>(CCGameSocket::char4ToInt(largest)), 0xFFFFFFFFu);
}

struct ChunkingCase {
    const char* name;
    size_t step;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ChunkingCase& c, std::ostream* os) {
    *os << c.name;
}

class GameSocketChunking : public ::testing::TestWithParam<ChunkingCase> {};

// The same stream of frames (one empty, one of 300 bytes) arrives whole, byte by byte, and cut
// so that one frame's end travels with the next frame's start: always the same deliveries.
TEST_P(GameSocketChunking, DeliversEveryFrameWholeAndInOrder) {
    std::string big(300, 'b');
    // The frames take 13, 8, 308 and 9 bytes, 338 together.
    std::string stream = frame(201, "first") + frame(115, "") + frame(200, big) + frame(7, "x");
    std::vector<Delivery> expected = {{201, "first"}, {115, ""}, {200, big}, {7, "x"}};
    EXPECT_EQ(deliver(stream, GetParam().step), expected);
}

// A step of 16 puts the 13 bytes of the first frame and 3 bytes of the second header into one
// piece; 7 cuts inside a header, and 100000 exceeds the whole stream.
INSTANTIATE_TEST_SUITE_P(Chunks, GameSocketChunking,
                         ::testing::Values(ChunkingCase{"OneChunk", 100000},
                                           ChunkingCase{"OneBytePerChunk", 1},
                                           ChunkingCase{"SevenBytes", 7},
                                           ChunkingCase{"SplitAcrossFrames", 16}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameSocketFraming, KeepsAPartialHeaderUntilItCompletes) {
    CapturingGameSocket socket;
    std::string whole = frame(13, "abc");
    // 5 and 4 bytes make 9 of the frame's 11: a full header and one body byte, still too little to
    // deliver.
    socket.feed(whole.substr(0, 5));
    socket.feed(whole.substr(5, 4));
    EXPECT_TRUE(socket.deliveries.empty());
    socket.feed(whole.substr(9));
    ASSERT_EQ(socket.deliveries.size(), 1u);
    EXPECT_EQ(socket.deliveries[0], Delivery(13, "abc"));
}

TEST(GameSocketFraming, DeliversAFrameOfExactlyTheCap) {
    const size_t body = CCGameSocket::kMaxFrameSize - CCGameSocket::kHeaderSize;
    // The small second frame shows that the stream is still in step after the largest one.
    std::string stream = frame(200, std::string(body, 'c')) + frame(3, "next");
    std::vector<Delivery> got = deliver(stream, 4096);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].second.size(), body);
    EXPECT_EQ(got[1], Delivery(3, "next"));
}

TEST(GameSocketFraming, ALengthNearTheTopOfTheRangeDoesNotWrap) {
    CapturingGameSocket socket;
    // In 32 bits, adding the eight header bytes turns 0xFFFFFFFF into 7 and 0xFFFFFFF8 into 0; a
    // wrapped total like that would seem to fit the bytes at hand.
    socket.feed(header(0xFFFFFFFFu, 201) + std::string(64, 'q'));
    socket.feed(header(0xFFFFFFF8u, 200));
    EXPECT_TRUE(socket.deliveries.empty());
}

TEST(GameSocketFraming, ANewConnectionForgetsHalfAFrame) {
    CapturingGameSocket socket;
    // Ten of twelve bytes: if OnConnected did not drop them, the next frame's first two bytes
    // would complete the old body.
    socket.feed(frame(201, "lost").substr(0, 10));
    socket.OnConnected(true);
    socket.feed(frame(115, ""));
    std::vector<Delivery> expected = {{115, ""}};
    EXPECT_EQ(socket.deliveries, expected);
}

// The socket writes to one end of a socket pair; the test reads the other end byte by byte.
TEST(GameSocketFraming, WritesTheHeartbeatFrameByteForByte) {
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    CapturingGameSocket socket;
    // The qualified call reaches the base operator that takes a descriptor, which the derived
    // class's implicit assignment hides. It attaches the socket without a Connect.
    socket.CCSocketX::operator=(ends[0]);

    MsgBody envelope;
    Head* head = envelope.mutable_head();
    head->set_version(1);
    head->set_sequence(2);
    head->set_timestamp(3);
    head->set_flags(4);
    head->set_retcode(5);
    ASSERT_TRUE(socket.SendMsg(&envelope, 115));
    ASSERT_TRUE(socket.SendMsg(nullptr, 14));

    // Length 12 and id 115 (0x73), then the envelope: tag 0A and length 0A for the head, and five
    // two-byte fields. The null message adds a bare header with length 0 and id 14, which makes 28
    // bytes.
    const unsigned char expected[] = {0x00, 0x00, 0x00, 0x0C, 0x00, 0x00, 0x00, 0x73, 0x0A, 0x0A,
                                      0x08, 0x01, 0x10, 0x02, 0x18, 0x03, 0x20, 0x04, 0x28, 0x05,
                                      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0E};
    unsigned char got[sizeof(expected)] = {};
    size_t read = 0;
    // A stream socket may return fewer bytes than asked for, so one recv is not enough.
    while (read < sizeof(got)) {
        ssize_t count = recv(ends[1], got + read, sizeof(got) - read, 0);
        ASSERT_GT(count, 0);
        read += static_cast<size_t>(count);
    }
    EXPECT_EQ(std::vector<unsigned char>(got, got + read),
              std::vector<unsigned char>(expected, expected + sizeof(expected)));
    close(ends[1]);
}

TEST(GameSocketFraming, SendingWithoutAConnectionFails) {
    CapturingGameSocket socket;
    // The required head fields are set, so an incomplete envelope cannot be the cause of the
    // failure.
    MsgBody envelope;
    envelope.mutable_head()->set_version(1);
    envelope.mutable_head()->set_sequence(2);
    envelope.mutable_head()->set_timestamp(3);
    EXPECT_FALSE(socket.SendMsg(&envelope, 115));
    EXPECT_FALSE(socket.SendMsg(nullptr, 12));
}

TEST(GameSocketFraming, AMessageMissingARequiredFieldIsNotSent) {
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    CapturingGameSocket socket;
    socket.CCSocketX::operator=(ends[0]);
    MsgBody envelope;  // no head
    EXPECT_FALSE(socket.SendMsg(&envelope, 115));
    ASSERT_TRUE(socket.SendMsg(nullptr, 12));
    // Larger than one header, so bytes written for the rejected envelope would raise the count
    // above 8.
    unsigned char got[16];
    EXPECT_EQ(recv(ends[1], got, sizeof(got), 0), 8);  // only the second frame's header
    close(ends[1]);
}
