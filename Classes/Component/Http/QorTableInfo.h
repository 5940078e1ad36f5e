#pragma once

#include <string>

#include "Classes/Component/Http/QorUserInfo.h"

// A room of the game server, or the table the player sits at with the opponent at the other
// seat. A plain record made with new; it owns the opponent's record.
class QorTableInfo {
public:
    QorTableInfo();
    ~QorTableInfo();
    QorTableInfo(const QorTableInfo&) = delete;
    QorTableInfo& operator=(const QorTableInfo&) = delete;

    // "R01" the ordinary room, "R02" the master room.
    std::string strRoomId;
    std::string strTableId;
    // The lowest score admitted.
    int nEntry;
    // Seconds per move.
    int nActionTime;
    // Minutes per player per game.
    int nRoundTime;
    QorUserInfo* pOppoInfo;
};
