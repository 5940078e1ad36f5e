#include "Classes/Component/Http/QorUserInfo.h"

#include <cstdint>

namespace {

// `count` as a percentage of `games`, truncated; 64-bit so large counters cannot overflow.
int percentOf(int count, int games) {
    if (games == 0) {
        return 0;
    }
    return static_cast<int>(static_cast<int64_t>(count) * 100 / games);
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
    return percentOf(nWin, nWin + nLose + nDraw);
}

int QorUserInfo::getbreaking() const {
    return percentOf(nBreak, nWin + nLose + nDraw);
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
