/*
 * Zeroes the table's limits and ties the opponent record's lifetime to the table's.
 */
#include "Classes/Component/Http/QorTableInfo.h"

QorTableInfo::QorTableInfo()
    : nEntry(0), nActionTime(0), nRoundTime(0), pOppoInfo(new QorUserInfo()) {}

QorTableInfo::~QorTableInfo() {
    delete pOppoInfo;
}
