#pragma once

#include <map>
#include <string>

// The built-in texts of the online screens (help texts, chat phrases) by key.
class QorPreLoadingWord {
public:
    static QorPreLoadingWord* getInstance();

    // Fills the texts; called once at start-up.
    void PreLoadingWord();
    // The text under `key`; empty when there is none.
    std::string getWord(int key) const;

private:
    QorPreLoadingWord() = default;

    std::map<int, std::string> m_mapWord;
};
