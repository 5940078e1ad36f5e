/*
 * Checks small helpers with tables of input and expected text: durations and dates, decimal
 * numbers, player titles, built-in texts and the handset's id and model. Some results depend on
 * state outside the helper, namely the TZ variable, the engine clock and the methods registered
 * with HostBridge, so those tests set that state before they call.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "Classes/Data/QorGetLevel.h"
#include "Classes/Data/QorPreLoadingWord.h"
#include "Classes/Data/QorSysUtil.h"
#include "Classes/Data/QorTimeUtil.h"
#include "Classes/Data/Tool.h"
#include "engine/platform/HostBridge.h"
#include "engine/testing/ManualClock.h"

namespace {

// The number of UTF-8 characters of a text.
size_t characterCount(const std::string& text) {
    size_t count = 0;
    for (unsigned char byte : text) {
        // In UTF-8 the second and later bytes of a character have 10 as their top two bits. Only
        // the other bytes are counted: E6 A3 8B, one Chinese character, adds 1 for E6 and nothing
        // for the two after it.
        count += (byte & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

TEST(TimeUtilTest, DurationsShowWholeMinutesAndSeconds) {
    // Minutes are not carried into hours: 3725 is 62 * 60 + 5 and gives "62:05". Both parts have
    // at least two digits, and minutes may take more.
    const std::vector<std::pair<int, std::string>> cases = {
        {3725, "62:05"}, {0, "00:00"}, {59, "00:59"}, {60, "01:00"}, {7200, "120:00"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(QorTimeUtil::getTimeBySec(seconds), text) << seconds;
    }
}

TEST(TimeUtilTest, DatesAreLocalCalendarDays) {
    setenv("TZ", "UTC", 1);
    // tzset makes the C library take up the changed TZ; it is repeated after each change.
    tzset();
    EXPECT_EQ(QorTimeUtil::getDateByNum(0), "1970-01-01");
    EXPECT_EQ(QorTimeUtil::getDateByNum(951782400), "2000-02-29");
    EXPECT_EQ(QorTimeUtil::getDateByNum(951868799), "2000-02-29");
    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    // The same moment as two checks above, 23:59:59 UTC on 29 February. Shanghai is eight hours
    // ahead, so the local day is already 1 March.
    EXPECT_EQ(QorTimeUtil::getDateByNum(951868799), "2000-03-01");
}

TEST(TimeUtilTest, NowComesFromTheEngineClock) {
    // The clock is set in microseconds, here 1,700,000,000.9 seconds. The part below a second is
    // dropped, not rounded; 2.5 seconds later it stands at .4 past ...003.
    engine::testing::ManualClock clock(1'700'000'000'900'000);
    EXPECT_EQ(QorTimeUtil::getNowSc(), 1'700'000'000L);
    clock.advanceSeconds(2.5);
    EXPECT_EQ(QorTimeUtil::getNowSc(), 1'700'000'003L);
}

TEST(ToolTest, IntegersAsDecimalText) {
    EXPECT_EQ(Tool::int2str(0), "0");
    EXPECT_EQ(Tool::int2str(-5), "-5");
    EXPECT_EQ(Tool::int2str(1000), "1000");
    EXPECT_EQ(Tool::int2str(INT_MAX), "2147483647");
    // The smallest int has no positive counterpart in int, so a conversion that simply negated it
    // would overflow.
    EXPECT_EQ(Tool::int2str(INT_MIN), "-2147483648");
}

TEST(GetLevelTest, BandEdges) {
    // The rows stand on both sides of each edge, and an edge belongs to the higher band: 1049
    // still has the lowest title, 1050 the next. The lowest and highest bands are open, down to
    // INT_MIN and up to INT_MAX.
    const std::vector<std::pair<int, std::string>> cases = {
        {INT_MIN, "九级棋手"}, {0, "九级棋手"},    {1049, "九级棋手"},    {1050, "八级棋手"},
        {1149, "八级棋手"},    {1150, "七级棋手"}, {1249, "七级棋手"},    {1250, "六级棋手"},
        {1349, "六级棋手"},    {1350, "五级棋手"}, {1549, "五级棋手"},    {1550, "四级棋手"},
        {1649, "四级棋手"},    {1650, "三级棋手"}, {1749, "三级棋手"},    {1750, "二级棋手"},
        {1849, "二级棋手"},    {1850, "一级棋手"}, {1899, "一级棋手"},    {1900, "特级大师"},
        {1999, "特级大师"},    {2000, "初级大师"}, {2099, "初级大师"},    {2100, "中级大师"},
        {2199, "中级大师"},    {2200, "特级大师"}, {INT_MAX, "特级大师"},
    };
    for (const auto& [score, title] : cases) {
        EXPECT_EQ(QorGetLevel::getInstance()->getLevel(score), title) << score;
    }
}

TEST(PreLoadingWordTest, TheBuiltInTexts) {
    QorPreLoadingWord* words = QorPreLoadingWord::getInstance();
    // Before PreLoadingWord has run, a lookup gives an empty text. This check must therefore come
    // before the first load on the shared instance.
    EXPECT_EQ(words->getWord(1), "");
    words->PreLoadingWord();
    EXPECT_EQ(words->getWord(1), "胜负规则:");
    EXPECT_EQ(words->getWord(3), "积分计算规则:");
    EXPECT_EQ(words->getWord(5), "渠道号:");
    // The long texts are pinned by their bytes, their characters and one end, instead of being
    // repeated here. An edit to such a text has to update these numbers.
    EXPECT_EQ(words->getWord(2).size(), 556u);
    EXPECT_EQ(characterCount(words->getWord(2)), 228u);
    // The last occurrence must start exactly its own length before the end, which means the text
    // ends with it.
    EXPECT_EQ(words->getWord(2).rfind("　括两步),双方积分、战绩不变。\n"),
              words->getWord(2).size() - std::string("　括两步),双方积分、战绩不变。\n").size());
    EXPECT_EQ(words->getWord(4).size(), 230u);
    EXPECT_EQ(characterCount(words->getWord(4)), 90u);
    EXPECT_EQ(words->getWord(4).substr(0, 8), "        ");
    EXPECT_EQ(words->getWord(11), "快点吧，我等的花儿都谢了啊啊啊啊啊！");
    EXPECT_EQ(words->getWord(12), "不要走，决战到天亮！");
    EXPECT_EQ(words->getWord(13), "真是一步好棋啊！");
    EXPECT_EQ(words->getWord(14), "我嘞个擦，我发现你简直是大师啊！");
    EXPECT_EQ(words->getWord(15), "不要着急，我正在思考怎么灭你！");
    // Keys without a text, whether outside the range or in its gaps, give an empty string.
    for (int key : {0, 6, 10, 16}) {
        EXPECT_EQ(words->getWord(key), "") << key;
    }
}

TEST(SysUtilTest, HandsetIdAndModelComeFromTheHost) {
    engine::HostBridge& bridge = engine::HostBridge::instance();
    // One method is registered with dots in the class name and the other with slashes; both must
    // be found, so either spelling names the same class.
    bridge.registerStaticStringMethod("com.vemo.tarnel.TarnelActivity", "getMobileID",
                                      "()Ljava/lang/String;", [] { return std::string("id-42"); });
    bridge.registerStaticStringMethod("com/vemo/tarnel/TarnelActivity", "getModel",
                                      "()Ljava/lang/String;",
                                      [] { return std::string("Model X"); });
    EXPECT_EQ(QorSysUtil::GetMobileID(), "id-42");
    EXPECT_EQ(QorSysUtil::GetMobileModel(), "Model X");
    // Each getter asks the host exactly once, and the calls are recorded in order.
    ASSERT_EQ(bridge.getCalls().size(), 2u);
    EXPECT_EQ(bridge.getCalls()[0].className, "com/vemo/tarnel/TarnelActivity");
    EXPECT_EQ(bridge.getCalls()[0].method, "getMobileID");
    EXPECT_EQ(bridge.getCalls()[1].method, "getModel");
    EXPECT_EQ(bridge.getCalls()[1].signature, "()Ljava/lang/String;");
}

TEST(SysUtilTest, AHostWithoutTheMethodsOrWithNoTextGivesTheFallbacks) {
    // Expects a bridge with no methods registered, so registrations from another test must not
    // remain when this one starts.
    EXPECT_EQ(QorSysUtil::GetMobileID(), "mobile_id");
    EXPECT_EQ(QorSysUtil::GetMobileModel(), "mobile_model");
    // Here the method exists but returns no text, which must lead to the same fallback as a
    // missing method.
    engine::HostBridge::instance().registerStaticStringMethod(
        "com/vemo/tarnel/TarnelActivity", "getMobileID", "()Ljava/lang/String;",
        [] { return std::optional<std::string>(); });
    EXPECT_EQ(QorSysUtil::GetMobileID(), "mobile_id");
}

}  // namespace
