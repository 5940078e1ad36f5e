/*
 * Wraps one IPv4 TCP descriptor, where -1 stands for none open. A client connects through a
 * temporarily non-blocking socket and stores the descriptor only once the connection stands; a
 * server goes through Bind, Listen and Accept in that order. Sending and receiving then work
 * directly on the stored descriptor.
 */
#include "libs/socketx/socketx.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// The first IPv4 address of host: a dotted address is taken as it is, anything else is looked up.
bool resolveIPv4(const char* host, in_addr* address) {
    if (inet_pton(AF_INET, host, address) == 1) {
        return true;
    }
    addrinfo hints{};
    // Asking for IPv4 results alone is what makes the cast to sockaddr_in below valid.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host, nullptr, &hints, &found) != 0 || found == nullptr) {
        return false;
    }
    *address = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr;
    freeaddrinfo(found);
    return true;
}

// Connects the blocking socket fd, waiting at most timeoutMs in short slices so that a cancel is
// seen quickly; signals interrupt nothing.
bool connectWithTimeout(int fd, const sockaddr_in& address, int timeoutMs,
                        const std::atomic<bool>* cancel) {
    // The original flags are kept so that the socket can be made blocking again whatever the
    // outcome.
    int flags = fcntl(fd, F_GETFL, 0);
    if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0) {
        return false;
    }
    int rc = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    bool connected = rc == 0;
    // Neither error ends the attempt: a non-blocking connect reports the first as normal, and
    // after a signal the connection goes on being made in the background. Both are waited out with
    // poll.
    if (!connected && (errno == EINPROGRESS || errno == EINTR)) {
        const int sliceMs = 10;
        pollfd waiter{fd, POLLOUT, 0};
        int ready = 0;
        // Time is counted in slices, not by a clock: 10000 ms makes at most 1000 polls, and a poll
        // cut short by a signal counts as a full slice.
        for (int waited = 0; ready == 0 && waited < timeoutMs; waited += sliceMs) {
            if (cancel != nullptr && *cancel) {
                break;
            }
            ready = poll(&waiter, 1, sliceMs);
            if (ready < 0 && errno == EINTR) {
                ready = 0;
            }
        }
        // Writability only says that the attempt is over. SO_ERROR tells how it ended, for
        // instance with a refusal.
        int error = 0;
        socklen_t length = sizeof(error);
        connected =
            ready > 0 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
        if (!connected && error != 0) {
            errno = error;
        }
    }
    if (fcntl(fd, F_SETFL, flags) < 0) {
        return false;
    }
    return connected;
}

}  // namespace

CCSocketX::CCSocketX(int fd) : m_nSocket(fd), m_bConnected(false) {}

CCSocketX::~CCSocketX() {
    m_bConnected = false;
}

bool CCSocketX::Connect(const char* host, unsigned short port, const std::atomic<bool>* cancel) {
    if (m_nSocket != -1) {
        Close();
    }
    if (host == nullptr) {
        return false;
    }
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) {
        return false;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    if (!resolveIPv4(host, &address.sin_addr) ||
        !connectWithTimeout(fd, address, kConnectTimeoutMs, cancel)) {
        // close may overwrite errno, so the cause of the failure is carried across it.
        int error = errno;
        close(fd);
        errno = error;
        return false;
    }
    // The descriptor is stored before the flag, so another thread that sees the connection as up
    // also finds its descriptor.
    m_nSocket = fd;
    m_bConnected = true;
    return true;
}

int CCSocketX::Close() {
    int fd = m_nSocket;
    if (fd == -1 || close(fd) != 0) {
        return -1;
    }
    m_nSocket = -1;
    m_bConnected = false;
    return 0;
}

int CCSocketX::Send(const char* data, int len, int flags) {
    int fd = m_nSocket;
    if (fd == -1 || data == nullptr || len < 0) {
        return -1;
    }
    int sent = 0;
    while (sent < len) {
        // The system may accept only part of the data: if 600 of 1000 bytes go out, the next pass
        // sends 400 from offset 600. MSG_NOSIGNAL turns a broken connection into an error return
        // instead of a SIGPIPE.
        ssize_t count =
            send(fd, data + sent, static_cast<size_t>(len - sent), flags | MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            // Earlier passes may already have sent some bytes, and the result does not tell how
            // many.
            return -1;
        }
        sent += static_cast<int>(count);
    }
    return len;
}

int CCSocketX::Recv(char* buf, int size, int flags) {
    return static_cast<int>(recv(m_nSocket, buf, static_cast<size_t>(size), flags));
}

int CCSocketX::GetLastError() const {
    return errno;
}

// Replaces the number alone: a descriptor held before is not closed, and the connected flag keeps
// its value, which is why Accept sets it separately.
CCSocketX& CCSocketX::operator=(int fd) {
    m_nSocket = fd;
    return *this;
}

bool CCSocketX::Bind(unsigned short port) {
    if (m_nSocket == -1) {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0) {
            return false;
        }
        m_nSocket = fd;
    }
    // Must be set before bind to have effect; it lets a restarted server take a port whose old
    // connections are still in TIME_WAIT.
    int reuse = 1;
    if (setsockopt(m_nSocket, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse)) != 0) {
        return false;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    return bind(m_nSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
}

bool CCSocketX::Listen(int backlog) {
    return listen(m_nSocket, backlog) == 0;
}

bool CCSocketX::Accept(CCSocketX& client, char* ipText) {
    sockaddr_in peer{};
    socklen_t length = sizeof(peer);
    int fd;
    do {
        fd = accept(m_nSocket, reinterpret_cast<sockaddr*>(&peer), &length);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return false;
    }
    client = fd;
    client.m_bConnected = true;
    if (ipText != nullptr) {
        inet_ntop(AF_INET, &peer.sin_addr, ipText, INET_ADDRSTRLEN);
    }
    return true;
}
