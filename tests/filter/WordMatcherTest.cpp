#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Classes/Filter/QorWordFilterUtil.h"

namespace {

// A small table of harmless words; 苹果 begins 苹果派, and 西 瓜 holds a space.
const std::vector<std::string> kFruit = {"苹果", "香蕉", "苹果派", "西 瓜", "果汁"};

struct MatchCase {
    const char* name;
    std::string text;
    bool found;
    std::string filtered;
};

void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << c.name;
}

class WordMatcher : public testing::TestWithParam<MatchCase> {};

TEST_P(WordMatcher, FindsAndReplacesWordsAtCharacterStarts) {
    const QorWordFilterUtil util(kFruit);
    const MatchCase& c = GetParam();
    EXPECT_EQ(util.checkDirtyWord(c.text), c.found);
    EXPECT_EQ(util.wordFilter(c.text), c.filtered);
}

INSTANTIATE_TEST_SUITE_P(
    Fixture, WordMatcher,
    testing::Values(
        MatchCase{"empty", "", false, ""}, MatchCase{"entry_alone", "香蕉", true, "**"},
        MatchCase{"between_ascii", "ab香蕉12", true, "ab**12"},
        MatchCase{"between_chinese", "我的香蕉好", true, "我的**好"},
        MatchCase{"ascii_only", "banana 123!", false, "banana 123!"},
        MatchCase{"chinese_without_entry", "我的苹好", false, "我的苹好"},
        MatchCase{"every_entry_replaced", "香蕉和香蕉", true, "**和**"},
        MatchCase{"spaced_entry_with_space", "吃西 瓜了", true, "吃**了"},
        MatchCase{"spaced_entry_without_space", "吃西瓜了", false, "吃西瓜了"},
        // 苹果 stands before 苹果派 in the table, so it is the one replaced.
        MatchCase{"earlier_shorter_word_wins", "苹果派", true, "**派"},
        // After 苹果 is replaced the scan goes on behind it; the overlapping 果汁 is not seen.
        MatchCase{"overlap_after_replacement", "苹果汁", true, "**汁"},
        // The two-byte é is stepped over as three bytes, so the scan starts inside 香.
        MatchCase{"two_byte_char_shifts_step", "é香蕉", false, "é香蕉"},
        MatchCase{"four_byte_char_shifts_step", "😀香蕉", false, "😀香蕉"},
        MatchCase{"ascii_keeps_step", "a香蕉", true, "a**"},
        // The first two bytes of 香 at the end are no key and are copied unchanged.
        MatchCase{"cut_character_at_end", "苹果\xE9\xA6", true, "**\xE9\xA6"},
        MatchCase{"cut_entry_at_end", "我香\xE8\x95", false, "我香\xE8\x95"}),
    [](const testing::TestParamInfo<MatchCase>& info) { return std::string(info.param.name); });

TEST(WordMatcherOrder, LongerWordFirstInTableIsReplacedWhole) {
    const QorWordFilterUtil util({"苹果派", "苹果"});
    EXPECT_EQ(util.wordFilter("苹果派"), "**");
    EXPECT_EQ(util.wordFilter("苹果汁"), "**汁");
}

TEST(WordMatcherIndex, FilesRepeatsTwiceAndKeysOnceInFirstAppearanceOrder) {
    const QorWordFilterUtil util({"香蕉", "苹果", "香瓜", "香蕉"});
    EXPECT_EQ(util.getKeys(), (std::vector<std::string>{"香", "苹"}));
    EXPECT_EQ(util.getDirtyWords().at("香").m_vecWords,
              (std::vector<std::string>{"香蕉", "香瓜", "香蕉"}));
    EXPECT_EQ(util.getDirtyWords().at("苹").m_vecWords, (std::vector<std::string>{"苹果"}));
}

struct CharacterCase {
    const char* name;
    std::string text;
    int pos;
    std::string character;
};

void PrintTo(const CharacterCase& c, std::ostream* os) {
    *os << c.name;
}

class NextWordInString : public testing::TestWithParam<CharacterCase> {};

TEST_P(NextWordInString, CutsOneOrThreeBytes) {
    const QorWordFilterUtil util(std::vector<std::string>{});
    const CharacterCase& c = GetParam();
    EXPECT_EQ(util.getNextWordInString(c.text, c.pos), c.character);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NextWordInString,
    testing::Values(CharacterCase{"ascii", "ab", 1, "b"},
                    CharacterCase{"chinese", "a苹果", 1, "苹"},
                    CharacterCase{"two_byte_taken_as_three", "éa", 0, "éa"},
                    CharacterCase{"continuation_byte_starts_three", "苹果", 1, "\x8B\xB9\xE6"},
                    CharacterCase{"lead_byte_last", "a\xE8", 1, "\xE8"},
                    CharacterCase{"cut_at_end", "a\xE8\x8B", 1, "\xE8\x8B"},
                    CharacterCase{"at_end", "ab", 2, ""}, CharacterCase{"empty", "", 0, ""},
                    CharacterCase{"past_end", "ab", 3, ""},
                    CharacterCase{"negative", "ab", -1, ""}),
    [](const testing::TestParamInfo<CharacterCase>& info) { return std::string(info.param.name); });

TEST(CheckIsChinese, TrueWhenAnyByteIsNotAscii) {
    const QorWordFilterUtil util(std::vector<std::string>{});
    EXPECT_FALSE(util.checkIsChinese(""));
    EXPECT_FALSE(util.checkIsChinese("abc\x7F"));
    EXPECT_TRUE(util.checkIsChinese("abc\x80"));
    EXPECT_TRUE(util.checkIsChinese("苹"));
}

}  // namespace
