/*
 * Finds and replaces banned words in UTF-8 text and checks a text's length, kinds of characters or
 * e-mail form. The constructor files each word under its first character; a search then walks the
 * text and compares only the words filed under the character it stands on. Filing and searching
 * both cut characters with getNextWordInString, and must keep doing so or the keys would no longer
 * match. The form checks do not use the word map, and the two on kinds of characters decode the
 * text to code points first.
 */
#include "Classes/Filter/QorWordFilterUtil.h"

#include <regex.h>

#include <algorithm>
#include <cstring>
#include <locale>

#include "Classes/Filter/QorDirtyWordTable.h"

namespace {

// Read as a POSIX extended expression: inside a bracket a backslash is an ordinary character,
// so the local part takes letters, digits, '_', '\' and '.', and a domain label letters,
// digits, '\' and '-'.
const char kEmailPattern[] =
    R"re(^([a-zA-Z0-9_\-\.]+)@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.)|(([a-zA-Z0-9\-]+\.)+))(info|biz|com|edu|gov|net|am|bz|cn|cx|hk|jp|tw|vc|vn)$)re";

const std::size_t kMaxEmailBytes = 99;

bool isContinuationByte(unsigned char byte) {
    return byte >= 0x80 && byte <= 0xBF;
}

bool isAsciiLetterOrDigit(uint32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Lets control characters through as well as letters and digits: only the space and the
// punctuation of the C locale are refused below 0x7F.
bool isChineseOrLetterOrDigit(uint32_t c) {
    // The value fits in 7 bits here, so the cast to char loses nothing.
    if (c >= 0x01 && c <= 0x7E) {
        return c != ' ' && !std::ispunct(static_cast<char>(c), std::locale::classic());
    }
    // 0 and 0x7F also arrive here and are refused.
    return c > 0x4E00 && c < 0x9FBF;
}

}  // namespace

QorWordFilterUtil* QorWordFilterUtil::getInstance() {
    static QorWordFilterUtil* const instance = new QorWordFilterUtil();
    return instance;
}

QorWordFilterUtil::QorWordFilterUtil()
    : QorWordFilterUtil(
          std::vector<std::string>(kQorDirtyWords, kQorDirtyWords + kQorDirtyWordCount)) {}

// Words keep their given order under a key, and findWordAt relies on it. "abc" and "axe" both go
// under "a", which enters the key list once.
QorWordFilterUtil::QorWordFilterUtil(const std::vector<std::string>& words) {
    for (const std::string& word : words) {
        const std::string key = getNextWordInString(word, 0);
        std::vector<std::string>& filed = m_mapDirtyWords[key].m_vecWords;
        // A key is new exactly when nothing is filed under it yet.
        if (filed.empty()) {
            m_vecKeys.push_back(key);
        }
        filed.push_back(word);
    }
}

bool QorWordFilterUtil::checkDirtyWord(const std::string& text) const {
    for (std::size_t pos = 0; pos < text.size(); pos = nextCharStart(text, pos)) {
        if (findWordAt(text, pos) != nullptr) {
            return true;
        }
    }
    return false;
}

// Each word becomes two asterisks whatever its length, and the walk goes on behind it, so matches
// never overlap. With the words "ab" and "bc", "xabc" becomes "x**c".
std::string QorWordFilterUtil::wordFilter(const std::string& text) const {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::string* word = findWordAt(text, pos);
        if (word != nullptr) {
            out += "**";
            // This always advances: an empty word is filed under the empty key, which no position
            // inside a text produces.
            pos += word->size();
        } else {
            out += getNextWordInString(text, static_cast<int>(pos));
            pos = nextCharStart(text, pos);
        }
    }
    return out;
}

// substr stops at the end of the text, so a character cut short there comes back with the bytes it
// has.
std::string QorWordFilterUtil::getNextWordInString(const std::string& text, int pos) const {
    if (pos < 0 || static_cast<std::size_t>(pos) >= text.size()) {
        return std::string();
    }
    const std::size_t start = static_cast<std::size_t>(pos);
    return text.substr(start, nextCharStart(text, start) - start);
}

// One byte of 0x80 or above is enough, so any non-ASCII character counts, not just a Chinese one.
bool QorWordFilterUtil::checkIsChinese(const std::string& text) const {
    return std::any_of(text.begin(), text.end(),
                       [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
}

// A printable ASCII byte is 1 wide and three other bytes together are 2 wide. One letter and two
// Chinese characters make 7 bytes: 1 + 6 / 3 * 2 = 5. Both limits are inclusive, and counting
// stops at the first zero byte.
bool QorWordFilterUtil::checkWordLength(const std::string& text, int min, int max) const {
    const char* bytes = text.c_str();
    const std::size_t n = std::strlen(bytes);
    const std::size_t ascii = static_cast<std::size_t>(std::count_if(bytes, bytes + n, [](char b) {
        const unsigned char byte = static_cast<unsigned char>(b);
        return byte >= 0x20 && byte <= 0x7F;
    }));
    const long long width = static_cast<long long>(ascii + (n - ascii) / 3 * 2);
    return min <= width && width <= max;
}

// `out` needs room for `len` entries, since each code point takes at least one byte. After a
// failure `count` holds the number decoded up to the bad byte.
bool QorWordFilterUtil::utf2unicode(const unsigned char* bytes, int len, uint32_t* out,
                                    int& count) const {
    count = 0;
    int i = 0;
    while (i < len) {
        const unsigned char b = bytes[i];
        if (b < 0x80) {
            out[count++] = b;
            i += 1;
        } else if (b >= 0xC0 && b <= 0xDF) {
            // The length test comes first so that no byte beyond `len` is read.
            if (i + 1 >= len || !isContinuationByte(bytes[i + 1])) {
                return false;
            }
            out[count++] = (static_cast<uint32_t>(b & 0x1F) << 6) | (bytes[i + 1] & 0x3F);
            i += 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            if (i + 2 >= len || !isContinuationByte(bytes[i + 1]) ||
                !isContinuationByte(bytes[i + 2])) {
                return false;
            }
            // The bytes E4 B8 AD give 0x4000 | 0xE00 | 0x2D = 0x4E2D.
            out[count++] = (static_cast<uint32_t>(b & 0x0F) << 12) |
                           (static_cast<uint32_t>(bytes[i + 1] & 0x3F) << 6) |
                           (bytes[i + 2] & 0x3F);
            i += 3;
        } else {
            // A stray continuation byte, or the lead of a four-byte or invalid sequence.
            return false;
        }
    }
    return true;
}

bool QorWordFilterUtil::checkTextNumberOrLetter(const std::string& text) const {
    return checkEveryCodePoint(text, isAsciiLetterOrDigit);
}

// A character of four UTF-8 bytes, such as an emoji, fails already in utf2unicode.
bool QorWordFilterUtil::checkTextChineseOrNumberOrLetter(const std::string& text) const {
    return checkEveryCodePoint(text, isChineseOrLetterOrDigit);
}

bool QorWordFilterUtil::checkEmailLegal(const std::string& text) const {
    const char* bytes = text.c_str();
    if (std::strlen(bytes) > kMaxEmailBytes) {
        return false;
    }
    regex_t expression;
    if (regcomp(&expression, kEmailPattern, REG_EXTENDED) != 0) {
        return false;
    }
    // No match positions are requested: the pattern is anchored at both ends, so a match covers
    // the whole text.
    const bool legal = regexec(&expression, bytes, 0, nullptr, 0) == 0;
    regfree(&expression);
    return legal;
}

// The result can lie past the end when fewer than three bytes remain, so callers compare it with
// the size before using it.
std::size_t QorWordFilterUtil::nextCharStart(const std::string& text, std::size_t pos) const {
    // Every non-ASCII character is stepped over as three bytes, the length of a Chinese one.
    return pos + (checkIsChinese(text.substr(pos, 1)) ? 3 : 1);
}

// The first filed match wins, not the longest: with "ab" filed before "abc", the text "abc"
// matches "ab". The returned pointer leads into the map.
const std::string* QorWordFilterUtil::findWordAt(const std::string& text, std::size_t pos) const {
    // The map holds exactly the keys of the key list.
    const auto entry = m_mapDirtyWords.find(getNextWordInString(text, static_cast<int>(pos)));
    if (entry == m_mapDirtyWords.end()) {
        return nullptr;
    }
    for (const std::string& word : entry->second.m_vecWords) {
        // Near the end compare sees only the bytes that are left, so a word longer than the rest
        // is unequal.
        if (text.compare(pos, word.size(), word) == 0) {
            return &word;
        }
    }
    return nullptr;
}

bool QorWordFilterUtil::checkEveryCodePoint(const std::string& text,
                                            bool (*accept)(uint32_t)) const {
    // all_of is true for an empty range, so an empty text has to be refused here.
    if (text.empty()) {
        return false;
    }
    std::vector<uint32_t> codePoints(text.size());
    int count = 0;
    if (!utf2unicode(reinterpret_cast<const unsigned char*>(text.data()),
                     static_cast<int>(text.size()), codePoints.data(), count)) {
        return false;
    }
    // Only the first `count` slots were filled; the rest are zeros, which would fail the test.
    return std::all_of(codePoints.begin(), codePoints.begin() + count, accept);
}
