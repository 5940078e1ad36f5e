/*
 * Turns second counts into short fixed-format texts and reads the current time, without keeping
 * any state.
 */
#include "Classes/Data/QorTimeUtil.h"

#include <cstdio>
#include <ctime>

#include "engine/base/Clock.h"

std::string QorTimeUtil::getDateByNum(long seconds) {
    const std::tm date = engine::Clock::localTime(static_cast<std::time_t>(seconds));
    char text[32];
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 print as 2024-01.
    std::snprintf(text, sizeof(text), "%04d-%02d-%02d", date.tm_year + 1900, date.tm_mon + 1,
                  date.tm_mday);
    return text;
}

std::string QorTimeUtil::getTimeBySec(int seconds) {
    char text[32];
    // 3725 seconds give "62:05".
    std::snprintf(text, sizeof(text), "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

long QorTimeUtil::getNowSc() {
    return static_cast<long>(engine::Clock::wallSeconds());
}
