#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Classes/Filter/DirtyWord.h"

// Checks the texts that players type into the account forms: display width, character
// classes, the e-mail form and the built-in banned words. Every check is a pure function of its
// arguments; the banned-word index is built once and only read afterwards. Main thread only.
class QorWordFilterUtil {
public:
    // The one instance, built from the built-in table on the first call and never destroyed.
    static QorWordFilterUtil* getInstance();

    // An instance whose index holds `words` (in this order) instead of the built-in table.
    explicit QorWordFilterUtil(const std::vector<std::string>& words);

    // Whether a banned word begins at one of the character starts of `text`.
    bool checkDirtyWord(const std::string& text) const;
    // `text` with each banned word found at a character start replaced by "**".
    std::string wordFilter(const std::string& text) const;
    // The character at byte `pos`: three bytes when its first byte is not ASCII, else one, cut
    // at the end of the text; empty at the end (and for a position outside the text).
    std::string getNextWordInString(const std::string& text, int pos) const;
    // Whether a byte of `text` is 0x80 or above.
    bool checkIsChinese(const std::string& text) const;

    // Whether min <= display width <= max. Up to the first NUL, bytes 0x20..0x7F count 1 each;
    // all other bytes are pooled and every three of them count 2.
    bool checkWordLength(const std::string& text, int min, int max) const;
    // Decodes one-, two- and three-byte UTF-8 sequences of `bytes` into `out` (room for `len`
    // code points); false at the first byte that starts no complete sequence, with `count`
    // holding the code points decoded before it.
    bool utf2unicode(const unsigned char* bytes, int len, uint32_t* out, int& count) const;
    // Whether `text` is not empty and holds only ASCII letters and digits.
    bool checkTextNumberOrLetter(const std::string& text) const;
    // Whether `text` is not empty and every character is an ASCII letter or digit, a control
    // character U+0001..U+001F, or a character of U+4E01..U+9FBE.
    bool checkTextChineseOrNumberOrLetter(const std::string& text) const;
    // Whether `text` (up to its first NUL, under 100 bytes) has the accepted e-mail form.
    bool checkEmailLegal(const std::string& text) const;

    // The index: the words under each first character.
    const std::map<std::string, DirtyWord>& getDirtyWords() const { return m_mapDirtyWords; }
    // The first characters of the words, each once, in order of first appearance.
    const std::vector<std::string>& getKeys() const { return m_vecKeys; }

private:
    QorWordFilterUtil();

    // The byte position of the character after the one at `pos`.
    std::size_t nextCharStart(const std::string& text, std::size_t pos) const;
    // The first word (in table order) that starts at `pos` of `text`, or null.
    const std::string* findWordAt(const std::string& text, std::size_t pos) const;
    // Whether `text` is not empty, decodes in full and every code point passes `accept`.
    bool checkEveryCodePoint(const std::string& text, bool (*accept)(uint32_t)) const;

    std::map<std::string, DirtyWord> m_mapDirtyWords;
    std::vector<std::string> m_vecKeys;
};
