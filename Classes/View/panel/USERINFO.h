#pragma once

#include <string>

// The seven prepared lines of a player card, in the order the card shows them.
struct USERINFO {
    std::string strUserId;
    std::string strNick;
    std::string strScore;
    std::string strRecord;
    std::string strWinning;
    std::string strBreaking;
    std::string strLevel;
};
