/*
 * Checks how text is wrapped and cut by display width. A one-byte letter counts 1 unit and a
 * longer character 3, whatever its number of bytes. Both functions go on until the width is
 * reached or passed and do not split a character, so a line may be slightly wider than asked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Data/QorTextUtil.h"

namespace {

std::string repeat(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

const std::string kHan = "棋";                  // 3 bytes, 3 units
const std::string kMiddleDot = "·";             // 2 bytes, counted 3 units
const std::string kEmoji = "\xF0\x9F\x98\x80";  // 4 bytes, counted 3 units

// Shared by both tests; `what` names the row when a check fails.
struct WrapCase {
    const char* what;
    std::string text;
    int width;
    std::string expected;
};

TEST(TextUtilTest, WrapBreaksAfterEachLineThatReachesTheWidth) {
    // The break comes after the character that reaches the width. A letter and 19 Chinese
    // characters make 58 units, so the 20th is still added, giving 61, and a newline follows even
    // at the end of the text. Exactly 60 letters come back without one. With width 0 or less each
    // character already reaches the width.
    const std::vector<WrapCase> cases = {
        {"21 Chinese characters", repeat(kHan, 21), 60, repeat(kHan, 20) + "\n" + kHan},
        {"one letter and 20 characters", "a" + repeat(kHan, 20), 60, "a" + repeat(kHan, 20) + "\n"},
        {"60 letters", repeat("a", 60), 60, repeat("a", 60)},
        {"61 letters", repeat("a", 61), 60, repeat("a", 60) + "\n" + "a"},
        {"125 letters", repeat("a", 125), 60,
         repeat("a", 60) + "\n" + repeat("a", 60) + "\n" + repeat("a", 5)},
        {"empty", "", 60, ""},
        {"a 2-byte character at the edge", repeat("a", 59) + kMiddleDot, 60,
         repeat("a", 59) + kMiddleDot + "\n"},
        {"2-byte characters", repeat(kMiddleDot, 21), 60,
         repeat(kMiddleDot, 20) + "\n" + kMiddleDot},
        {"4-byte characters", repeat(kEmoji, 21), 60, repeat(kEmoji, 20) + "\n" + kEmoji},
        {"a cut-off character at the end", repeat("a", 61) + "\xE6\xA3", 60,
         repeat("a", 60) + "\n" + "a\xE6\xA3"},
        {"width 0", "ab", 0, "a\nb\n"},
        {"negative width", "ab", -3, "a\nb\n"},
    };
    for (const WrapCase& c : cases) {
        EXPECT_EQ(QorTextUtil::getInstance()->getWarpString(c.text, c.width), c.expected) << c.what;
    }
}

TEST(TextUtilTest, UsefulStringKeepsTheShortestBeginningThatReachesTheWidth) {
    // At width 25, 8 Chinese characters make only 24 units, so a 9th is kept. In the mixed row 1 +
    // 3 + 3 reaches 7 exactly. The literal after "\x80" is split because "abc" would otherwise be
    // read as more hex digits.
    const std::vector<WrapCase> cases = {
        {"30 letters at 24", repeat("a", 30), 24, repeat("a", 24)},
        {"10 characters at 24", repeat(kHan, 10), 24, repeat(kHan, 8)},
        {"10 characters at 25", repeat(kHan, 10), 25, repeat(kHan, 9)},
        {"shorter than the width", "ab" + kHan, 24, "ab" + kHan},
        {"width 0", "abc", 0, ""},
        {"negative width", "abc", -3, ""},
        {"2-byte characters", repeat(kMiddleDot, 10), 24, repeat(kMiddleDot, 8)},
        {"4-byte characters", repeat(kEmoji, 10), 25, repeat(kEmoji, 9)},
        {"mixed", "a" + kEmoji + kMiddleDot + kHan + "bc", 7, "a" + kEmoji + kMiddleDot},
        {"a cut-off character", "ab\xF0\x9F", 24, "ab\xF0\x9F"},
        {"a stray continuation byte",
         "\x80"
         "abc",
         2, "\x80"},
    };
    for (const WrapCase& c : cases) {
        EXPECT_EQ(QorTextUtil::getInstance()->getUsefulString(c.text, c.width), c.expected)
            << c.what;
    }
}

}  // namespace
