#pragma once

#include <atomic>
#include <thread>

#include "libs/socketx/socketx.h"

// A socket whose connection is made and read on its own receive thread. The connect result,
// every received chunk and a connection that ended by itself are reported through the three
// virtual operations, all called on the receive thread; overrides must only hand the data on.
class CCAsyncSocketX : public CCSocketX {
public:
    // The longest host name kept; longer names are cut.
    static const int kMaxHostLength = 255;
    // The size of one receive.
    static const int kReceiveSize = 4096;

    CCAsyncSocketX();
    // Closes the connection and joins the receive thread.
    virtual ~CCAsyncSocketX();

    // The connect result; called once per Connect.
    virtual void OnConnected(bool connected);
    // The connection ended by itself (peer close or read error); never after Close.
    virtual void OnClose();
    // A chunk of received bytes, valid for this call only.
    virtual void OnReceive(unsigned char* data, int len);

    // Starts a new connection on a new receive thread and returns at once. While a connect is
    // under way it changes nothing and returns true.
    bool Connect(const char* host, unsigned short port);
    // Ends the connection and joins the receive thread; no OnClose follows, and a connect still
    // under way is given up and reports nothing. Main thread only.
    int Close();

    // Counts connections: raised by every Connect and Close, steady for the whole life of one
    // receive thread. A receiver that queues results reads it on the receive thread and later
    // drops results whose number is no longer current, since they belong to a closed connection.
    unsigned GetConnectionSerial() const { return m_nSerial; }
    bool IsConnecting() const { return m_bConnecting; }
    // The host and port of the connection being made or made last (empty and 0 after Close).
    const char* GetHost() const { return m_szHost; }
    unsigned short GetPort() const { return m_nPort; }

protected:
    // Ends the connection from inside OnReceive, for a stream that cannot be read on: shuts the
    // socket down both ways (the peer sees the end, later sends fail), and once OnReceive returns
    // the receive thread reports OnClose as for a lost connection and ends. The descriptor is
    // closed by the next Close or Connect, as after any loss. Receive thread only.
    void Shutdown();
    // The body of the receive thread: connect, then read until stop or loss.
    void recvfunc();
    static void* _recvfunc(void* socket);

private:
    void joinThread();

    std::atomic<bool> m_bStop;
    std::thread m_thread;
    std::atomic<bool> m_bConnecting;
    char m_szHost[kMaxHostLength + 1];
    unsigned short m_nPort;
    std::atomic<unsigned> m_nSerial;
};
