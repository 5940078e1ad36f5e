#pragma once

#include <string>

// Date, duration and clock helpers; every reading of the clock goes through the engine's clock.
class QorTimeUtil {
public:
    // The local calendar date of `seconds` since 1970 as "YYYY-MM-DD".
    static std::string getDateByNum(long seconds);
    // A duration as "MM:SS"; the minutes are not wrapped at 60.
    static std::string getTimeBySec(int seconds);
    // The current time in whole seconds since 1970.
    static long getNowSc();
};
