#pragma once

#include <string>

// One online player: the player, the opponent at the table, or the opponent cached when a game
// began. A plain record made with new.
class QorUserInfo {
public:
    QorUserInfo();

    // Puts every field back to its value before any login.
    void reset();

    // Wins as a whole percentage of the games played (wins, losses and draws), 0 without games.
    // Integer arithmetic, so 53 wins of 100 games read 53.
    int getWinning() const;
    // Breaks as a whole percentage of the same games; may exceed 100.
    int getbreaking() const;
    // "空闲" idle, "对战" playing, "离线" for any other state.
    std::string getStateString() const;

    int nUserId;
    std::string strAccountName;
    std::string strNick;
    int nScore;
    // 0 idle, 1 playing, any other value offline.
    int nStatus;
    // Seat status at the table; 3 means ready.
    int nTableStatus;
    std::string strSessionKey;
    int nWin;
    int nLose;
    int nDraw;
    int nEscape;
    int nBreak;
    // emStoneColor in the current online game; 2 outside a game.
    int nColor;
    int nCTime;
    int nLTime;
    std::string strEmail;
    bool bIsTourist;
};
