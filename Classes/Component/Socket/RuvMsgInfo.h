#pragma once

#include <string>

// One entry of the received-message queue, handed from the receive thread to the main thread.
struct RuvMsgInfo {
    enum Kind {
        // A frame: body, message id, return code and server time are set.
        KIND_MESSAGE,
        // The result of a connect: bConnected is set.
        KIND_CONNECT_RESULT,
        // The connection ended by itself.
        KIND_LOST_CONNECTION,
    };

    // The envelope's inner message bytes as received; empty when absent.
    std::string strBody;
    int nMsgId = 0;
    // The envelope head's return code, 0 for success.
    int nRetCode = 0;
    // The envelope head's timestamp: the server's time in whole seconds.
    int nServerTime = 0;
    Kind eKind = KIND_MESSAGE;
    bool bConnected = false;
    // The connection that reported a connect result or a loss (CCAsyncSocketX's serial).
    unsigned nConnectionSerial = 0;
};
