#include "Classes/Component/Http/QorUserInfo.h"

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
