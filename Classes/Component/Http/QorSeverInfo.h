#pragma once

#include <string>

#include "Classes/Component/Http/QorTableInfo.h"

// The game server's address and the two rooms, as the login reply gives them. A plain record
// made with new; it owns both rooms.
class QorSeverInfo {
public:
    QorSeverInfo();
    ~QorSeverInfo();
    QorSeverInfo(const QorSeverInfo&) = delete;
    QorSeverInfo& operator=(const QorSeverInfo&) = delete;

    // Host name or dotted address of the game server.
    std::string strHost;
    // TCP port of the game server, used as an unsigned 16-bit value.
    int nPort;
    // The room "R01".
    QorTableInfo* pOrdinaryRoom;
    // The room "R02".
    QorTableInfo* pMasterRoom;
};
