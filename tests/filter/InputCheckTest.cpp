/*
 * Checks the input rules for form fields: display width, decoding of UTF-8, allowed character
 * classes and the form of an e-mail address. Apart from a few direct tests, each rule has a table
 * of named cases and one parameterised test that runs the same assertions on each of them. All go
 * through one shared filter object without words, because these checks depend only on the text
 * they are given. To cover a new input, add a row to the table of its rule.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "Classes/Filter/QorWordFilterUtil.h"

namespace {

// The checks use no index, so an instance without words keeps these tests off the big table.
const QorWordFilterUtil& checker() {
    // Built on the first call and shared by all tests from then on. The braces matter: with empty
    // parentheses the line would declare a function instead of an object.
    static const QorWordFilterUtil util(std::vector<std::string>{});
    return util;
}

std::string repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

// ---- Display width ----

struct WidthCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique within its list. The same goes for the other case types below.
    const char* name;
    std::string text;
    int width;
};

// GoogleTest finds this by the argument's type and prints the case name on failure, rather than
// the raw bytes of the structure.
void PrintTo(const WidthCase& c, std::ostream* os) {
    *os << c.name;
}

class DisplayWidth : public testing::TestWithParam<WidthCase> {};

TEST_P(DisplayWidth, CountsAsciiOneAndEveryThreePooledBytesTwo) {
    const WidthCase& c = GetParam();
    // The check only answers whether a width lies in a range. A range of one value that passes,
    // while the ranges one above and one below it fail, pins the exact width.
    EXPECT_TRUE(checker().checkWordLength(c.text, c.width, c.width));
    EXPECT_FALSE(checker().checkWordLength(c.text, c.width + 1, c.width + 1));
    EXPECT_FALSE(checker().checkWordLength(c.text, c.width - 1, c.width - 1));
}

// Bytes that are not printable ASCII go into one pool for the whole text, and each full three of
// them count as two columns. One "é" has 2 bytes and gives 0, two have 4 and give 2. A tab, a
// three-byte character and two more tabs make 6 bytes, so 4. DEL counts as one column. Text with
// an embedded NUL needs an explicit length, or the literal would end there before it reaches the
// check.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayWidth,
    testing::Values(WidthCase{"empty", "", 0}, WidthCase{"four_ascii", "abcd", 4},
                    WidthCase{"two_chinese", "苹果", 4}, WidthCase{"three_chinese", "苹果派", 6},
                    WidthCase{"seven_chinese", repeat("苹", 7), 14},
                    WidthCase{"chinese_and_ascii", "苹a", 3}, WidthCase{"space", " ", 1},
                    WidthCase{"one_two_byte_char", "é", 0},
                    WidthCase{"two_two_byte_chars", "éé", 2}, WidthCase{"four_byte_char", "😀", 2},
                    WidthCase{"one_tab", "\t", 0}, WidthCase{"three_tabs", "\t\t\t", 2},
                    WidthCase{"del", "\x7F", 1},
                    WidthCase{"control_bytes_pool_with_chinese", "\t苹\t\t", 4},
                    WidthCase{"stops_at_nul", std::string("ab\0cd", 5), 2}),
    [](const testing::TestParamInfo<WidthCase>& info) { return std::string(info.param.name); });

// Both bounds belong to the range: 16 letters fit into 4 to 16, 17 do not, and seven Chinese
// characters, at 14 columns, are too wide for 6 to 12.
TEST(DisplayWidthRange, AppliesTheFormsBounds) {
    const QorWordFilterUtil& util = checker();
    EXPECT_TRUE(util.checkWordLength("", 0, 24));
    EXPECT_FALSE(util.checkWordLength("", 4, 16));
    EXPECT_TRUE(util.checkWordLength("苹果", 4, 16));
    EXPECT_TRUE(util.checkWordLength("苹果派", 6, 12));
    EXPECT_FALSE(util.checkWordLength(repeat("苹", 7), 6, 12));
    EXPECT_TRUE(util.checkWordLength(repeat("a", 16), 4, 16));
    EXPECT_FALSE(util.checkWordLength(repeat("a", 17), 4, 16));
    // When the minimum is above the maximum nothing fits, not even widths of exactly 4 or 5.
    for (const std::string text : {"", "abcd", "abcde", "苹果", "苹果a"}) {
        EXPECT_FALSE(util.checkWordLength(text, 5, 4)) << text;
    }
}

// ---- Decoder ----

struct DecodeCase {
    const char* name;
    std::string bytes;
    bool ok;
    // What is expected in the output even when decoding fails: the code points read before the bad
    // byte.
    std::vector<uint32_t> codePoints;
};

void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.name;
}

class Utf2Unicode : public testing::TestWithParam<DecodeCase> {};

TEST_P(Utf2Unicode, DecodesOneToThreeByteSequencesAndStopsAtTheFirstBadByte) {
    const DecodeCase& c = GetParam();
    // One place more than needed, so that the buffer has an address even for empty input. The
    // filler shows up if the decoder counts an element it has not written.
    std::vector<uint32_t> out(c.bytes.size() + 1, 0xDEADBEEF);
    // Starts at an impossible value, so the decoder has to set the count itself, on failure too.
    int count = -1;
    EXPECT_EQ(checker().utf2unicode(reinterpret_cast<const unsigned char*>(c.bytes.data()),
                                    static_cast<int>(c.bytes.size()), out.data(), count),
              c.ok);
    // Must stop the test on a mismatch, because the next line uses the count to form a range in
    // the buffer.
    ASSERT_EQ(count, static_cast<int>(c.codePoints.size()));
    EXPECT_EQ(std::vector<uint32_t>(out.begin(), out.begin() + count), c.codePoints);
}

// C3 A9 gives (3 << 6) + 0x29 = 0xE9, and E4 B8 80 gives 0x4000 + 0xE00 = 0x4E00. Overlong forms
// and surrogates are decoded by the same arithmetic and not refused, while four-byte sequences end
// the decoding. Where a letter a follows a hex escape the literal is split in two, since a is a
// hex digit and would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf2Unicode,
    testing::Values(DecodeCase{"empty", "", true, {}},
                    DecodeCase{"ascii", "a\x01", true, {0x61, 0x01}},
                    DecodeCase{"two_byte", "\xC3\xA9", true, {0xE9}},
                    DecodeCase{"three_byte", "\xE4\xB8\x80", true, {0x4E00}},
                    DecodeCase{"mixed", "a\xC3\xA9\xE4\xB8\x81", true, {0x61, 0xE9, 0x4E01}},
                    DecodeCase{"overlong_taken_as_it_comes", "\xC0\x80", true, {0x00}},
                    DecodeCase{"surrogate_taken_as_it_comes", "\xED\xA0\x80", true, {0xD800}},
                    DecodeCase{"four_byte_first", "\xF0\x9F\x98\x80", false, {}},
                    DecodeCase{"four_byte_after_letter", "a\xF0\x9F\x98\x80", false, {0x61}},
                    DecodeCase{"invalid_lead", "\xFF", false, {}},
                    DecodeCase{"cut_three_byte", "\xE4\xB8", false, {}},
                    DecodeCase{"cut_two_byte", "a\xC3", false, {0x61}},
                    DecodeCase{"stray_continuation", "a\x80", false, {0x61}},
                    DecodeCase{"bad_continuation_in_two_byte",
                               "\xC3"
                               "a",
                               false,
                               {}},
                    DecodeCase{"bad_second_continuation",
                               "\xE4\xB8"
                               "a",
                               false,
                               {}}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

// ---- Character classes ----

struct ClassCase {
    const char* name;
    std::string text;
    // The two expectations differ only for text that holds Chinese characters or control
    // characters; the second check accepts whatever the first one does.
    bool numberOrLetter;
    bool chineseOrNumberOrLetter;
};

void PrintTo(const ClassCase& c, std::ostream* os) {
    *os << c.name;
}

class CharacterClass : public testing::TestWithParam<ClassCase> {};

TEST_P(CharacterClass, AcceptsOnlyItsCharacters) {
    const ClassCase& c = GetParam();
    EXPECT_EQ(checker().checkTextNumberOrLetter(c.text), c.numberOrLetter);
    EXPECT_EQ(checker().checkTextChineseOrNumberOrLetter(c.text), c.chineseOrNumberOrLetter);
}

// The Chinese range runs from 0x4E01 (E4 B8 81) to 0x9FBE (E9 BE BE); its neighbours 0x4E00 and
// 0x9FBF are refused. Empty text fails both checks, and so does text that cannot be decoded to its
// end, even when the characters before the break are fine. An embedded NUL is refused and does not
// end the text, unlike in the width check.
INSTANTIATE_TEST_SUITE_P(
    Cases, CharacterClass,
    testing::Values(ClassCase{"letters_and_digits", "abC123", true, true},
                    ClassCase{"empty", "", false, false},
                    ClassCase{"underscore", "abc_12", false, false},
                    ClassCase{"space", "abc 12", false, false},
                    ClassCase{"punctuation_low", "a!b", false, false},
                    ClassCase{"punctuation_at", "a@b", false, false},
                    ClassCase{"punctuation_bracket", "a[b", false, false},
                    ClassCase{"punctuation_tilde", "a~b", false, false},
                    ClassCase{"del", "ab\x7F", false, false},
                    ClassCase{"embedded_nul", std::string("a\0b", 3), false, false},
                    ClassCase{"full_width_letter",
                              "\xEF\xBD\x81"
                              "bc123",
                              false, false},
                    ClassCase{"ends_with_four_byte", "abc123\xF0\x9F\x98\x80", false, false},
                    ClassCase{"broken_sequence", "abc\xE4\xB8", false, false},
                    ClassCase{"chinese_mix", "a丁苹1果", false, true},
                    ClassCase{"first_after_low_end", "\xE4\xB8\x81", false, true},
                    ClassCase{"low_end_excluded", "\xE4\xB8\x80", false, false},
                    ClassCase{"high_end_kept", "\xE9\xBE\xBE", false, true},
                    ClassCase{"high_end_excluded", "\xE9\xBE\xBF", false, false},
                    ClassCase{"two_byte_letter", "caf\xC3\xA9", false, false},
                    ClassCase{"tab_between_letters", "a\tb", false, true},
                    ClassCase{"control_characters", "\x01\x1F", false, true},
                    ClassCase{"chinese_punctuation", "苹\xEF\xBC\x8C", false, false}),
    [](const testing::TestParamInfo<ClassCase>& info) { return std::string(info.param.name); });

// ---- E-mail ----

struct EmailCase {
    const char* name;
    std::string text;
    bool legal;
};

void PrintTo(const EmailCase& c, std::ostream* os) {
    *os << c.name;
}

class EmailForm : public testing::TestWithParam<EmailCase> {};

TEST_P(EmailForm, MatchesThePosixReadingOfThePattern) {
    const EmailCase& c = GetParam();
    EXPECT_EQ(checker().checkEmailLegal(c.text), c.legal) << c.text;
}

// The pattern covers the whole text up to a NUL, so a leading space or a letter after the suffix
// is refused. Suffixes are matched in lower case only, though capitals may stand before them.
// After an opening bracket come three groups of one to three digits, each followed by a dot, and
// then a suffix. The length limit lies between the last two rows: "@b.com" has 6 bytes, so 93
// letters make 99 and pass, while 94 make 100 and fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, EmailForm,
    testing::Values(
        EmailCase{"simple", "a@b.com", true}, EmailCase{"capital_suffix", "a@b.COM", false},
        EmailCase{"capitals_before_suffix", "Ab@Cd.com", true},
        // Inside a POSIX bracket "\-\" is a range from the backslash to itself: no hyphen.
        EmailCase{"hyphen_in_local_part", "a-b@c.com", false},
        EmailCase{"hyphen_in_label", "a@b-c.com", true},
        EmailCase{"backslash_in_local_part", "a\\b@c.com", true},
        EmailCase{"backslash_in_label", "a@b\\c.com", true},
        EmailCase{"dot_and_underscore_local", "a.b_c@d.net", true},
        EmailCase{"two_labels", "a@b.c.cn", true}, EmailCase{"every_suffix", "a@b.info", true},
        EmailCase{"suffix_vn", "a@b.vn", true},
        EmailCase{"country_code_not_listed", "a@b.uk", false},
        EmailCase{"org_not_listed", "a@b.org", false},
        EmailCase{"suffix_with_tail", "a@b.comx", false},
        EmailCase{"bracket_digits", "a@[1.22.333.net", true},
        EmailCase{"bracket_four_digits", "a@[1234.2.3.net", false},
        EmailCase{"nothing_before_at", "@b.com", false}, EmailCase{"no_label", "a@.com", false},
        EmailCase{"no_at", "ab.com", false}, EmailCase{"plus_in_local_part", "a+b@c.com", false},
        EmailCase{"leading_space", " a@b.com", false}, EmailCase{"empty", "", false},
        EmailCase{"stops_at_nul", std::string("a@b.com\0xyz", 11), true},
        EmailCase{"ninety_nine_bytes", repeat("a", 93) + "@b.com", true},
        EmailCase{"hundred_bytes", repeat("a", 94) + "@b.com", false}),
    [](const testing::TestParamInfo<EmailCase>& info) { return std::string(info.param.name); });

TEST(EmailSuffixes, AcceptsExactlyTheFifteenWords) {
    for (const char* suffix : {"info", "biz", "com", "edu", "gov", "net", "am", "bz", "cn", "cx",
                               "hk", "jp", "tw", "vc", "vn"}) {
        EXPECT_TRUE(checker().checkEmailLegal(std::string("a@b.") + suffix)) << suffix;
    }
    // "co" and "in" are beginnings of accepted suffixes, so these show that a suffix must match in
    // full; "Com" shows that its case counts.
    for (const char* suffix : {"org", "io", "uk", "de", "co", "in", "Com"}) {
        EXPECT_FALSE(checker().checkEmailLegal(std::string("a@b.") + suffix)) << suffix;
    }
}

}  // namespace
