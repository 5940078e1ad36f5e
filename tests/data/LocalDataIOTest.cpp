/*
 * Checks how the record of an unfinished offline game moves between the holder's memory and
 * qor.xml. The scene set in QorGlobalDefine chooses which mode's record the holder works on, so a
 * test enters a scene before it calls the holder. Saving and clearing change memory, exporting
 * writes that memory to the file, and loading fills it from the file. The tests open the file with
 * createXmlFile first and then judge the result by the text of the file or by what the holder
 * gives back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Data/QorLocalDataIO.h"
#include "Classes/Data/QorXmlUtil.h"
#include "DataFixture.h"

namespace {

// Gives each test a game of five moves. m_items owns the moves and m_record points into it, so
// m_items must not grow or shrink once m_record is filled.
class LocalDataIOTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        for (int i = 0; i < 5; ++i) {
            // Colours alternate and the moves walk along one row: i = 3 gives colour 1 at x 3, y
            // 0.
            m_items.push_back({i % 2, i, 0});
        }
        // The pointers are taken in a second loop because push_back may move the items of m_items,
        // which would leave pointers taken earlier dangling.
        for (tagQorManualItem& item : m_items) {
            m_record.push_back(&item);
        }
    }

    QorLocalDataIO* holder() { return QorLocalDataIO::getInstance(); }
    void enter(emGameSceneType scene) { QorGlobalDefine::shared()->setGameSceneType(scene); }
    // The first `count` moves of the test's game.
    std::vector<tagQorManualItem*> firstMoves(size_t count) {
        // `count` may be at most 5, since the end iterator is not checked. The new vector holds
        // the same pointers as m_record, not copies of the moves.
        return std::vector<tagQorManualItem*>(m_record.begin(), m_record.begin() + count);
    }

    std::vector<tagQorManualItem> m_items;
    std::vector<tagQorManualItem*> m_record;
};

TEST_F(LocalDataIOTest, LeavingAfterThreeMovesWritesThemForTheNextRun) {
    ASSERT_TRUE(QorXmlUtil::getInstance()->createXmlFile());
    enter(SCENE_HUMAN_HUMAN);
    // Loading answers true even though no saved game is found; the empty list is what tells the
    // caller so.
    EXPECT_TRUE(holder()->loadManual());
    EXPECT_TRUE(holder()->getManualFromLocal()->empty());
    std::vector<tagQorManualItem*> three = firstMoves(3);
    holder()->saveManualToLocal(&three, GRID_NUM_17, FIRST_PLAYER_HUMAN);
    // Saving alone must not reach the file: the record's tag appears only after exportManual. Its
    // nStep is the number of moves handed over, here 3 of the 5.
    EXPECT_EQ(readFile("qor.xml").find("<CMD_HH"), std::string::npos);
    EXPECT_TRUE(holder()->exportManual());
    EXPECT_NE(readFile("qor.xml").find("<CMD_HH nGridNumType=\"17\" nStep=\"3\""),
              std::string::npos);
}

TEST_F(LocalDataIOTest, OutsideTheOfflineGamesNothingIsTouched) {
    // The file starts with a one-move record, so that a stray clear or export in the loop would
    // change its text and be noticed.
    writeFile("qor.xml",
              "<LocalData/><ChessManual><CMD_HC nGridNumType=\"15\" nStep=\"1\">"
              "<chessStep_0 nColor=\"0\" nX=\"1\" nY=\"1\"/></CMD_HC></ChessManual>");
    ASSERT_TRUE(QorXmlUtil::getInstance()->createXmlFile());
    const std::string before = readFile("qor.xml");
    for (emGameSceneType scene :
         {SCENE_MAIN_MENU, SCENE_EMPTY, SCENE_LOGIN, SCENE_ONLINE_HALL, SCENE_ONLINE_GAME}) {
        enter(scene);
        // In these scenes saving and clearing have no effect, while loading and exporting still
        // answer true. The record itself is a null pointer, not an empty list, so a caller must
        // check it before use.
        holder()->saveManualToLocal(&m_record, GRID_NUM_19, FIRST_PLAYER_COMPUTER);
        EXPECT_TRUE(holder()->loadManual());
        holder()->ClearManual();
        EXPECT_TRUE(holder()->exportManual());
        EXPECT_EQ(holder()->getManualFromLocal(), nullptr) << scene;
    }
    EXPECT_EQ(readFile("qor.xml"), before);
    enter(SCENE_HUMAN_COMPUTER);
    // An empty list here shows that none of the five moves offered in the loop was kept. The load
    // that follows then finds the single move of the file.
    EXPECT_TRUE(holder()->getManualFromLocal()->empty());
    holder()->loadManual();
    EXPECT_EQ(holder()->getManualFromLocal()->size(), 1u);
}

TEST_F(LocalDataIOTest, EachModesRecordIsReadFromTheFileOnlyOnce) {
    writeFile("qor.xml",
              "<LocalData/><ChessManual>"
              "<CMD_HC nGridNumType=\"15\" nStep=\"2\" nFirstPlayer=\"0\">"
              "<chessStep_0 nColor=\"0\" nX=\"7\" nY=\"7\"/>"
              "<chessStep_1 nColor=\"1\" nX=\"8\" nY=\"8\"/></CMD_HC>"
              "<CMD_HH nGridNumType=\"19\" nStep=\"1\" nFirstPlayer=\"1\">"
              "<chessStep_0 nColor=\"0\" nX=\"3\" nY=\"3\"/></CMD_HH>"
              "</ChessManual>");
    ASSERT_TRUE(QorXmlUtil::getInstance()->createXmlFile());
    enter(SCENE_HUMAN_COMPUTER);
    holder()->loadManual();
    ASSERT_EQ(holder()->getManualFromLocal()->size(), 2u);
    EXPECT_EQ((*holder()->getManualFromLocal())[1]->nX, 8);
    EXPECT_EQ(holder()->getManualGridNumFromLocal(), GRID_NUM_15);
    // The file's nFirstPlayer="0" means the computer moves first, as the expected value shows.
    EXPECT_EQ(holder()->getManualFirstFromLocal(), FIRST_PLAYER_COMPUTER);
    enter(SCENE_HUMAN_HUMAN);
    holder()->loadManual();
    ASSERT_EQ(holder()->getManualFromLocal()->size(), 1u);
    EXPECT_EQ(holder()->getManualGridNumFromLocal(), GRID_NUM_19);

    // The file changes (here: both records are gone); memory wins for the rest of the run.
    writeFile("qor.xml", "<LocalData/><ChessManual/>");
    // Opening the file again matters: a second read would now find no record, so the moves seen
    // below can come only from the holder's memory.
    ASSERT_TRUE(QorXmlUtil::getInstance()->createXmlFile());
    for (emGameSceneType scene : {SCENE_HUMAN_COMPUTER, SCENE_HUMAN_HUMAN}) {
        enter(scene);
        holder()->loadManual();
        EXPECT_FALSE(holder()->getManualFromLocal()->empty()) << scene;
    }
}

TEST_F(LocalDataIOTest, AFailedReadIsTriedAgainAtTheNextStart) {
    ASSERT_TRUE(QorXmlUtil::getInstance()->createXmlFile());
    enter(SCENE_HUMAN_COMPUTER);
    holder()->loadManual();
    EXPECT_TRUE(holder()->getManualFromLocal()->empty());
    std::vector<tagQorManualItem*> two = firstMoves(2);
    // This writes past the holder, straight into the XML data, so the holder's own list stays
    // empty until it loads again. The second load must look once more, because only a read that
    // found a record counts as done for the mode.
    QorXmlUtil::getInstance()->writeChessManual("CMD_HC", &two, GRID_NUM_13, FIRST_PLAYER_HUMAN);
    holder()->loadManual();
    EXPECT_EQ(holder()->getManualFromLocal()->size(), 2u);
}

TEST_F(LocalDataIOTest, ANewGameLeftAtOnceWritesAnEmptyRecord) {
    ASSERT_TRUE(QorXmlUtil::getInstance()->createXmlFile());
    enter(SCENE_HUMAN_COMPUTER);
    holder()->saveManualToLocal(&m_record, GRID_NUM_13, FIRST_PLAYER_HUMAN);
    holder()->exportManual();
    // Clearing empties the list in memory, and the export after it must replace the five steps
    // already written, or the next run would resume the old game.
    holder()->ClearManual();
    EXPECT_TRUE(holder()->getManualFromLocal()->empty());
    holder()->exportManual();
    EXPECT_EQ(readFile("qor.xml").find("chessStep_0"), std::string::npos);

    // The next run finds no first move and starts a new game.
    ASSERT_TRUE(QorXmlUtil::getInstance()->createXmlFile());
    std::vector<tagQorManualItem*> record;
    emGridNumType gridNumType = GRID_NUM_13;
    emFirstPlayer firstPlayer = FIRST_PLAYER_HUMAN;
    EXPECT_FALSE(
        QorXmlUtil::getInstance()->readChessManual("CMD_HC", record, gridNumType, firstPlayer));
}

TEST_F(LocalDataIOTest, PlayingOneModeLeavesTheOthersSizeAndFirstPlayer) {
    ASSERT_TRUE(QorXmlUtil::getInstance()->createXmlFile());
    // The computer opens a game on 15 lines.
    enter(SCENE_HUMAN_COMPUTER);
    std::vector<tagQorManualItem*> one = firstMoves(1);
    holder()->saveManualToLocal(&one, GRID_NUM_15, FIRST_PLAYER_COMPUTER);
    // A two-player game on 19 lines in between.
    enter(SCENE_HUMAN_HUMAN);
    std::vector<tagQorManualItem*> two = firstMoves(2);
    holder()->saveManualToLocal(&two, GRID_NUM_19, FIRST_PLAYER_HUMAN);
    EXPECT_EQ(holder()->getManualGridNumFromLocal(), GRID_NUM_19);
    EXPECT_EQ(holder()->getManualFirstFromLocal(), FIRST_PLAYER_HUMAN);
    // Back at the computer game: it resumes as it was left, and is saved so.
    enter(SCENE_HUMAN_COMPUTER);
    EXPECT_EQ(holder()->getManualGridNumFromLocal(), GRID_NUM_15);
    EXPECT_EQ(holder()->getManualFirstFromLocal(), FIRST_PLAYER_COMPUTER);
    EXPECT_EQ(holder()->getManualFromLocal()->size(), 1u);
    // The two-player game was saved last, yet this export must write the computer game's own
    // values: 15 lines, one step and first player 0.
    holder()->exportManual();
    EXPECT_NE(readFile("qor.xml").find("<CMD_HC nGridNumType=\"15\" nStep=\"1\" "
                                       "nFirstPlayer=\"0\">"),
              std::string::npos);
    // Outside the offline games the answers are those of the record worked on last.
    enter(SCENE_MAIN_MENU);
    // Asking for and exporting the computer game's record did not make it the last one worked on.
    // The two-player save on 19 lines came later than the computer save on 15, so 19 is the
    // answer.
    EXPECT_EQ(holder()->getManualGridNumFromLocal(), GRID_NUM_19);
}

TEST_F(LocalDataIOTest, TheRecordSharesTheGivenItems) {
    ASSERT_TRUE(QorXmlUtil::getInstance()->createXmlFile());
    enter(SCENE_HUMAN_HUMAN);
    holder()->saveManualToLocal(&m_record, GRID_NUM_13, FIRST_PLAYER_HUMAN);
    // Comparing vectors of pointers compares addresses, so this holds only if the holder keeps the
    // caller's own items. They must therefore live as long as the record is in use.
    EXPECT_EQ(*holder()->getManualFromLocal(), m_record);
}

}  // namespace
