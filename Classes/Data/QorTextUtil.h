#pragma once

#include <string>

// Wraps and cuts texts by their width: an ASCII character is 1 unit wide and any other
// character 3 units, the width of the Chinese texts' 3-byte characters. Cuts always fall between
// whole UTF-8 characters.
class QorTextUtil {
public:
    static QorTextUtil* getInstance();

    // The text with a line break after each line once its width reaches `width` units; a text
    // no wider than `width` comes back unchanged.
    std::string getWarpString(std::string text, int width);
    // The shortest beginning of the text whose width reaches `width` units, or the whole text
    // when it is narrower; empty for a width of 0 or less.
    std::string getUsefulString(std::string text, int width);

private:
    QorTextUtil() = default;
};
