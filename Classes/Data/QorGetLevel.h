#pragma once

#include <string>

// The rank title of a rating score.
class QorGetLevel {
public:
    static QorGetLevel* getInstance();

    std::string getLevel(int score);

private:
    QorGetLevel() = default;
};
