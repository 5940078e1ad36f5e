/*
 * Exercises the key-value store against real files, in a temporary writable folder that the
 * fixture makes for each test, so a test starts without a stored file. Destroying the instance and
 * asking for it again stands in for a restart: the new instance can know a value only from the
 * file. Bool and integer reads of a stored value pass a default unlike it, so a fallback can't
 * pass for a hit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempWritableFolder.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"

namespace {

using engine::UserDefault;
using UserDefaultTest = TempWritableFolder;

TEST_F(UserDefaultTest, KeepsItsValuesAcrossARestart) {
    const std::string awkward = "<\"&'> 五子棋\nline";
    UserDefault& store = UserDefault::instance();
    store.setBoolForKey("IsFromMainMenuLayer", true);
    store.setIntegerForKey("level", -42);
    store.setStringForKey("name", awkward);
    store.setStringForKey("key with spaces & <marks>", "x");
    EXPECT_EQ(UserDefault::getFilePath(), folder() + "UserDefault.xml");
    EXPECT_TRUE(std::filesystem::exists(UserDefault::getFilePath()));
    EXPECT_FALSE(std::filesystem::exists(UserDefault::getFilePath() + ".tmp"));

    UserDefault::destroyInstance();
    // `store` dangles once the instance is destroyed, so a new reference is taken.
    UserDefault& again = UserDefault::instance();
    EXPECT_TRUE(again.getBoolForKey("IsFromMainMenuLayer", false));
    EXPECT_EQ(again.getIntegerForKey("level", 0), -42);
    EXPECT_EQ(again.getStringForKey("name"), awkward);
    EXPECT_EQ(again.getStringForKey("key with spaces & <marks>"), "x");

    again.setBoolForKey("IsFromMainMenuLayer", false);
    UserDefault::destroyInstance();
    EXPECT_FALSE(UserDefault::instance().getBoolForKey("IsFromMainMenuLayer", true));
}

TEST_F(UserDefaultTest, GivesTheDefaultForAMissingKeyOrAValueOfAnotherKind) {
    UserDefault& store = UserDefault::instance();
    EXPECT_TRUE(store.getBoolForKey("missing", true));
    EXPECT_EQ(store.getIntegerForKey("missing", 7), 7);
    EXPECT_EQ(store.getStringForKey("missing", "d"), "d");

    store.setStringForKey("text", "abc");
    // Beyond the largest 32-bit int, 2147483647, so the default 5 comes back rather than a cut-off
    // number.
    store.setStringForKey("huge", "99999999999");
    EXPECT_EQ(store.getIntegerForKey("text", 5), 5);
    EXPECT_EQ(store.getIntegerForKey("huge", 5), 5);
    EXPECT_FALSE(store.getBoolForKey("text", false));
}

TEST_F(UserDefaultTest, FollowsTheWritableFolder) {
    UserDefault::instance().setBoolForKey("flag", true);
    std::string first = folder();
    // The new folder has no stored file, so the flag falls back to the default until the first
    // folder is set again.
    makeFolder();
    EXPECT_FALSE(UserDefault::instance().getBoolForKey("flag", false));
    engine::FileUtils::instance().setWritablePath(first);
    EXPECT_TRUE(UserDefault::instance().getBoolForKey("flag", false));
}

TEST_F(UserDefaultTest, ADamagedFileStartsEmptyAndIsReplacedAtTheNextWrite) {
    // The unnamed stream closes at the end of this statement, so the broken text is on disk before
    // the store reads it.
    std::ofstream(UserDefault::getFilePath()) << "<UserDefault><entry key=";
    engine::Log::startCapture();
    EXPECT_FALSE(UserDefault::instance().getBoolForKey("flag", false));
    EXPECT_TRUE(engine::Log::capturedContains("UserDefault.xml is unreadable"));

    UserDefault::instance().setBoolForKey("flag", true);
    UserDefault::destroyInstance();
    EXPECT_TRUE(UserDefault::instance().getBoolForKey("flag", false));
}

}  // namespace
