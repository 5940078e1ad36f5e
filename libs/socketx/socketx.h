#pragma once

#include <atomic>

// A blocking IPv4 stream socket. The descriptor and the connected flag are atomic because the
// receive thread of CCAsyncSocketX connects while the main thread may send or close.
class CCSocketX {
public:
    // How long a connect may take before it counts as failed, in milliseconds.
    static const int kConnectTimeoutMs = 10000;

    explicit CCSocketX(int fd = -1);
    // Clears the connected flag; the descriptor is left open (its owner closes it).
    ~CCSocketX();

    CCSocketX(const CCSocketX&) = delete;
    CCSocketX& operator=(const CCSocketX&) = delete;

    // Connects to host (dotted IPv4 address or name) and port, blocking for at most
    // kConnectTimeoutMs; an open descriptor is closed first.
    bool Connect(const char* host, unsigned short port) { return Connect(host, port, nullptr); }
    // 0 when the open descriptor was closed, -1 when none was open or closing failed.
    int Close();
    // Sends all len bytes (as many system calls as needed); len, or -1 on the first failure.
    int Send(const char* data, int len, int flags);
    // One receive call; its result unchanged.
    int Recv(char* buf, int size, int flags);

    bool IsConnected() const { return m_bConnected; }
    // The calling thread's last operating-system error number.
    int GetLastError() const;
    operator int() const { return m_nSocket; }
    CCSocketX& operator=(int fd);
    int Init() { return 0; }
    int Clean() { return 0; }

    // The listening side: Bind makes the socket when none is open; address reuse on, any local
    // address.
    bool Bind(unsigned short port);
    bool Listen(int backlog);
    // Gives the accepted descriptor to client; ipText (at least 16 bytes) receives the peer's
    // dotted address when given.
    bool Accept(CCSocketX& client, char* ipText);

protected:
    // As Connect; gives up early once cancel (when given) becomes true.
    bool Connect(const char* host, unsigned short port, const std::atomic<bool>* cancel);
    // Marks the connection as lost without closing the descriptor (the receive thread may not
    // close what the main thread may be writing to).
    void MarkDisconnected() { m_bConnected = false; }

private:
    std::atomic<int> m_nSocket;
    std::atomic<bool> m_bConnected;
};
