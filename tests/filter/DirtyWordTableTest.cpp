/*
 * Pins down the built-in word table and the index that the filter builds over it. The first tests
 * read the raw table and check its size, repeats, character range and prefixes; the later ones
 * rebuild the index by hand and run the filter on the entries and on plain ASCII. The numbers are
 * exact, so adding, removing or reordering entries means updating them here.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Classes/Filter/QorDirtyWordTable.h"
#include "Classes/Filter/QorWordFilterUtil.h"

namespace {

std::vector<std::string> builtInWords() {
    return std::vector<std::string>(kQorDirtyWords, kQorDirtyWords + kQorDirtyWordCount);
}

std::vector<uint32_t> decode(const std::string& word) {
    // Each code point takes at least one byte, so the byte count is enough room; the list is cut
    // to the real count afterwards.
    std::vector<uint32_t> codePoints(word.size());
    int count = 0;
    const bool ok = QorWordFilterUtil::getInstance()->utf2unicode(
        reinterpret_cast<const unsigned char*>(word.data()), static_cast<int>(word.size()),
        codePoints.data(), count);
    EXPECT_TRUE(ok) << word;
    codePoints.resize(count);
    return codePoints;
}

TEST(DirtyWordTable, HoldsElevenHundredAndThreeEntriesWithFourRepeats) {
    const std::vector<std::string> words = builtInWords();
    ASSERT_EQ(words.size(), 1103u);

    std::set<std::string> seen;
    std::vector<std::size_t> repeatLines;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!seen.insert(words[i]).second) {
            // Positions count from 1, and it is the later occurrence that is recorded, not the
            // first.
            repeatLines.push_back(i + 1);
        }
    }
    EXPECT_EQ(seen.size(), 1099u);
    EXPECT_EQ(repeatLines, (std::vector<std::size_t>{140, 1069, 1078, 1095}));
}

TEST(DirtyWordTable, EntriesAreTwoToFiveChineseCharactersExceptTwoSpacedOnes) {
    std::map<std::size_t, int> byLength;
    std::vector<std::size_t> spacedLines;
    const std::vector<std::string> words = builtInWords();
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // With three bytes to a character, 6 to 15 bytes are two to five characters.
        EXPECT_GE(word.size(), 6u) << word;
        EXPECT_LE(word.size(), 15u) << word;
        const std::vector<uint32_t> codePoints = decode(word);
        ++byLength[codePoints.size()];
        for (std::size_t c = 0; c < codePoints.size(); ++c) {
            if (codePoints[c] == ' ') {
                // A space may stand only between two characters: 3 + 1 + 3 = 7 bytes and three
                // code points. These entries count under length 3 below.
                EXPECT_EQ(c, 1u) << word;
                EXPECT_EQ(codePoints.size(), 3u) << word;
                EXPECT_EQ(word.size(), 7u) << word;
                spacedLines.push_back(i + 1);
            } else {
                EXPECT_GE(codePoints[c], 0x4E00u) << word;
                EXPECT_LE(codePoints[c], 0x9FBEu) << word;
            }
        }
    }
    // The four counts add up to 1103, so repeated entries are counted here as well.
    EXPECT_EQ(byLength, (std::map<std::size_t, int>{{2, 91}, {3, 662}, {4, 339}, {5, 11}}));
    EXPECT_EQ(spacedLines.size(), 2u);
}

TEST(DirtyWordTable, SixDistinctWordsBeginALongerOne) {
    const std::vector<std::string> words = builtInWords();
    const std::set<std::string> distinct(words.begin(), words.end());
    int prefixes = 0;
    for (const std::string& shorter : distinct) {
        for (const std::string& longer : distinct) {
            // The length test keeps a word from matching itself.
            if (longer.size() > shorter.size() && longer.compare(0, shorter.size(), shorter) == 0) {
                ++prefixes;
                // A word is counted once, however many longer words it begins.
                break;
            }
        }
    }
    EXPECT_EQ(prefixes, 6);
}

TEST(DirtyWordTable, IndexFilesEveryEntryUnderItsFirstCharacterInTableOrder) {
    const QorWordFilterUtil* util = QorWordFilterUtil::getInstance();
    const std::vector<std::string> words = builtInWords();

    std::vector<std::string> expectedKeys;
    std::map<std::string, std::vector<std::string>> expectedLists;
    for (const std::string& word : words) {
        // Three bytes are one whole character, since no entry begins with a space or any other
        // ASCII character.
        const std::string key = word.substr(0, 3);
        if (expectedLists.find(key) == expectedLists.end()) {
            // Keys are expected in the order of their first appearance in the table, which the map
            // alone would not keep.
            expectedKeys.push_back(key);
        }
        // Repeats are not dropped, so a word that stands twice in the table is expected twice in
        // its list.
        expectedLists[key].push_back(word);
    }

    EXPECT_EQ(util->getKeys().size(), 570u);
    EXPECT_EQ(util->getKeys(), expectedKeys);
    ASSERT_EQ(util->getDirtyWords().size(), 570u);
    for (const auto& entry : util->getDirtyWords()) {
        // A key unknown to the expected lists is compared with a new empty list and fails; a
        // missing key would already have failed the size check above.
        EXPECT_EQ(entry.second.m_vecWords, expectedLists[entry.first]) << entry.first;
    }
}

TEST(DirtyWordTable, EveryEntryIsFoundAloneAndBetweenOtherText) {
    const QorWordFilterUtil* util = QorWordFilterUtil::getInstance();
    for (const std::string& word : builtInWords()) {
        EXPECT_TRUE(util->checkDirtyWord(word)) << word;
        // Text on both sides makes the search try later start positions and find a word that does
        // not end the text.
        EXPECT_TRUE(util->checkDirtyWord("ab1" + word + "9")) << word;
    }
}

TEST(DirtyWordTable, AsciiTextIsNeverFound) {
    const QorWordFilterUtil* util = QorWordFilterUtil::getInstance();
    std::string everyPrintable;
    // Covers 0x20 to 0x7E. The space is among them: it occurs inside two entries but begins none,
    // so it must not match on its own.
    for (char c = 0x20; c < 0x7F; ++c) {
        everyPrintable += c;
    }
    EXPECT_FALSE(util->checkDirtyWord(everyPrintable));
    EXPECT_EQ(util->wordFilter(everyPrintable), everyPrintable);
}

}  // namespace
