/*
 * Checks the values the shared data store starts with, how it resets and caches player records,
 * and how it labels the configured server and analytics key. Settings come from environment
 * variables, from a file in the app's writable folder or from built-in values, so tests put these
 * in place before asking the store. For the account address the environment wins over the file.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string>

#include "Classes/Component/Http/QorNetDataManager.h"
#include "Classes/Component/Http/QorNetSettings.h"
#include "engine/testing/HeadlessApp.h"

namespace {

class QorNetDataManagerTest : public ::testing::Test {
protected:
    // Clears values inherited from the shell or set by an earlier test in the same process, which
    // would otherwise override the settings file or the defaults.
    void SetUp() override {
        unsetenv("QOR_ACCOUNT_URL");
        unsetenv("QOR_UMENG_KEY");
    }

    void writeSettingsFile(const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the store reads it. Opening it this way replaces earlier contents.
        std::ofstream(m_app.writablePath() + "qor-online.conf") << text;
    }

    engine::testing::HeadlessApp m_app;
};

// Most fields start at zero or empty, but colour 2 and table status 1 are the starting values too,
// so a plain zero fill would not do. The room, table and opponent records must already exist, as
// they are read here without a null check.
TEST_F(QorNetDataManagerTest, StartsFromTheValuesBeforeAnyLogin) {
    QorNetDataManager* store = QorNetDataManager::getInstance();
    const QorUserInfo* me = store->getMyUserInfo();
    EXPECT_EQ(me->nUserId, 0);
    EXPECT_EQ(me->strAccountName, "");
    EXPECT_EQ(me->strSessionKey, "");
    EXPECT_EQ(me->nColor, 2);
    EXPECT_EQ(me->nTableStatus, 1);
    EXPECT_FALSE(me->bIsTourist);
    EXPECT_EQ(store->getNetGameState(), NET_GAME_STATE_IDLE);
    EXPECT_EQ(store->getNetGameTurn(), NET_GAME_TURN_ME);
    EXPECT_EQ(store->getReadyTimeOut(), 0);
    EXPECT_EQ(store->getSeverInfo()->pOrdinaryRoom->strRoomId, "");
    EXPECT_EQ(store->getSeverInfo()->pMasterRoom->strRoomId, "");
    EXPECT_EQ(store->getSeverInfo()->nPort, 0);
    EXPECT_EQ(store->getSeverInfo()->strHost, "");
    EXPECT_EQ(store->getMyTableInfo()->pOppoInfo->nColor, 2);
    EXPECT_EQ(store->getWebUrl(), QorNetSettings::kPublicServerUrl);
    EXPECT_EQ(store->getUMKey(), QorNetSettings::kAnalyticsKey1);
    EXPECT_EQ(store->checkSeverUrl(), "外");
    EXPECT_EQ(store->checkUmengKey(), "u");
}

// Every field checked is first given a value different from its reset value, so a field that
// reset() skipped would fail.
TEST_F(QorNetDataManagerTest, ResetPutsSeatStatusOneAndColourTwo) {
    QorUserInfo info;
    info.nUserId = 5;
    info.strNick = "n";
    info.nTableStatus = 3;
    info.nColor = 0;
    info.nWin = 4;
    info.bIsTourist = true;
    info.reset();
    EXPECT_EQ(info.nUserId, 0);
    EXPECT_EQ(info.strNick, "");
    EXPECT_EQ(info.nTableStatus, 1);
    EXPECT_EQ(info.nColor, 2);
    EXPECT_EQ(info.nWin, 0);
    EXPECT_FALSE(info.bIsTourist);
}

TEST_F(QorNetDataManagerTest, CacheOppoInfoCopiesOnlyNickAndScore) {
    QorNetDataManager* store = QorNetDataManager::getInstance();
    // Caching before an opponent has been filled in must work and give an empty nickname and score
    // 0.
    store->cacheOppoInfo();
    EXPECT_EQ(store->getOppoInfo()->strNick, "");
    EXPECT_EQ(store->getOppoInfo()->nScore, 0);

    QorUserInfo* oppo = store->getMyTableInfo()->pOppoInfo;
    oppo->nUserId = 25;
    oppo->strNick = "Oppo";
    oppo->nScore = 1200;
    oppo->nWin = 7;
    store->cacheOppoInfo();
    // Clearing the source after caching shows that the cached nickname and score are copies, not
    // views of the table's record.
    oppo->reset();
    EXPECT_EQ(store->getOppoInfo()->strNick, "Oppo");
    EXPECT_EQ(store->getOppoInfo()->nScore, 1200);
    // The source had id 25 and 7 wins, so zeros here show that those fields were not carried over.
    EXPECT_EQ(store->getOppoInfo()->nUserId, 0);
    EXPECT_EQ(store->getOppoInfo()->nWin, 0);
}

// A configured value and the tag it reads as.
struct TagCase {
    // Holds an analytics key instead of an address when KeyTagTest uses this struct.
    std::string url;
    std::string tag;
};

void PrintTo(const TagCase& tagCase, std::ostream* out) {
    *out << '"' << tagCase.url << '"';
}

class ServerTagTest : public QorNetDataManagerTest,
                      public ::testing::WithParamInterface<TagCase> {};

// An address without a known tag is still returned unchanged by getWebUrl(); just its tag is
// empty.
TEST_P(ServerTagTest, TagsTheConfiguredAccountServerByExactComparison) {
    setenv("QOR_ACCOUNT_URL", GetParam().url.c_str(), 1);
    EXPECT_EQ(QorNetDataManager::getInstance()->getWebUrl(), GetParam().url);
    EXPECT_EQ(QorNetDataManager::getInstance()->checkSeverUrl(), GetParam().tag);
}

// The public address with a slash added gets no tag, nor does one with its scheme in capitals:
// nothing is trimmed or folded to lower case before comparing.
INSTANTIATE_TEST_SUITE_P(
    Urls, ServerTagTest,
    ::testing::Values(TagCase{QorNetSettings::kPublicServerUrl, "外"},
                      TagCase{QorNetSettings::kDevelopmentServerUrl, "内"},
                      TagCase{QorNetSettings::kTestServerUrl, "测"},
                      TagCase{std::string(QorNetSettings::kPublicServerUrl) + "/", ""},
                      TagCase{"HTTP://account.qor-gomoku.invalid:3000", ""},
                      TagCase{"https://127.0.0.1:3000", ""}));

class KeyTagTest : public QorNetDataManagerTest, public ::testing::WithParamInterface<TagCase> {};

TEST_P(KeyTagTest, TagsTheConfiguredAnalyticsKey) {
    // The key is passed through the settings file, with the environment variable cleared by
    // SetUp(), so the file's value is the one that counts.
    writeSettingsFile("analytics_key=" + GetParam().url + "\n");
    EXPECT_EQ(QorNetDataManager::getInstance()->checkUmengKey(), GetParam().tag);
}

// An empty value in the file counts as no setting, so the built-in key stands.
INSTANTIATE_TEST_SUITE_P(Keys, KeyTagTest,
                         ::testing::Values(TagCase{"*", "x"},
                                           TagCase{QorNetSettings::kAnalyticsKey1, "u"},
                                           TagCase{QorNetSettings::kAnalyticsKey2, "i"},
                                           TagCase{"0123456789abcdef01234567", ""},
                                           TagCase{"", "u"}));

// The file has a comment line and Windows line endings, so the parser must skip the first and keep
// the carriage return out of the address.
TEST_F(QorNetDataManagerTest, AccountAddressComesFromTheSettingsFileUnlessTheEnvironmentSetsIt) {
    writeSettingsFile("# installation\r\naccount_url=https://127.0.0.1:4443\r\n");
    EXPECT_EQ(QorNetSettings::accountServerUrl(), "https://127.0.0.1:4443");
    // The file is still in place, so the new result shows both that the variable takes priority
    // and that it is looked up again on a later call.
    setenv("QOR_ACCOUNT_URL", "http://127.0.0.1:3000", 1);
    EXPECT_EQ(QorNetSettings::accountServerUrl(), "http://127.0.0.1:3000");
}

}  // namespace
