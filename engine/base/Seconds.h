#pragma once

#include <cmath>

namespace engine {

// A time given as a float, read as the nearest whole microsecond in a double: 0.2f is
// 0.2000000030 as a float, and sums of frame times must meet 0.2 exactly.
inline double secondsFromFloat(float seconds) {
    return seconds > 0 ? std::round(static_cast<double>(seconds) * 1e6) / 1e6 : 0.0;
}

// Sums of frame times carry rounding error; two times this close are the same time.
inline constexpr double TIME_EPSILON = 1e-9;

}  // namespace engine
