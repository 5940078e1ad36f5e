/*
 * Checks how QorXmlUtil stores a game's moves in the ChessManual part of qor.xml and reads them
 * back. Some tests write a record and compare the file's text; others put hand-made XML on disk
 * through openWith and read that. Reads go through ReadBack, whose starting values differ from the
 * reader's own defaults, so a test can see whether a read touched its outputs. The file has to be
 * opened with createXmlFile before any read or write.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Classes/Data/QorXmlUtil.h"
#include "DataFixture.h"

namespace {

// A record of the test's own items, handed to the file as pointers.
struct Record {
    // The pointers are taken only after items holds its final elements, because growing the vector
    // later would leave them dangling. A copied Record would still point into the items of its
    // source.
    explicit Record(std::vector<tagQorManualItem> moves) : items(std::move(moves)) {
        for (tagQorManualItem& item : items) {
            pointers.push_back(&item);
        }
    }
    std::vector<tagQorManualItem> items;
    std::vector<tagQorManualItem*> pointers;
};

// What a read gave back; frees the items the read made.
struct ReadBack {
    // The reader allocates each item and the caller owns it. A ReadBack must not be copied, or
    // both copies would delete the same items.
    ~ReadBack() {
        for (tagQorManualItem* item : record) {
            delete item;
        }
    }
    bool ok = false;
    std::vector<tagQorManualItem*> record;
    // 19 lines and the human first are markers: a successful read of a record without these
    // attributes gives 13 and the computer, so finding the markers afterwards means that nothing
    // was assigned.
    emGridNumType gridNumType = GRID_NUM_19;
    emFirstPlayer firstPlayer = FIRST_PLAYER_HUMAN;
};

// The x coordinate equals the index, so no point repeats. Move 9, for example, is colour 1 at (9,
// 4). Up to 13 moves fit on the smallest board used here.
std::vector<tagQorManualItem> alternatingMoves(int count) {
    std::vector<tagQorManualItem> moves;
    for (int i = 0; i < count; ++i) {
        moves.push_back({i % 2, i, i / 2});
    }
    return moves;
}

class ChessManualTest : public DataFixture {
protected:
    QorXmlUtil* xml() { return QorXmlUtil::getInstance(); }

    void read(const std::string& name, ReadBack& out) {
        out.ok = xml()->readChessManual(name, out.record, out.gridNumType, out.firstPlayer);
    }

    // Opens a file holding `chessManual` as its record part.
    void openWith(const std::string& chessManual) {
        writeFile("qor.xml", "<LocalData/>\n" + chessManual);
        // A failure here ends only this helper, not the test that called it.
        ASSERT_TRUE(xml()->createXmlFile());
    }
};

TEST_F(ChessManualTest, ARecordIsWrittenInTheFileFormatAndReadBack) {
    ASSERT_TRUE(xml()->createXmlFile());
    Record record({{0, 7, 7}, {1, 8, 7}, {0, 7, 8}});
    EXPECT_TRUE(
        xml()->writeChessManual("CMD_HC", &record.pointers, GRID_NUM_15, FIRST_PLAYER_COMPUTER));
    // The expected text fixes the attribute order, the indentation and the numbering from
    // chessStep_0. The computer as first player is stored as 0.
    EXPECT_NE(readFile("qor.xml").find("<ChessManual 棋谱数据=\"1.0\">\n"
                                       "    <CMD_HC nGridNumType=\"15\" nStep=\"3\" "
                                       "nFirstPlayer=\"0\">\n"
                                       "        <chessStep_0 nColor=\"0\" nX=\"7\" nY=\"7\"/>\n"
                                       "        <chessStep_1 nColor=\"1\" nX=\"8\" nY=\"7\"/>\n"
                                       "        <chessStep_2 nColor=\"0\" nX=\"7\" nY=\"8\"/>\n"
                                       "    </CMD_HC>\n"
                                       "</ChessManual>\n"),
              std::string::npos)
        << readFile("qor.xml");

    // Opening the file again makes the read depend on what was saved, not on the document still in
    // memory.
    ASSERT_TRUE(xml()->createXmlFile());
    ReadBack back;
    read("CMD_HC", back);
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.gridNumType, GRID_NUM_15);
    EXPECT_EQ(back.firstPlayer, FIRST_PLAYER_COMPUTER);
    ASSERT_EQ(back.record.size(), 3u);
    EXPECT_EQ(back.record[1]->nColor, 1);
    EXPECT_EQ(back.record[1]->nX, 8);
    EXPECT_EQ(back.record[1]->nY, 7);
}

// Ten moves are stored as chessStep_0 to chessStep_9. After the shorter write the last one must be
// chessStep_2, so a leftover chessStep_3 would show that old moves survived.
TEST_F(ChessManualTest, AShorterRecordReplacesEveryOldMove) {
    ASSERT_TRUE(xml()->createXmlFile());
    Record ten(alternatingMoves(10));
    Record three(alternatingMoves(3));
    ASSERT_TRUE(xml()->writeChessManual("CMD_HH", &ten.pointers, GRID_NUM_13, FIRST_PLAYER_HUMAN));
    ASSERT_TRUE(
        xml()->writeChessManual("CMD_HH", &three.pointers, GRID_NUM_13, FIRST_PLAYER_HUMAN));
    const std::string file = readFile("qor.xml");
    EXPECT_NE(file.find("nStep=\"3\""), std::string::npos);
    EXPECT_NE(file.find("chessStep_2"), std::string::npos);
    EXPECT_EQ(file.find("chessStep_3"), std::string::npos);
    ReadBack back;
    read("CMD_HH", back);
    EXPECT_EQ(back.record.size(), 3u);
}

// The empty write returns false and yet changes the file: the moves go, while 17, 2 and 1 stay
// from the earlier write instead of the new board size and first player. The later read fails
// although nStep still says 2, because there is no first move.
TEST_F(ChessManualTest, AnEmptyRecordRemovesTheMovesButKeepsTheOldAttributes) {
    ASSERT_TRUE(xml()->createXmlFile());
    Record two(alternatingMoves(2));
    Record none({});
    ASSERT_TRUE(xml()->writeChessManual("CMD_HC", &two.pointers, GRID_NUM_17, FIRST_PLAYER_HUMAN));
    EXPECT_FALSE(
        xml()->writeChessManual("CMD_HC", &none.pointers, GRID_NUM_13, FIRST_PLAYER_COMPUTER));
    const std::string file = readFile("qor.xml");
    EXPECT_NE(file.find("<CMD_HC nGridNumType=\"17\" nStep=\"2\" nFirstPlayer=\"1\"/>"),
              std::string::npos)
        << file;
    ReadBack back;
    read("CMD_HC", back);
    EXPECT_FALSE(back.ok);
    EXPECT_EQ(back.gridNumType, GRID_NUM_19);
}

// nStep is an upper bound, so 5 with two elements gives two moves. After the first move the
// elements are taken by position: the one named "other" counts too.
TEST_F(ChessManualTest, AStepCountBeyondTheMovesReadsTheMovesThereAre) {
    openWith(
        "<ChessManual><CMD_HC nGridNumType=\"15\" nStep=\"5\" nFirstPlayer=\"1\">"
        "<chessStep_0 nColor=\"0\" nX=\"1\" nY=\"1\"/><other nColor=\"1\" nX=\"2\" nY=\"2\"/>"
        "</CMD_HC></ChessManual>");
    ReadBack back;
    read("CMD_HC", back);
    ASSERT_TRUE(back.ok);
    ASSERT_EQ(back.record.size(), 2u);
    EXPECT_EQ(back.record[1]->nX, 2);
}

// An absent nStep is not covered here, but the other attributes are: the board falls back to 13,
// the first player to the computer, and a move's colour and coordinates to 0.
TEST_F(ChessManualTest, MissingAttributesReadAsTheirDefaults) {
    openWith(
        "<ChessManual><CMD_HC nStep=\"2\"><chessStep_0 nColor=\"1\"/><chessStep_1 nX=\"3\"/>"
        "</CMD_HC></ChessManual>");
    ReadBack back;
    read("CMD_HC", back);
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.gridNumType, GRID_NUM_13);
    EXPECT_EQ(back.firstPlayer, FIRST_PLAYER_COMPUTER);
    ASSERT_EQ(back.record.size(), 2u);
    EXPECT_EQ(back.record[0]->nColor, 1);
    EXPECT_EQ(back.record[0]->nX, 0);
    EXPECT_EQ(back.record[1]->nX, 3);
    EXPECT_EQ(back.record[1]->nColor, 0);
}

// The first move is looked up by its name, so a lone chessStep_1 does not start a record. The
// second read asks for a group that is absent altogether; both share one ReadBack, so the empty
// vector speaks for both.
TEST_F(ChessManualTest, ARecordWithoutAFirstMoveIsNoRecord) {
    openWith("<ChessManual><CMD_HC nStep=\"1\"><chessStep_1 nX=\"3\"/></CMD_HC></ChessManual>");
    ReadBack back;
    read("CMD_HC", back);
    read("CMD_HH", back);
    EXPECT_FALSE(back.ok);
    EXPECT_TRUE(back.record.empty());
}

// The field what becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
struct BadRecordCase {
    const char* what;
    const char* element;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const BadRecordCase& c, std::ostream* os) {
    *os << c.what;
}

class BadRecordTest : public ChessManualTest,
                      public ::testing::WithParamInterface<BadRecordCase> {};

// The vector already holds an item before the read. A refused record must neither clear it nor add
// to it, and must leave the board size and first player at their markers. ReadBack's destructor
// frees the item made here.
TEST_P(BadRecordTest, IsTreatedAsNoRecord) {
    openWith(std::string("<ChessManual>") + GetParam().element + "</ChessManual>");
    ReadBack back;
    tagQorManualItem kept{1, 2, 3};
    back.record.push_back(new tagQorManualItem(kept));
    read("CMD_HC", back);
    EXPECT_FALSE(back.ok);
    EXPECT_EQ(back.gridNumType, GRID_NUM_19);
    EXPECT_EQ(back.firstPlayer, FIRST_PLAYER_HUMAN);
    ASSERT_EQ(back.record.size(), 1u);
    EXPECT_EQ(back.record[0]->nY, 3);
}

// Each case breaks one rule: 14 is no board size, x = 13 is past the last index 12 of a 13-line
// board, y is negative, x = 40 is beyond even 19 lines, colour 2 is neither 0 nor 1, and the point
// (4, 5) is taken twice. The absent nFirstPlayer is not the reason for the refusal, since it has a
// default.
INSTANTIATE_TEST_SUITE_P(
    Records, BadRecordTest,
    ::testing::Values(BadRecordCase{"size",
                                    "<CMD_HC nGridNumType=\"14\" nStep=\"1\">"
                                    "<chessStep_0 nColor=\"0\" nX=\"1\" nY=\"1\"/></CMD_HC>"},
                      BadRecordCase{"x",
                                    "<CMD_HC nGridNumType=\"13\" nStep=\"1\">"
                                    "<chessStep_0 nColor=\"0\" nX=\"13\" nY=\"1\"/></CMD_HC>"},
                      BadRecordCase{"y",
                                    "<CMD_HC nGridNumType=\"19\" nStep=\"1\">"
                                    "<chessStep_0 nColor=\"0\" nX=\"1\" nY=\"-1\"/></CMD_HC>"},
                      BadRecordCase{"far",
                                    "<CMD_HC nGridNumType=\"19\" nStep=\"1\">"
                                    "<chessStep_0 nColor=\"0\" nX=\"40\" nY=\"1\"/></CMD_HC>"},
                      BadRecordCase{"colour",
                                    "<CMD_HC nGridNumType=\"15\" nStep=\"1\">"
                                    "<chessStep_0 nColor=\"2\" nX=\"1\" nY=\"1\"/></CMD_HC>"},
                      BadRecordCase{"twice",
                                    "<CMD_HC nGridNumType=\"15\" nStep=\"2\">"
                                    "<chessStep_0 nColor=\"0\" nX=\"4\" nY=\"5\"/>"
                                    "<chessStep_1 nColor=\"1\" nX=\"4\" nY=\"5\"/></CMD_HC>"}),
    [](const ::testing::TestParamInfo<BadRecordCase>& info) { return info.param.what; });

TEST_F(ChessManualTest, MoreMovesThanTheBoardHoldsIsNoRecord) {
    // 170 moves on 13 lines (169 points): at least one point must be taken twice, and the
    // count alone is over the limit.
    std::string moves;
    // The second % 13 keeps y on the board, so no coordinate is out of range. Move 169 lands on
    // (0, 0), where move 0 already stands.
    for (int i = 0; i < 170; ++i) {
        moves += "<chessStep_" + std::to_string(i) + " nColor=\"" + std::to_string(i % 2) +
                 "\" nX=\"" + std::to_string(i % 13) + "\" nY=\"" + std::to_string(i / 13 % 13) +
                 "\"/>";
    }
    openWith("<ChessManual><CMD_HC nGridNumType=\"13\" nStep=\"170\">" + moves +
             "</CMD_HC></ChessManual>");
    ReadBack back;
    read("CMD_HC", back);
    EXPECT_FALSE(back.ok);
}

// The largest record accepted on 13 lines: 13 * 13 = 169 moves, each on its own point. The last,
// move 168, is at (12, 12).
TEST_F(ChessManualTest, AFullBoardIsARecord) {
    std::string moves;
    for (int i = 0; i < 169; ++i) {
        moves += "<chessStep_" + std::to_string(i) + " nColor=\"" + std::to_string(i % 2) +
                 "\" nX=\"" + std::to_string(i % 13) + "\" nY=\"" + std::to_string(i / 13) + "\"/>";
    }
    openWith("<ChessManual><CMD_HC nGridNumType=\"13\" nStep=\"169\">" + moves +
             "</CMD_HC></ChessManual>");
    ReadBack back;
    read("CMD_HC", back);
    EXPECT_TRUE(back.ok);
    EXPECT_EQ(back.record.size(), 169u);
}

}  // namespace
