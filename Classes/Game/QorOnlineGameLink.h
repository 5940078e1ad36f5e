#pragma once

#include "Classes/Game/QorGameDefine.h"

// What the game flow needs of the online client at the table: the player's own colour and the
// sending of the player's own move to the game server. The online client registers one with
// GameController::setOnlineGameLink.
class QorOnlineGameLink {
public:
    virtual ~QorOnlineGameLink() = default;
    // The player's colour at the table (emStoneColor).
    virtual int getMyColor() = 0;
    // Sends the player's own move; the move is only read.
    virtual void sendMovePiece(const tagQorManualItem& move) = 0;
};
