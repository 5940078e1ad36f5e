#pragma once

#include <string>

// One entry of an account-server ranking: the player and the value the ranking is ordered by
// (the score for the score ranking, the games won for the wins ranking).
struct LISTINFO {
    int nUserId = 0;
    std::string strNick;
    int nScore = 0;
    int nWin = 0;
};
