#pragma once

#include <string>
#include <vector>

// The banned words that begin with one character, in table order; a word that the table
// repeats is listed twice.
class DirtyWord {
public:
    DirtyWord();
    ~DirtyWord();

    std::vector<std::string> m_vecWords;
};
