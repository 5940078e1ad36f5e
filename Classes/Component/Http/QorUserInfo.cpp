#include "Classes/Component/Http/QorUserInfo.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// `count` as a whole percentage of the games `win` + `lose` + `draw`, truncated; 0 without games.
// Everything is summed and multiplied in 64 bits, so no counter the server sends can overflow,
// and a rate beyond the int range (far more breaks than games) is held at its end.
int percentOf(int count, int win, int lose, int draw) {
    const int64_t games = static_cast<int64_t>(win) + lose + draw;
    if (games == 0) {
        return 0;
    }
    const int64_t percent = static_cast<int64_t>(count) * 100 / games;
    return static_cast<int>(std::clamp<int64_t>(percent, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

}  // namespace

QorUserInfo::QorUserInfo() {
    reset();
}

void QorUserInfo::reset() {
    nUserId = 0;
    strAccountName.clear();
    strNick.clear();
    nScore = 0;
    nStatus = 0;
    nTableStatus = 1;
    strSessionKey.clear();
    nWin = 0;
    nLose = 0;
    nDraw = 0;
    nEscape = 0;
    nBreak = 0;
    nColor = 2;
    nCTime = 0;
    nLTime = 0;
    strEmail.clear();
    bIsTourist = false;
}

int QorUserInfo::getWinning() const {
    return percentOf(nWin, nWin, nLose, nDraw);
}

int QorUserInfo::getbreaking() const {
    return percentOf(nBreak, nWin, nLose, nDraw);
}

std::string QorUserInfo::getStateString() const {
    switch (nStatus) {
        case 0:
            return "空闲";
        case 1:
            return "对战";
        default:
            return "离线";
    }
}
