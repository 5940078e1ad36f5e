#pragma once

#include "Classes/Game/QorGameDefine.h"

// One report of a change of the game in play, made new for each change; the listener that
// receives it owns it.
struct QorCallBackInfo {
    QorCallBackInfo(_stoneposition pos, int result, int turn, bool isRegret, bool isManual)
        : pos(pos), result(result), turn(turn), isRegret(isRegret), isManual(isManual) {}

    // The point placed; (255, 255) for a take-back.
    _stoneposition pos;
    // An emQorGameResult: what the position shows after the change.
    int result;
    // The side to move after the change.
    int turn;
    bool isRegret;
    bool isManual;
};
