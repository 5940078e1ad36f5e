/*
 * Exercises QorXmlUtil against real files on disk: building the skeleton, writing and reading
 * attributes in LocalData, storing game records under ChessManual, and recovering from unusable
 * files and failed saves. A test opens the file with createXmlFile() before it reads or writes
 * through the shared instance, and a write also saves the document. The failure tests rely on
 * saves going through qor.xml.tmp, which they block, cut short or leave behind to show that
 * qor.xml itself survives.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <ostream>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Data/QorXmlUtil.h"
#include "DataFixture.h"
#include "engine/base/Log.h"

namespace {

// Two top-level elements stand side by side, which standard XML does not allow, so the file needs
// a parser that accepts several roots. The comparison is byte for byte, blank line and final
// newline included.
const char* const kNewFile =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!--五子棋本地文件-->\n"
    "<LocalData 本地数据=\"1.0\"/>\n"
    "\n"
    "<ChessManual 棋谱数据=\"1.0\"/>\n";

class XmlFileTest : public DataFixture {
protected:
    QorXmlUtil* xml() { return QorXmlUtil::getInstance(); }
};

TEST_F(XmlFileTest, FirstRunCreatesTheSkeletonByteForByte) {
    engine::Log::startCapture();
    EXPECT_TRUE(xml()->createXmlFile());
    EXPECT_EQ(readFile("qor.xml"), kNewFile);
    EXPECT_TRUE(engine::Log::capturedContains("XML 文件地址 " + pathOf("qor.xml")));
}

TEST_F(XmlFileTest, GroupsStandInFirstWriteOrderAndAreSavedIndented) {
    ASSERT_TRUE(xml()->createXmlFile());
    EXPECT_TRUE(xml()->writeLocalData("CMD_HC", "n_FirstPlayer", 1));
    EXPECT_TRUE(xml()->writeLocalData("CMD_CM", "b_IsRunAction", true));
    EXPECT_TRUE(xml()->writeLocalData("CMD_SS", "n_ButtonEffect", 2));
    // The value is replaced where it stands, and CMD_HC keeps its first place instead of moving
    // behind CMD_SS.
    EXPECT_TRUE(xml()->writeLocalData("CMD_HC", "n_FirstPlayer", 0));
    EXPECT_EQ(readFile("qor.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<!--五子棋本地文件-->\n"
              "<LocalData 本地数据=\"1.0\">\n"
              "    <CMD_HC n_FirstPlayer=\"0\"/>\n"
              "    <CMD_CM b_IsRunAction=\"1\"/>\n"
              "    <CMD_SS n_ButtonEffect=\"2\"/>\n"
              "</LocalData>\n"
              "\n"
              "<ChessManual 棋谱数据=\"1.0\"/>\n");
}

TEST_F(XmlFileTest, ReopeningAndSavingKeepsTheFileUnchanged) {
    ASSERT_TRUE(xml()->createXmlFile());
    ASSERT_TRUE(xml()->writeLocalData("CMD_OL", "str_UserName", "player"));
    const std::string saved = readFile("qor.xml");
    // Opening the saved file and writing the same value again must give the same bytes: comment,
    // indentation and blank line may neither pile up nor get lost.
    ASSERT_TRUE(xml()->createXmlFile());
    ASSERT_TRUE(xml()->writeLocalData("CMD_OL", "str_UserName", "player"));
    EXPECT_EQ(readFile("qor.xml"), saved);
}

TEST_F(XmlFileTest, BoolsAreStoredAsOneAndZeroAndReadLeniently) {
    // There is no declaration and no comment here, but both top-level elements are present, and
    // that is enough for the file to be accepted.
    writeFile("qor.xml",
              "<LocalData><CMD_CM a=\"true\" b=\"false\" c=\"5\" d=\"0\" e=\"yes\"/></LocalData>"
              "<ChessManual/>");
    ASSERT_TRUE(xml()->createXmlFile());
    struct Case {
        const char* key;
        bool readable;
        bool value;
    };
    // value starts as true, so b and d prove that false is really assigned, while e and missing
    // prove that an unreadable or absent attribute leaves it alone. A number other than 0, like
    // the 5 in c, reads as true.
    for (const Case& c : std::vector<Case>{{"a", true, true},
                                           {"b", true, false},
                                           {"c", true, true},
                                           {"d", true, false},
                                           {"e", false, true},
                                           {"missing", false, true}}) {
        bool value = true;
        EXPECT_EQ(xml()->readLocalData("CMD_CM", c.key, value), c.readable) << c.key;
        EXPECT_EQ(value, c.value) << c.key;
    }
    ASSERT_TRUE(xml()->writeLocalData("CMD_CM", "f", true));
    ASSERT_TRUE(xml()->writeLocalData("CMD_CM", "g", false));
    EXPECT_NE(readFile("qor.xml").find("f=\"1\" g=\"0\""), std::string::npos);
}

TEST_F(XmlFileTest, MissingGroupOrUnreadableValueLeavesTheOutValue) {
    ASSERT_TRUE(xml()->createXmlFile());
    // The text high cannot become an int, and CMD_HH was never written. Both reads return false
    // with level still 3, so a caller can preset its default.
    ASSERT_TRUE(xml()->writeLocalData("CMD_HC", "n_ComputerLevel", "high"));
    int level = 3;
    EXPECT_FALSE(xml()->readLocalData("CMD_HC", "n_ComputerLevel", level));
    EXPECT_FALSE(xml()->readLocalData("CMD_HH", "n_GridNumType", level));
    EXPECT_EQ(level, 3);
    std::string text = "kept";
    EXPECT_FALSE(xml()->readLocalData("CMD_HC", "str_Missing", text));
    EXPECT_EQ(text, "kept");
}

TEST_F(XmlFileTest, TextValuesAreEscapedAndReadBack) {
    ASSERT_TRUE(xml()->createXmlFile());
    const std::string name = "a\"<&'>b 玩家";
    ASSERT_TRUE(xml()->writeLocalData("CMD_OL", "str_UserName", name.c_str()));
    // The raw name must not appear in the file, since its quote and < would break the attribute.
    // The file is then opened again so that the name comes back by way of the disk.
    EXPECT_EQ(readFile("qor.xml").find(name), std::string::npos);
    ASSERT_TRUE(xml()->createXmlFile());
    std::string read;
    ASSERT_TRUE(xml()->readLocalData("CMD_OL", "str_UserName", read));
    EXPECT_EQ(read, name);
}

TEST_F(XmlFileTest, EveryGroupAndRecordIsSavedInTheFileFormatByteForByte) {
    ASSERT_TRUE(xml()->createXmlFile());
    // The scene type picks the group that exportData() writes, so it is set first:
    // SCENE_HUMAN_COMPUTER fills CMD_HC and SCENE_LOGIN fills CMD_OL. exportCommonData() fills
    // CMD_CM.
    QorGlobalDefine* store = QorGlobalDefine::shared();
    store->setGameSceneType(SCENE_HUMAN_COMPUTER);
    store->setComputerLevel(5);
    ASSERT_TRUE(store->exportData());
    store->setTipLevel(4);
    ASSERT_TRUE(store->exportCommonData());
    store->setGameSceneType(SCENE_LOGIN);
    store->setUserName("玩家<1>");
    store->setIsAutoLogin(true);
    ASSERT_TRUE(store->exportData());
    std::vector<tagQorManualItem> moves = {{0, 7, 7}, {1, 8, 6}};
    // The pointers lead into moves, which must not grow while record is in use. nStep comes from
    // the number of pointers: 2 for the first record, 1 after pop_back().
    std::vector<tagQorManualItem*> record = {&moves[0], &moves[1]};
    ASSERT_TRUE(xml()->writeChessManual("CMD_HC", &record, GRID_NUM_15, FIRST_PLAYER_COMPUTER));
    record.pop_back();
    ASSERT_TRUE(xml()->writeChessManual("CMD_HH", &record, GRID_NUM_19, FIRST_PLAYER_HUMAN));

    EXPECT_EQ(readFile("qor.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<!--五子棋本地文件-->\n"
              "<LocalData 本地数据=\"1.0\">\n"
              "    <CMD_HC n_FirstPlayer=\"1\" n_ComputerLevel=\"5\" n_GridNumType=\"13\"/>\n"
              "    <CMD_CM n_FlushRate=\"0\" b_IsRunAction=\"1\" n_ShowScale=\"0\" "
              "n_Background=\"0\" b_IsShowStepNumber=\"0\" n_TipLevel=\"4\"/>\n"
              "    <CMD_OL str_UserName=\"玩家&lt;1&gt;\" str_UserPwd=\"\" b_AutoLogin=\"1\"/>\n"
              "</LocalData>\n"
              "\n"
              "<ChessManual 棋谱数据=\"1.0\">\n"
              "    <CMD_HC nGridNumType=\"15\" nStep=\"2\" nFirstPlayer=\"0\">\n"
              "        <chessStep_0 nColor=\"0\" nX=\"7\" nY=\"7\"/>\n"
              "        <chessStep_1 nColor=\"1\" nX=\"8\" nY=\"6\"/>\n"
              "    </CMD_HC>\n"
              "    <CMD_HH nGridNumType=\"19\" nStep=\"1\" nFirstPlayer=\"1\">\n"
              "        <chessStep_0 nColor=\"0\" nX=\"7\" nY=\"7\"/>\n"
              "    </CMD_HH>\n"
              "</ChessManual>\n");
}

// Files that cannot serve as the local data file: each is set aside and a new one is built.
struct UnusableFile {
    // Doubles as the last part of the test's name, where GoogleTest accepts only letters, digits
    // and underscores.
    const char* what;
    std::string content;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const UnusableFile& c, std::ostream* os) {
    *os << c.what;
}

class UnusableFileTest : public XmlFileTest, public ::testing::WithParamInterface<UnusableFile> {};

TEST_P(UnusableFileTest, IsKeptAsideAndTheSettingsFallBackToDefaults) {
    const std::string bad = GetParam().content;
    writeFile("qor.xml", bad);
    EXPECT_TRUE(xml()->createXmlFile());
    EXPECT_EQ(readFile("qor.xml"), kNewFile);
    EXPECT_EQ(readFile("qor.xml.bad"), bad);

    QorGlobalDefine* store = QorGlobalDefine::shared();
    // The fresh file has no CMD_CM, so loading reports false and the defaults stand. In the
    // noChessManual case the old file held n_TipLevel 5, yet 3 is expected: nothing is salvaged
    // from a rejected file.
    EXPECT_FALSE(store->loadCommonData());
    EXPECT_TRUE(store->getAllowRunAction());
    EXPECT_EQ(store->getTipLevel(), 3);
    EXPECT_TRUE(xml()->writeLocalData("CMD_CM", "n_TipLevel", 5));
}

// The binary entry passes its length of 10 explicitly, because a string built from the bare
// literal would stop at the first NUL and lose the last two bytes.
INSTANTIATE_TEST_SUITE_P(
    Files, UnusableFileTest,
    ::testing::Values(UnusableFile{"empty", ""},
                      UnusableFile{"truncated",
                                   "<?xml version=\"1.0\"?>\n<LocalData 本地数据=\"1.0\">\n"
                                   "    <CMD_CM n_TipLevel=\"5\""},
                      UnusableFile{"foreign", "<settings><value/></settings>"},
                      UnusableFile{"noChessManual",
                                   "<LocalData><CMD_CM n_TipLevel=\"5\"/></LocalData>"},
                      UnusableFile{"noLocalData", "<ChessManual/>"},
                      UnusableFile{"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10)}),
    [](const ::testing::TestParamInfo<UnusableFile>& info) { return info.param.what; });

TEST_F(XmlFileTest, AnUnfinishedSaveLeavesThePreviousFileInUse) {
    ASSERT_TRUE(xml()->createXmlFile());
    ASSERT_TRUE(xml()->writeLocalData("CMD_CM", "n_TipLevel", 5));
    const std::string saved = readFile("qor.xml");
    // What a save killed half-way leaves behind: a cut-off copy beside the real file.
    writeFile("qor.xml.tmp", saved.substr(0, saved.size() / 2));

    // The leftover is deleted, neither taken as a replacement nor set aside as .bad.
    ASSERT_TRUE(xml()->createXmlFile());
    EXPECT_FALSE(exists("qor.xml.tmp"));
    EXPECT_FALSE(exists("qor.xml.bad"));
    EXPECT_EQ(readFile("qor.xml"), saved);
    int tipLevel = 0;
    EXPECT_TRUE(xml()->readLocalData("CMD_CM", "n_TipLevel", tipLevel));
    EXPECT_EQ(tipLevel, 5);
}

TEST_F(XmlFileTest, AFailedSaveLeavesTheOldFileWholeAndReportsIt) {
    ASSERT_TRUE(xml()->createXmlFile());
    ASSERT_TRUE(xml()->writeLocalData("CMD_CM", "n_TipLevel", 5));
    const std::string saved = readFile("qor.xml");
    // The temporary file cannot be made: no save can get through.
    std::filesystem::create_directory(pathOf("qor.xml.tmp"));

    // The document in memory changes even though the save fails, so false here means not yet on
    // disk, not that the value was refused.
    EXPECT_FALSE(xml()->writeLocalData("CMD_CM", "n_TipLevel", 6));
    EXPECT_EQ(readFile("qor.xml"), saved);
    // The value stays in the document and reaches the file with the next save that works.
    int tipLevel = 0;
    EXPECT_TRUE(xml()->readLocalData("CMD_CM", "n_TipLevel", tipLevel));
    EXPECT_EQ(tipLevel, 6);
    std::filesystem::remove(pathOf("qor.xml.tmp"));
    // Writing another key saves the whole document, which carries the pending 6 along.
    EXPECT_TRUE(xml()->writeLocalData("CMD_CM", "n_FlushRate", 1));
    EXPECT_NE(readFile("qor.xml").find("n_TipLevel=\"6\""), std::string::npos);
}

TEST_F(XmlFileTest, AWriteCutShortByTheDiskLeavesTheOldFileWhole) {
    ASSERT_TRUE(xml()->createXmlFile());
    const std::string saved = readFile("qor.xml");
    // The disk takes no byte past the current file's size: the longer document is cut off.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit original = limit;
    // Only the soft limit is lowered, so the process may raise it again afterwards. Exceeding it
    // sends SIGXFSZ, whose default action ends the process; with the signal ignored, the write
    // fails instead.
    limit.rlim_cur = saved.size();
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    // The result is kept in a variable so that the limit, which covers any file the process
    // writes, is restored before the expectations run.
    const bool written = xml()->writeLocalData("CMD_OL", "str_UserName", "a long enough name");
    setrlimit(RLIMIT_FSIZE, &original);

    EXPECT_FALSE(written);
    EXPECT_EQ(readFile("qor.xml"), saved);
    EXPECT_FALSE(exists("qor.xml.tmp"));
}

TEST_F(XmlFileTest, ANewFileThatCannotBeSavedIsReported) {
    // createXmlFile() clears a leftover temporary file, but a plain remove cannot delete a
    // directory that has something in it, so the path stays blocked and the save fails.
    std::filesystem::create_directories(pathOf("qor.xml.tmp/in-the-way"));
    EXPECT_FALSE(xml()->createXmlFile());
}

}  // namespace
