#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "tests/support/GameServerDouble.h"

namespace {

const int kWaitMs = 5000;
// An id the double does not answer, so that a client may send it without reading.
const uint32_t kUnanswered = 999;
const uint32_t kGameEvent = 201;

// A plain client connection to the double, apart from the game's socket library.
int connectTo(unsigned short port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Reads exactly `size` bytes within the wait.
bool readExactly(int fd, char* out, size_t size) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
    size_t done = 0;
    while (done < size && std::chrono::steady_clock::now() < deadline) {
        pollfd waiter{fd, POLLIN, 0};
        if (poll(&waiter, 1, 10) <= 0) {
            continue;
        }
        const ssize_t count = recv(fd, out + done, size - done, 0);
        if (count <= 0) {
            return false;
        }
        done += static_cast<size_t>(count);
    }
    return done == size;
}

// The id of the next frame the client receives; 0 when none comes.
uint32_t nextFrameId(int fd) {
    char header[8];
    if (!readExactly(fd, header, sizeof(header))) {
        return 0;
    }
    const auto byte = [&](int i) {
        return static_cast<uint32_t>(static_cast<unsigned char>(header[i]));
    };
    const uint32_t length = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
    std::string body(length, '\0');
    if (!readExactly(fd, body.data(), body.size())) {
        return 0;
    }
    return byte(4) << 24 | byte(5) << 16 | byte(6) << 8 | byte(7);
}

// The test thread closes the double's client connection while the serving thread is reading
// from it, over and over, and the next client connects at once (in this same process, so it
// may take the freed descriptor number). Every frame the double records must be one a client
// sent, and every push must reach the client it was meant for: a read on a descriptor closed
// under it would take the new client's own incoming bytes. Under ThreadSanitizer such a close
// is reported as a race.
TEST(GameServerDoubleTest, ClosingAClientThatIsSendingLeavesTheNextConnectionWhole) {
    GameServerDouble server;
    ASSERT_NE(server.start(), 0);
    // Long frames keep the serving thread in its reads, where a close would catch it.
    SseGameEvent event;
    event.set_data(std::string(16384, 'x'));
    const std::string frame =
        GameServerDouble::frameBytes(kUnanswered, GameServerDouble::envelopeBytes(0, 1, &event));
    const int rounds = 300;
    for (int round = 1; round <= rounds; ++round) {
        const int client = connectTo(server.port());
        ASSERT_GE(client, 0);
        ASSERT_TRUE(server.waitForConnections(round, kWaitMs));
        ASSERT_TRUE(server.sendGameEvent("{}"));
        ASSERT_EQ(nextFrameId(client), kGameEvent) << "round " << round;

        // Sends until the double's end refuses the bytes (or a generous deadline passes).
        std::atomic<bool> refused{false};
        std::thread sender([&] {
            const auto deadline =
                std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
            while (!refused && std::chrono::steady_clock::now() < deadline) {
                refused = send(client, frame.data(), frame.size(), MSG_NOSIGNAL) <= 0;
            }
        });
        EXPECT_TRUE(server.waitForFrame(kUnanswered, kWaitMs));
        server.closeClient();
        sender.join();
        close(client);
        ASSERT_TRUE(refused) << "round " << round;
    }
    for (const GameServerFrame& received : server.frames()) {
        ASSERT_EQ(received.msgId, kUnanswered) << "on connection " << received.connection;
    }
}

}  // namespace
