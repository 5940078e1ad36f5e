/*
 * Fills one shared map with fixed Chinese texts under integer keys and hands out copies of them.
 * The map stays empty until PreLoadingWord has run, so every lookup before that gives an empty
 * string.
 */
#include "Classes/Data/QorPreLoadingWord.h"

namespace {

// The rules of winning and losing, shown by the online help.
const char* const kWinLoseRules =
    "　对局中出现下列情况之一,判负:\n"
    "　1.己方形成五子连珠局面。\n"
    "　2.己方发出认输请求。\n"
    "　3.己方走棋超出步时限制(2步內和、 \n"
    "    2步外败)。\n"
    "　4.己方走棋超出局时限制。\n"
    "　5.己方断线(2步內和、2步外败)。 \n"
    "\n"
    "　对局中出现下列情况之一,判和:\n"
    "　1.一方提议和棋,另一方表示同意。\n"
    "　2.步时用尽,步数小于2该棋为和棋。\n"
    "　3.棋盘下满,未分出胜负和棋。\n"
    "\n"
    "        如果对局在两步之内结束(不包\n"
    "　括两步),双方积分、战绩不变。\n";

// The scoring rules, shown by the online help.
const char* const kScoreRules =
    "        以等级分的方式计算积分,初始积\n"
    "　分为1000分。战胜高分玩家可以获\n"
    "　得较多分数,败给低分玩家损失的分\n"
    "　数也较多。如果双方分数相近,和棋\n"
    "　时先手方会被扣分。\n";

}  // namespace

QorPreLoadingWord* QorPreLoadingWord::getInstance() {
    static QorPreLoadingWord* sm_pInstance = new QorPreLoadingWord();
    return sm_pInstance;
}

// Keys 6 to 10 are left unassigned, so getWord(7) gives an empty string. A repeated call just
// assigns the same texts again.
void QorPreLoadingWord::PreLoadingWord() {
    m_mapWord[1] = "胜负规则:";
    m_mapWord[2] = kWinLoseRules;
    m_mapWord[3] = "积分计算规则:";
    m_mapWord[4] = kScoreRules;
    m_mapWord[5] = "渠道号:";
    m_mapWord[11] = "快点吧，我等的花儿都谢了啊啊啊啊啊！";
    m_mapWord[12] = "不要走，决战到天亮！";
    m_mapWord[13] = "真是一步好棋啊！";
    m_mapWord[14] = "我嘞个擦，我发现你简直是大师啊！";
    m_mapWord[15] = "不要着急，我正在思考怎么灭你！";
}

// find is used because operator[] would insert an empty entry for an unknown key and cannot run in
// a const method.
std::string QorPreLoadingWord::getWord(int key) const {
    const auto found = m_mapWord.find(key);
    return found != m_mapWord.end() ? found->second : std::string();
}
