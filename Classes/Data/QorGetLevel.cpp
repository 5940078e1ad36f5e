#include "Classes/Data/QorGetLevel.h"

#include <limits>

namespace {

// A band of scores from `low` (inclusive) to `high` (exclusive).
struct LevelBand {
    int low;
    int high;
    const char* title;
};

const int kNoLowerBound = std::numeric_limits<int>::min();

// Tested in this order; the first band that holds the score wins.
const LevelBand kBands[] = {
    {kNoLowerBound, 1050, "九级棋手"}, {1050, 1150, "八级棋手"}, {1150, 1250, "七级棋手"},
    {1250, 1350, "六级棋手"},          {1350, 1550, "五级棋手"}, {1550, 1650, "四级棋手"},
    {1650, 1750, "三级棋手"},          {1750, 1850, "二级棋手"}, {1850, 1900, "一级棋手"},
    {2000, 2100, "初级大师"},          {2100, 2200, "中级大师"},
};

// Every score that no band holds.
const char* const kTopTitle = "特级大师";

}  // namespace

QorGetLevel* QorGetLevel::getInstance() {
    static QorGetLevel* sm_pInstance = new QorGetLevel();
    return sm_pInstance;
}

std::string QorGetLevel::getLevel(int score) {
    for (const LevelBand& band : kBands) {
        if (score >= band.low && score < band.high) {
            return band.title;
        }
    }
    return kTopTitle;
}
