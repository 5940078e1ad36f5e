/*
 * Checks the percentages and the state text that a plain QorUserInfo works out from its counters
 * and status, with no engine or scene. Both rates divide by wins plus losses plus draws, and the
 * cases press on dropped fractions, zero games and counters near the int limit.
 */
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <utility>

#include "Classes/Component/Http/QorUserInfo.h"

namespace {

const int kMax = std::numeric_limits<int>::max();

struct RateCase {
    const char* name;
    int win, lose, draw, breaks;
    // Expected whole percentages; the breaking rate may exceed 100, as breaks are not part of the
    // games total.
    int winning, breaking;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const RateCase& c, std::ostream* os) {
    *os << c.name;
}

class UserInfoRatesTest : public ::testing::TestWithParam<RateCase> {};

TEST_P(UserInfoRatesTest, RatesAreWholePercentagesOfWinsLossesAndDraws) {
    const RateCase& c = GetParam();
    QorUserInfo user;
    user.nWin = c.win;
    user.nLose = c.lose;
    user.nDraw = c.draw;
    user.nBreak = c.breaks;
    user.nEscape = 1000;  // escapes are not games
    EXPECT_EQ(user.getWinning(), c.winning);
    EXPECT_EQ(user.getbreaking(), c.breaking);
}

// NoGames has three breaks but no games, so the rate must be 0 instead of a division by zero.
// OneOfThree is 100 / 3, cut to 33. In HugeCounters, 30000000 x 100 is 3000000000, above the int
// limit of 2147483647, yet the result must be 75.
INSTANTIATE_TEST_SUITE_P(
    Records, UserInfoRatesTest,
    ::testing::Values(RateCase{"NoGames", 0, 0, 0, 3, 0, 0},
                      RateCase{"OneOfThree", 1, 2, 0, 1, 33, 33},
                      RateCase{"TwoOfThree", 2, 0, 1, 0, 66, 0},
                      RateCase{"FiftyThree", 53, 40, 7, 0, 53, 0},
                      RateCase{"FiftyNine", 59, 41, 0, 0, 59, 0},
                      RateCase{"MoreBreaksThanGames", 1, 1, 0, 5, 50, 250},
                      // wins x 100 would overflow 32 bits
                      RateCase{"HugeCounters", 30000000, 10000000, 0, 0, 75, 0},
                      // the games no longer fit an int
                      RateCase{"AllWinsAtIntMax", kMax, 0, 0, kMax, 100, 100},
                      RateCase{"HalfOfTwiceIntMax", kMax, kMax, 0, 0, 50, 0},
                      RateCase{"ThirdOfThriceIntMax", kMax, kMax, kMax, kMax, 33, 33},
                      RateCase{"IntMaxDrawsNoWins", 0, 0, kMax, 1, 0, 0},
                      // a rate beyond the int range is held at its end
                      RateCase{"IntMaxBreaksOfOneGame", 1, 0, 0, kMax, 100, kMax},
                      RateCase{"IntMaxBreaksNoGames", 0, 0, 0, kMax, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Statuses 0 and 1 have their own texts; 2 and the out-of-range -1 share the offline one.
TEST(UserInfoStateTest, StateTextOfEachStatus) {
    QorUserInfo user;
    const std::pair<int, const char*> cases[] = {
        {0, "空闲"}, {1, "对战"}, {2, "离线"}, {-1, "离线"}};
    for (const auto& [status, text] : cases) {
        user.nStatus = status;
        EXPECT_EQ(user.getStateString(), text) << status;
    }
}

}  // namespace
