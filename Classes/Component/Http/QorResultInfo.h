#pragma once

// The end of one online game, handed with "NET_EVENT_RESULT" to the listener, which owns and
// deletes it. Value-initialise it (new QorResultInfo()) to start from zero.
struct QorResultInfo {
    // 0 the player won, 1 the opponent won, 2 draw.
    int nResult;
    // The winner's colour as the server reports it.
    int nWinColor;
    // New score and change of score of the side with colour 0 (black).
    int nScore0;
    int nAddScore0;
    // New score and change of score of the side with colour 1 (white).
    int nScore1;
    int nAddScore1;
    // Why the game ended, a code of the game server.
    int nWhy;
};
