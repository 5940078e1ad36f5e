/*
 * Drives CCAsyncSocketX over real loopback connections, with GameServerDouble as the far end. The
 * socket reports from its receive thread, so RecordingSocket stores what it hears under a mutex
 * and wakes the test, which waits against a deadline. A test calls Connect, waits for the result,
 * lets the double count the connection before using the server side, and then checks flags,
 * counters and serials. closedPort and FullListener take the double's place where a connect has to
 * be refused or stay pending.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "libs/socketx/asyncsocketx.h"
#include "tests/support/GameServerDouble.h"

namespace {

const int kWaitMs = 3000;

// Records what the receive thread reports.
class RecordingSocket : public CCAsyncSocketX {
public:
    // Close has to run here, while the mutex, the counters and the overrides still exist: the
    // receive thread calls into them, and the base destructor would come too late.
    ~RecordingSocket() override { Close(); }

    void OnConnected(bool connected) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++connectResults;
        lastResult = connected;
        serialAtConnect = GetConnectionSerial();
        m_changed.notify_all();
    }
    void OnClose() override {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++closes;
        m_changed.notify_all();
    }
    void OnReceive(unsigned char* data, int len) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        received.append(reinterpret_cast<char*>(data), static_cast<size_t>(len));
        m_changed.notify_all();
    }

    template <typename Predicate>
    bool waitFor(Predicate done) {
        // The predicate runs with m_mutex held, so it may read the counters directly but must not
        // call closeCount, which would lock the same mutex again. False means the deadline passed
        // with the predicate still false.
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(kWaitMs), done);
    }
    bool waitForConnectResult() {
        return waitFor([this] { return connectResults > 0; });
    }
    // The connecting flag drops only after the report returns, so a caller polls for it.
    bool waitUntilSettled() {
        for (int i = 0; i < kWaitMs && IsConnecting(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return !IsConnecting();
    }
    // Needed before a second Connect: waitForConnectResult tests for a count above zero, so the
    // first connection's result would satisfy it at once.
    void resetConnectResults() {
        std::lock_guard<std::mutex> lock(m_mutex);
        connectResults = 0;
    }
    int closeCount() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return closes;
    }

    int connectResults = 0;
    bool lastResult = false;
    unsigned serialAtConnect = 0;
    int closes = 0;
    std::string received;

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
};

// A loopback port with nothing listening on it.
unsigned short closedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // The port is left at zero, so bind picks a free one and getsockname reads back which. No
    // listen follows, so a connect to that port is refused.
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

class AsyncSocket : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(server.start(), 0); }

    // Members are destroyed in reverse order, so the socket closes while the server it is
    // connected to still exists.
    GameServerDouble server;
    RecordingSocket socket;
};

}  // namespace

TEST_F(AsyncSocket, ConnectsOnTheReceiveThreadAndReadsWhatArrives) {
    EXPECT_TRUE(socket.Connect("127.0.0.1", server.port()));
    ASSERT_TRUE(socket.waitForConnectResult());
    EXPECT_TRUE(socket.lastResult);
    EXPECT_TRUE(socket.IsConnected());
    EXPECT_TRUE(socket.waitUntilSettled());
    ASSERT_TRUE(server.waitForConnections(1, kWaitMs));

    ASSERT_TRUE(server.sendRaw("hello"));
    EXPECT_TRUE(socket.waitFor([&] { return socket.received == "hello"; }));

    std::string frame = GameServerDouble::frameBytes(115, "");
    EXPECT_EQ(socket.Send(frame.data(), static_cast<int>(frame.size()), 0), 8);
    EXPECT_TRUE(server.waitForFrame(115, kWaitMs));
}

TEST_F(AsyncSocket, ResolvesANameFromTheHostsFile) {
    socket.Connect("localhost", server.port());
    ASSERT_TRUE(socket.waitForConnectResult());
    EXPECT_TRUE(socket.lastResult);
}

TEST_F(AsyncSocket, ThePeerClosingReportsOneClose) {
    socket.Connect("127.0.0.1", server.port());
    ASSERT_TRUE(socket.waitForConnectResult());
    ASSERT_TRUE(server.waitForConnections(1, kWaitMs));
    server.closeClient();
    ASSERT_TRUE(socket.waitFor([&] { return socket.closes > 0; }));
    EXPECT_FALSE(socket.IsConnected());

    // The thread has ended; sending on the broken connection fails without killing the process.
    int result = 0;
    // The first sends can still succeed, because the kernel accepts bytes until the peer's reset
    // has arrived, so the loop allows up to 50 attempts to see -1.
    for (int attempt = 0; attempt < 50 && result != -1; ++attempt) {
        result = socket.Send("ping", 4, 0);
    }
    EXPECT_EQ(result, -1);
    socket.Close();
    EXPECT_EQ(socket.closeCount(), 1);
}

TEST_F(AsyncSocket, CloseEndsTheThreadWithoutReportingAClose) {
    socket.Connect("127.0.0.1", server.port());
    ASSERT_TRUE(socket.waitForConnectResult());
    EXPECT_EQ(socket.Close(), 0);
    EXPECT_FALSE(socket.IsConnected());
    // Converting the socket to int yields its descriptor, which is -1 after Close.
    EXPECT_EQ(static_cast<int>(socket), -1);
    EXPECT_STREQ(socket.GetHost(), "");
    EXPECT_EQ(socket.GetPort(), 0);
    EXPECT_TRUE(server.waitForClientClose(kWaitMs));
    EXPECT_EQ(socket.closeCount(), 0);
    EXPECT_EQ(socket.Close(), -1);  // nothing left to close
}

TEST_F(AsyncSocket, ARefusedConnectReportsFailureOnly) {
    socket.Connect("127.0.0.1", closedPort());
    ASSERT_TRUE(socket.waitForConnectResult());
    EXPECT_FALSE(socket.lastResult);
    EXPECT_FALSE(socket.IsConnected());
    // A connection that never came up must not be reported as closed, neither by the failure nor
    // by this Close.
    socket.Close();
    EXPECT_EQ(socket.closeCount(), 0);
    EXPECT_EQ(socket.connectResults, 1);
}

// The name is cut to its first 255 characters; it is not a valid host name, so the look-up fails
// on this machine without asking any name server.
TEST_F(AsyncSocket, AnOverlongUnresolvableNameIsCutAndFails) {
    std::string name(300, 'x');
    name[0] = '!';
    socket.Connect(name.c_str(), server.port());
    ASSERT_TRUE(socket.waitForConnectResult());
    EXPECT_FALSE(socket.lastResult);
    // GetHost gives the cut name: the exclamation mark and 254 of the 299 x characters.
    EXPECT_EQ(std::string(socket.GetHost()), name.substr(0, 255));
    EXPECT_EQ(socket.closeCount(), 0);
}

TEST_F(AsyncSocket, ReconnectingStartsAFreshConnectionWithANewSerial) {
    socket.Connect("127.0.0.1", server.port());
    ASSERT_TRUE(socket.waitForConnectResult());
    unsigned first = socket.serialAtConnect;
    EXPECT_EQ(first, socket.GetConnectionSerial());

    // A Connect while the first is still being reported is ignored, so wait for it to settle.
    ASSERT_TRUE(socket.waitUntilSettled());
    socket.resetConnectResults();
    socket.Connect("127.0.0.1", server.port());
    ASSERT_TRUE(socket.waitForConnectResult());
    EXPECT_TRUE(socket.lastResult);
    // Connect and Close both change the serial, so one kept from the previous connection no longer
    // matches.
    EXPECT_NE(socket.serialAtConnect, first);
    EXPECT_TRUE(server.waitForConnections(2, kWaitMs));

    unsigned beforeClose = socket.GetConnectionSerial();
    socket.Close();
    EXPECT_NE(socket.GetConnectionSerial(), beforeClose);
}

namespace {

// A listener whose queue of accepted connections is full, so a further connect stays pending.
class FullListener {
public:
    FullListener() {
        m_nFd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        bind(m_nFd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        // Backlog 0 asks for the smallest queue, and the four connects below fill it because
        // nothing here calls accept.
        listen(m_nFd, 0);
        getsockname(m_nFd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        for (int& filler : m_fillers) {
            // Non-blocking, so a filler that finds the queue full does not hang the constructor.
            filler = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        }
    }
    ~FullListener() {
        for (int filler : m_fillers) {
            close(filler);
        }
        close(m_nFd);
    }
    unsigned short port = 0;

private:
    int m_nFd;
    int m_fillers[4];
};

}  // namespace

TEST_F(AsyncSocket, ASecondConnectWhileConnectingChangesNothing) {
    FullListener pending;
    socket.Connect("127.0.0.1", pending.port);
    ASSERT_TRUE(socket.IsConnecting());
    // The ignored call still returns true; the unchanged port shows that the first target was
    // kept.
    EXPECT_TRUE(socket.Connect("127.0.0.1", server.port()));
    EXPECT_EQ(socket.GetPort(), pending.port);
    // Gives a wrongly started second connection time to reach the server, and a connect that is
    // not really pending time to finish.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(socket.IsConnecting()) << "the listener took the connection";
    EXPECT_EQ(server.connectionCount(), 0);

    // Closing gives the pending connect up at once, with no result reported.
    socket.Close();
    EXPECT_FALSE(socket.IsConnecting());
    EXPECT_EQ(socket.connectResults, 0);
}
