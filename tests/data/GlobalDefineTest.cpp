/*
 * Checks how QorGlobalDefine keeps the game's settings and exchanges them with qor.xml through
 * QorXmlUtil. The current scene decides which group loadData and exportData use and which board
 * size and first player the getters answer for, so tests set the scene before those calls. The
 * common group has its own load and export and needs no scene. The mode groups and the account
 * load successfully only once, so the expected results need a store that has not loaded them yet.
 * The last tests follow the password, which must be protected in the file and still come back
 * readable.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <string>
#include <vector>

#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Data/QorXmlUtil.h"
#include "DataFixture.h"
#include "engine/base/Log.h"
#include "engine/platform/KeyStore.h"

namespace {

class GlobalDefineTest : public DataFixture {
protected:
    QorGlobalDefine* store() { return QorGlobalDefine::shared(); }
    QorXmlUtil* xml() { return QorXmlUtil::getInstance(); }

    // Opens a file whose settings part is `localData`.
    void openWith(const std::string& localData) {
        writeFile("qor.xml", "<LocalData>" + localData + "</LocalData><ChessManual/>");
        // The text has to be on disk before this call, because the store's later loads work on the
        // document opened here.
        ASSERT_TRUE(xml()->createXmlFile());
    }
};

// A load whose group is absent returns false and leaves the values alone, so everything compared
// below is what the store starts with, not something read from the file.
TEST_F(GlobalDefineTest, AFreshInstallationHasTheDefaults) {
    ASSERT_TRUE(xml()->createXmlFile());
    EXPECT_FALSE(store()->loadCommonData());
    store()->setGameSceneType(SCENE_HUMAN_COMPUTER);
    EXPECT_FALSE(store()->loadData());
    EXPECT_EQ(store()->getGridNumType(), GRID_NUM_13);
    EXPECT_EQ(store()->getFirstPlayer(), FIRST_PLAYER_HUMAN);
    EXPECT_EQ(store()->getComputerLevel(), 3);
    store()->setGameSceneType(SCENE_HUMAN_HUMAN);
    EXPECT_FALSE(store()->loadData());
    EXPECT_EQ(store()->getGridNumType(), GRID_NUM_13);
    store()->setGameSceneType(SCENE_MAIN_MENU);
    EXPECT_FALSE(store()->loadData());
    EXPECT_TRUE(store()->getAllowRunAction());
    EXPECT_FALSE(store()->getIsShowStepNumber());
    EXPECT_EQ(store()->getTipLevel(), 3);
    EXPECT_EQ(store()->getFlushRate(), 0);
    EXPECT_EQ(store()->getShowScale(), 0);
    EXPECT_EQ(store()->getBackground(), 0);
    EXPECT_EQ(store()->getUserName(), "");
    EXPECT_EQ(store()->getUserPwd(), "");
    EXPECT_FALSE(store()->getIsAutoLogin());
    EXPECT_EQ(store()->getMillSecondNow(), 0);
    EXPECT_EQ(store()->getDeviceInfo().strMobileID, "");
}

TEST_F(GlobalDefineTest, BoardSizeAndFirstPlayerAnswerForTheCurrentScene) {
    // The first two expectations are what the scene-dependent getters answer after the setters
    // ran; the last three are the stored values behind them, which show whether a setter wrote to
    // the right mode or to none.
    struct Case {
        emGameSceneType scene;
        emGridNumType gridAfterSet;
        emFirstPlayer firstAfterSet;
        emGridNumType hcGrid;
        emGridNumType hhGrid;
        emFirstPlayer hcFirst;
    };
    // Each scene starts from HC 13/human, HH 13, then sets 17 and the computer first.
    const std::vector<Case> cases = {
        {SCENE_MAIN_MENU, GRID_NUM_15, FIRST_PLAYER_HUMAN, GRID_NUM_13, GRID_NUM_13,
         FIRST_PLAYER_HUMAN},
        {SCENE_HUMAN_COMPUTER, GRID_NUM_17, FIRST_PLAYER_COMPUTER, GRID_NUM_17, GRID_NUM_13,
         FIRST_PLAYER_COMPUTER},
        {SCENE_HUMAN_HUMAN, GRID_NUM_17, FIRST_PLAYER_HUMAN, GRID_NUM_13, GRID_NUM_17,
         FIRST_PLAYER_HUMAN},
        {SCENE_EMPTY, GRID_NUM_15, FIRST_PLAYER_HUMAN, GRID_NUM_13, GRID_NUM_13,
         FIRST_PLAYER_HUMAN},
        {SCENE_LOGIN, GRID_NUM_15, FIRST_PLAYER_HUMAN, GRID_NUM_13, GRID_NUM_13,
         FIRST_PLAYER_HUMAN},
        {SCENE_ONLINE_HALL, GRID_NUM_15, FIRST_PLAYER_HUMAN, GRID_NUM_13, GRID_NUM_13,
         FIRST_PLAYER_HUMAN},
        {SCENE_ONLINE_GAME, GRID_NUM_15, FIRST_PLAYER_HUMAN, GRID_NUM_13, GRID_NUM_13,
         FIRST_PLAYER_HUMAN},
    };
    // The stored values outlive a pass of the loop, so each pass resets them. Without that, the 17
    // and the computer set in the human-computer row would still be there in the human-human row,
    // which expects 13 and the human. In the scenes that belong to neither mode the setters change
    // nothing, and the getters answer 15 and the human.
    for (const Case& c : cases) {
        store()->setHCGridNumType(GRID_NUM_13);
        store()->setHHGridNumType(GRID_NUM_13);
        store()->setHCFirstPlayer(FIRST_PLAYER_HUMAN);
        store()->setGameSceneType(c.scene);
        store()->setGridNumType(GRID_NUM_17);
        store()->setFirstPlayer(FIRST_PLAYER_COMPUTER);
        EXPECT_EQ(store()->getGridNumType(), c.gridAfterSet) << c.scene;
        EXPECT_EQ(store()->getFirstPlayer(), c.firstAfterSet) << c.scene;
        EXPECT_EQ(store()->getHCGridNumType(), c.hcGrid) << c.scene;
        EXPECT_EQ(store()->getHHGridNumType(), c.hhGrid) << c.scene;
        EXPECT_EQ(store()->getHCFirstPlayer(), c.hcFirst) << c.scene;
    }
    // In the two-player game the human opens, whatever the computer game holds.
    store()->setHCFirstPlayer(FIRST_PLAYER_COMPUTER);
    store()->setGameSceneType(SCENE_HUMAN_HUMAN);
    EXPECT_EQ(store()->getFirstPlayer(), FIRST_PLAYER_HUMAN);
}

TEST_F(GlobalDefineTest, LoadAndExportChooseTheirGroupByScene) {
    ASSERT_TRUE(xml()->createXmlFile());
    struct Case {
        emGameSceneType scene;
        // The names end in a space, so a match means an element that carries attributes, not an
        // empty one.
        const char* exportedGroup;  // null: nothing is written
    };
    for (const Case& c : std::vector<Case>{{SCENE_MAIN_MENU, nullptr},
                                           {SCENE_HUMAN_COMPUTER, "<CMD_HC "},
                                           {SCENE_HUMAN_HUMAN, "<CMD_HH "},
                                           {SCENE_EMPTY, nullptr},
                                           {SCENE_LOGIN, "<CMD_OL "},
                                           {SCENE_ONLINE_HALL, "<CMD_OL "},
                                           {SCENE_ONLINE_GAME, nullptr}}) {
        ASSERT_TRUE(xml()->createXmlFile());
        // Puts back a file without groups and opens it. Otherwise the groups exported for earlier
        // scenes would still be there, and the search for any "<CMD_" in the scenes that write
        // nothing would find them.
        writeFile("qor.xml", "<LocalData/><ChessManual/>");
        ASSERT_TRUE(xml()->createXmlFile());
        store()->setGameSceneType(c.scene);
        // The return value has to agree with the file: true exactly when a group is written.
        EXPECT_EQ(store()->exportData(), c.exportedGroup != nullptr) << c.scene;
        const std::string file = readFile("qor.xml");
        if (c.exportedGroup != nullptr) {
            EXPECT_NE(file.find(c.exportedGroup), std::string::npos) << c.scene;
        } else {
            EXPECT_EQ(file.find("<CMD_"), std::string::npos) << c.scene;
        }
    }
    // Loads: the menu and the login read the account; the hall and the table read nothing.
    writeFile("qor.xml",
              "<LocalData><CMD_OL str_UserName=\"u\" str_UserPwd=\"\" b_AutoLogin=\"1\"/>"
              "</LocalData><ChessManual/>");
    ASSERT_TRUE(xml()->createXmlFile());
    // These refused loads must not count as the account's one load, or the login below would get
    // false and an empty name.
    for (emGameSceneType scene : {SCENE_ONLINE_HALL, SCENE_ONLINE_GAME, SCENE_EMPTY}) {
        store()->setGameSceneType(scene);
        EXPECT_FALSE(store()->loadData()) << scene;
    }
    EXPECT_EQ(store()->getUserName(), "");
    store()->setGameSceneType(SCENE_LOGIN);
    EXPECT_TRUE(store()->loadData());
    EXPECT_EQ(store()->getUserName(), "u");
    EXPECT_TRUE(store()->getIsAutoLogin());
}

// The store exports values that were never set as well, here for instance a flush rate of 0 and a
// computer level of 3. CMD_CM stands before CMD_HC because it is exported first.
TEST_F(GlobalDefineTest, AGroupsWriteFollowsTheKeyOrder) {
    ASSERT_TRUE(xml()->createXmlFile());
    store()->setTipLevel(5);
    store()->setIsShowStepNumber(true);
    EXPECT_TRUE(store()->exportCommonData());
    store()->setGameSceneType(SCENE_HUMAN_COMPUTER);
    EXPECT_TRUE(store()->exportData());
    const std::string file = readFile("qor.xml");
    EXPECT_NE(file.find("<CMD_CM n_FlushRate=\"0\" b_IsRunAction=\"1\" n_ShowScale=\"0\" "
                        "n_Background=\"0\" b_IsShowStepNumber=\"1\" n_TipLevel=\"5\"/>\n"
                        "    <CMD_HC n_FirstPlayer=\"1\" n_ComputerLevel=\"3\" "
                        "n_GridNumType=\"13\"/>"),
              std::string::npos)
        << file;
}

// Keys are read in the order in which an export writes them, and a load stops at the first one
// that is absent. CMD_HC lacks n_ComputerLevel, so the first player 0 is taken but the board size
// 19 after the gap is not, and it stays 13.
TEST_F(GlobalDefineTest, PartialGroupsLoadUpToTheFirstMissingKey) {
    openWith(
        "<CMD_HC n_FirstPlayer=\"0\" n_GridNumType=\"19\"/>"
        "<CMD_CM n_FlushRate=\"1\" b_IsRunAction=\"0\" n_Background=\"2\" "
        "b_IsShowStepNumber=\"1\" n_TipLevel=\"6\"/>");
    store()->setGameSceneType(SCENE_HUMAN_COMPUTER);
    EXPECT_FALSE(store()->loadData());
    EXPECT_EQ(store()->getHCFirstPlayer(), FIRST_PLAYER_COMPUTER);
    EXPECT_EQ(store()->getComputerLevel(), 3);
    EXPECT_EQ(store()->getHCGridNumType(), GRID_NUM_13);

    // Here n_ShowScale is the gap: the flush rate 1 and the run-action 0 before it are taken,
    // while background 2, the step numbers and tip level 6 after it are ignored. The load returns
    // false although two values have changed.
    EXPECT_FALSE(store()->loadCommonData());
    EXPECT_EQ(store()->getFlushRate(), 1);
    EXPECT_FALSE(store()->getAllowRunAction());
    EXPECT_EQ(store()->getBackground(), 0);
    EXPECT_FALSE(store()->getIsShowStepNumber());
    EXPECT_EQ(store()->getTipLevel(), 3);

    // The flag stayed clear: once the file is whole, the next load reads it.
    ASSERT_TRUE(xml()->writeLocalData("CMD_HC", "n_ComputerLevel", 5));
    // Moves the value away from what the file holds, so that the computer found below must come
    // from this second load.
    store()->setHCFirstPlayer(FIRST_PLAYER_HUMAN);
    EXPECT_TRUE(store()->loadData());
    EXPECT_EQ(store()->getHCFirstPlayer(), FIRST_PLAYER_COMPUTER);
    EXPECT_EQ(store()->getComputerLevel(), 5);
    EXPECT_EQ(store()->getHCGridNumType(), GRID_NUM_19);
}

// The menu scene loads the account in the first loop, and the login scene is refused in the
// second: both share one load. A later load returns false and leaves the values in memory as they
// are, even though the file has changed meanwhile.
TEST_F(GlobalDefineTest, EachModeAndTheAccountLoadOncePerRun) {
    openWith(
        "<CMD_HC n_FirstPlayer=\"0\" n_ComputerLevel=\"2\" n_GridNumType=\"17\"/>"
        "<CMD_HH n_GridNumType=\"19\"/>"
        "<CMD_OL str_UserName=\"abc\" str_UserPwd=\"\" b_AutoLogin=\"1\"/>");
    for (emGameSceneType scene : {SCENE_HUMAN_COMPUTER, SCENE_HUMAN_HUMAN, SCENE_MAIN_MENU}) {
        store()->setGameSceneType(scene);
        EXPECT_TRUE(store()->loadData()) << scene;
    }
    ASSERT_TRUE(xml()->writeLocalData("CMD_HC", "n_ComputerLevel", 6));
    ASSERT_TRUE(xml()->writeLocalData("CMD_HH", "n_GridNumType", 15));
    ASSERT_TRUE(xml()->writeLocalData("CMD_OL", "str_UserName", "other"));
    // A third value, neither the 19 loaded first nor the 15 now in the file, shows that the
    // refused load assigns nothing at all.
    store()->setHHGridNumType(GRID_NUM_13);
    for (emGameSceneType scene : {SCENE_HUMAN_COMPUTER, SCENE_HUMAN_HUMAN, SCENE_LOGIN}) {
        store()->setGameSceneType(scene);
        EXPECT_FALSE(store()->loadData()) << scene;
    }
    EXPECT_EQ(store()->getComputerLevel(), 2);
    EXPECT_EQ(store()->getHHGridNumType(), GRID_NUM_13);
    EXPECT_EQ(store()->getUserName(), "abc");
}

// Unlike the mode groups, this load has no once-only rule: a tip level of 4 that was set but not
// exported is lost to the file's 0. Code that changes a common setting has to export it before the
// next load.
TEST_F(GlobalDefineTest, TheCommonGroupIsReadAgainOnEveryLoad) {
    openWith(
        "<CMD_CM n_FlushRate=\"1\" b_IsRunAction=\"0\" n_ShowScale=\"2\" n_Background=\"4\" "
        "b_IsShowStepNumber=\"1\" n_TipLevel=\"0\"/>");
    EXPECT_TRUE(store()->loadCommonData());
    EXPECT_EQ(store()->getShowScale(), 2);
    EXPECT_EQ(store()->getBackground(), 4);
    EXPECT_EQ(store()->getTipLevel(), 0);
    store()->setTipLevel(4);
    EXPECT_TRUE(store()->loadCommonData());
    EXPECT_EQ(store()->getTipLevel(), 0);
}

// A value out of range is not a missing key: the load goes on to the next key and still returns
// true. Level -1 becomes 3 and a board size of 14 or 99 becomes 13. A flush rate of 2 and a show
// scale of 3 become 0, and tip level 7 becomes 3.
TEST_F(GlobalDefineTest, OutOfRangeValuesReadAsTheDefault) {
    openWith(
        "<CMD_HC n_FirstPlayer=\"7\" n_ComputerLevel=\"-1\" n_GridNumType=\"14\"/>"
        "<CMD_HH n_GridNumType=\"99\"/>"
        "<CMD_CM n_FlushRate=\"2\" b_IsRunAction=\"1\" n_ShowScale=\"3\" n_Background=\"9\" "
        "b_IsShowStepNumber=\"0\" n_TipLevel=\"7\"/>");
    store()->setGameSceneType(SCENE_HUMAN_COMPUTER);
    // The computer and level 5 differ from the defaults, so finding the human and level 3
    // afterwards shows that a bad value is replaced by the default and does not just leave the old
    // value in place.
    store()->setHCFirstPlayer(FIRST_PLAYER_COMPUTER);
    store()->setComputerLevel(5);
    EXPECT_TRUE(store()->loadData());
    EXPECT_EQ(store()->getHCFirstPlayer(), FIRST_PLAYER_HUMAN);
    EXPECT_EQ(store()->getComputerLevel(), 3);
    EXPECT_EQ(store()->getHCGridNumType(), GRID_NUM_13);
    store()->setGameSceneType(SCENE_HUMAN_HUMAN);
    EXPECT_TRUE(store()->loadData());
    EXPECT_EQ(store()->getHHGridNumType(), GRID_NUM_13);
    store()->setTipLevel(5);
    EXPECT_TRUE(store()->loadCommonData());
    EXPECT_EQ(store()->getFlushRate(), 0);
    EXPECT_EQ(store()->getShowScale(), 0);
    EXPECT_EQ(store()->getTipLevel(), 3);
    // The background is no index of anything: it is kept as it stands.
    EXPECT_EQ(store()->getBackground(), 9);
}

TEST_F(GlobalDefineTest, AnExportThatCannotBeSavedLeavesTheOldGroupWhole) {
    ASSERT_TRUE(xml()->createXmlFile());
    // These two keys later change from 0 to 1 and from 5 to 3, which leaves the file's length as
    // it is. Saved key by key, they would fit under the limit set below; only the added
    // n_GridNumType makes the file longer. That is how the test can tell a group saved as one
    // change from a half-written one.
    ASSERT_TRUE(xml()->writeLocalData("CMD_HC", "n_FirstPlayer", 0));
    ASSERT_TRUE(xml()->writeLocalData("CMD_HC", "n_ComputerLevel", 5));
    const std::string saved = readFile("qor.xml");

    store()->setGameSceneType(SCENE_HUMAN_COMPUTER);
    store()->setHCFirstPlayer(FIRST_PLAYER_HUMAN);
    store()->setComputerLevel(3);
    store()->setHCGridNumType(GRID_NUM_19);
    // The disk takes no byte past the current file's size: the group's new keys do not fit.
    std::signal(SIGXFSZ, SIG_IGN);
    // Exceeding RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error that the export can report.
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit original = limit;
    // Only the soft limit is lowered, so the process may raise it again without special rights.
    limit.rlim_cur = saved.size();
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const bool exported = store()->exportData();
    // The limit applies to the whole process, so it is lifted before any expectation runs; the
    // result of the export is kept in a variable until then.
    setrlimit(RLIMIT_FSIZE, &original);

    // The group is one change: none of its keys reached the file, not the first two either.
    EXPECT_FALSE(exported);
    EXPECT_EQ(readFile("qor.xml"), saved);
    // The failed export must not cost the store its values: the same call now succeeds and writes
    // all three.
    EXPECT_TRUE(store()->exportData());
    EXPECT_NE(readFile("qor.xml").find(
                  "<CMD_HC n_FirstPlayer=\"1\" n_ComputerLevel=\"3\" n_GridNumType=\"19\"/>"),
              std::string::npos);
}

TEST_F(GlobalDefineTest, ThePasswordNeverReachesTheFileOrTheLogInTheClear) {
    const std::string password = "s3cret-Pass";
    // The capture starts before the password is handed over, so lines logged while it is set,
    // exported or loaded are all checked at the end.
    engine::Log::startCapture();
    ASSERT_TRUE(xml()->createXmlFile());
    store()->setGameSceneType(SCENE_LOGIN);
    store()->setUserName("player");
    store()->setUserPwd(password);
    store()->setIsAutoLogin(true);
    EXPECT_TRUE(store()->exportData());

    const std::string file = readFile("qor.xml");
    EXPECT_EQ(file.find(password), std::string::npos);
    std::string stored;
    // The clear text being absent does not show that anything was stored, so the raw value is read
    // as well and must be in the key store's protected form.
    ASSERT_TRUE(xml()->readLocalData("CMD_OL", "str_UserPwd", stored));
    EXPECT_TRUE(engine::KeyStore::isProtected(stored)) << stored;

    // The next run reads the password back.
    ASSERT_TRUE(xml()->createXmlFile());
    // Emptying the password first means that the one compared below was read from the file and
    // opened again. The load succeeds because an export does not use up the account's one load.
    store()->setUserPwd("");
    store()->setGameSceneType(SCENE_MAIN_MENU);
    EXPECT_TRUE(store()->loadData());
    EXPECT_EQ(store()->getUserPwd(), password);
    EXPECT_TRUE(store()->getIsAutoLogin());
    for (const std::string& line : engine::Log::captured()) {
        EXPECT_EQ(line.find(password), std::string::npos) << line;
    }
}

// A stored value that is not in protected form is taken as the password itself, so such a file
// still loads. The scene changes between the two steps because the hall exports the account but
// does not load it.
TEST_F(GlobalDefineTest, AClearPasswordFromAnOlderFileIsProtectedAtTheNextExport) {
    openWith("<CMD_OL str_UserName=\"player\" str_UserPwd=\"oldclear\" b_AutoLogin=\"0\"/>");
    store()->setGameSceneType(SCENE_LOGIN);
    EXPECT_TRUE(store()->loadData());
    EXPECT_EQ(store()->getUserPwd(), "oldclear");
    store()->setGameSceneType(SCENE_ONLINE_HALL);
    EXPECT_TRUE(store()->exportData());
    EXPECT_EQ(readFile("qor.xml").find("oldclear"), std::string::npos);
}

// The broken value must give neither its raw text nor the "typed" password from before, but an
// empty one. This does not end the load: it returns true and the name and the automatic login are
// taken. No scene is set, so the test relies on the store starting in one that loads the account.
TEST_F(GlobalDefineTest, APasswordThatNoLongerOpensIsNoPassword) {
    openWith("<CMD_OL str_UserName=\"player\" str_UserPwd=\"enc1:AAAAbroken\" b_AutoLogin=\"1\"/>");
    store()->setUserPwd("typed");
    EXPECT_TRUE(store()->loadData());
    EXPECT_EQ(store()->getUserPwd(), "");
    EXPECT_EQ(store()->getUserName(), "player");
    EXPECT_TRUE(store()->getIsAutoLogin());
}

// The hall's export writes the same account group as the login's, so "second" replaces "first" in
// the file.
TEST_F(GlobalDefineTest, ANewPasswordReachesTheFileForTheNextAutomaticLogin) {
    ASSERT_TRUE(xml()->createXmlFile());
    store()->setGameSceneType(SCENE_LOGIN);
    store()->setUserName("player");
    store()->setUserPwd("first");
    ASSERT_TRUE(store()->exportData());
    store()->setGameSceneType(SCENE_ONLINE_HALL);
    store()->setUserPwd("second");
    ASSERT_TRUE(store()->exportData());

    // Stands for the next start: the document is opened again and the password in memory emptied,
    // and the menu's load then has to bring back the later of the two.
    ASSERT_TRUE(xml()->createXmlFile());
    store()->setUserPwd("");
    store()->setGameSceneType(SCENE_MAIN_MENU);
    EXPECT_TRUE(store()->loadData());
    EXPECT_EQ(store()->getUserPwd(), "second");
}

}  // namespace
