/*
 * Runs one receive thread per connection: Connect starts it, and it connects, then polls and reads
 * until it is stopped, fails to connect or loses the connection. Close raises the stop flag, joins
 * the thread and only then closes the descriptor, so the thread cannot poll a number that the
 * system has already given to another file. The host and port are likewise rewritten only after
 * the join.
 */
#include "libs/socketx/asyncsocketx.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <csignal>
#include <cstring>

CCAsyncSocketX::CCAsyncSocketX()
    : m_bStop(false), m_bConnecting(false), m_szHost{}, m_nPort(0), m_nSerial(0) {}

CCAsyncSocketX::~CCAsyncSocketX() {
    Close();
}

void CCAsyncSocketX::OnConnected(bool) {}

void CCAsyncSocketX::OnClose() {}

void CCAsyncSocketX::OnReceive(unsigned char*, int) {}

bool CCAsyncSocketX::Connect(const char* host, unsigned short port) {
    if (m_bConnecting) {
        return true;
    }
    // The previous thread may have ended by itself and still be joinable; assigning a new thread
    // over it would terminate the process.
    Close();
    ++m_nSerial;
    m_bConnecting = true;
    m_bStop = false;
    std::strncpy(m_szHost, host != nullptr ? host : "", kMaxHostLength);
    // strncpy writes no terminator when the name fills the whole length.
    m_szHost[kMaxHostLength] = '\0';
    m_nPort = port;
    // This holds for the whole process: writing to a connection the peer has closed then fails
    // with an error instead of killing the program.
    std::signal(SIGPIPE, SIG_IGN);
    m_thread = std::thread(&CCAsyncSocketX::_recvfunc, this);
    return true;
}

int CCAsyncSocketX::Close() {
    m_bStop = true;
    joinThread();
    int result = CCSocketX::Close();
    MarkDisconnected();
    m_bConnecting = false;
    std::memset(m_szHost, 0, sizeof(m_szHost));
    m_nPort = 0;
    ++m_nSerial;
    return result;
}

void CCAsyncSocketX::Shutdown() {
    ::shutdown(*this, SHUT_RDWR);
    MarkDisconnected();
}

void CCAsyncSocketX::joinThread() {
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void* CCAsyncSocketX::_recvfunc(void* socket) {
    static_cast<CCAsyncSocketX*>(socket)->recvfunc();
    return nullptr;
}

void CCAsyncSocketX::recvfunc() {
    unsigned char buffer[kReceiveSize];
    while (!m_bStop) {
        if (m_bConnecting && !IsConnected()) {
            bool connected = CCSocketX::Connect(m_szHost, m_nPort, &m_bStop);
            if (m_bStop) {
                // Closed while connecting: nobody waits for this connection's result.
                m_bConnecting = false;
                return;
            }
            // The connecting flag is still set during this call, so a Connect made from inside it
            // returns true and changes nothing.
            OnConnected(connected);
            m_bConnecting = false;
            if (!connected) {
                return;
            }
            continue;
        }
        // Waiting at most 10 ms bounds how long Close waits for this thread.
        pollfd waiter{*this, POLLIN, 0};
        int ready = poll(&waiter, 1, 10);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready == 0) {
            continue;
        }
        // Stays -1 when poll itself fails, which leads to the same loss path as a read error or a
        // count of 0, the peer's close.
        int count = -1;
        if (ready > 0) {
            std::memset(buffer, 0, sizeof(buffer));
            do {
                count = Recv(reinterpret_cast<char*>(buffer), kReceiveSize, 0);
            } while (count < 0 && errno == EINTR);
        }
        if (count > 0) {
            OnReceive(buffer, count);
            // Still connected unless OnReceive shut the connection down.
            if (IsConnected()) {
                continue;
            }
        }
        MarkDisconnected();
        if (!m_bStop) {
            OnClose();
        }
        return;
    }
}
