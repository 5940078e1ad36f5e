/*
 * Checks CEveluation at two levels. The line tests hand AnalysisLine one row of cells and compare
 * the record it leaves, turned into text by recordText, with an expected string. The position
 * tests lay out a whole board with setBoard, set the global g_grid_num and compare the score from
 * Eveluate. Two further tests loop over the sizes 13, 15, 17 and 19, checking the PosValue table
 * and the finding of a five in four directions. The size must be set before Eveluate is called.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Classes/Game/AI/CEveluation.h"
#include "tests/ai/BoardText.h"

namespace {

using qor_test::lineCells;
using qor_test::setBoard;

// The line record as text: '0' not analysed, '-' analysed, otherwise the pattern code.
std::string recordText(const CEveluation& eveluation, int length) {
    std::string text;
    for (int k = 0; k < length; ++k) {
        const unsigned char code = eveluation.getLineRecord()[k];
        // Gives one character per cell, which works for codes 0 to 9. The line ..xxx..... analysed
        // from index 2 reads 00--500000.
        text.push_back(code == LINE_ANALYSED ? '-' : static_cast<char>('0' + code));
    }
    return text;
}

struct LineCase {
    const char* name;
    const char* line;  // 'x' the stone's colour, 'o' the other colour, '.' empty
    // The first cell of the run to analyse, in every case below.
    int index;
    const char* record;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

// On the ten-cell lines used here, a two starting at index 3 is live, code 4, while the same two
// starting at index 1 or 2 is recorded with code 1.
class AnalysisLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(AnalysisLineTest, RecordsThePatternOfTheRun) {
    const LineCase& c = GetParam();
    CEveluation eveluation;
    const std::string cells = lineCells(c.line);
    // Black is stored as byte 0, so the length has to come from cells.size() and not from a
    // terminator.
    eveluation.AnalysisLine(reinterpret_cast<const unsigned char*>(cells.data()),
                            static_cast<int>(cells.size()), c.index);
    EXPECT_EQ(recordText(eveluation, static_cast<int>(cells.size())), c.record) << c.line;
}

// The expected codes are 7 for five or more, 6 for a live four, 3 for a four with one way to five,
// 5 and 2 for a live and a closed three, 4 and 1 for a live and a closed two. Fives, solid fours
// and plain twos carry the code on the run's first cell, plain threes on the last, and shapes
// completed across a gap on the cell beside the gap. So x.xxx..... gets two codes: 3 at index 2
// and 2 at index 4. A run that cannot reach five, as in oxxxxo, is only marked analysed.
INSTANTIATE_TEST_SUITE_P(
    Patterns, AnalysisLineTest,
    ::testing::Values(LineCase{"ShortLine", "xx..", 0, "----"},
                      LineCase{"NoRoomForFive", "o.xx.o....", 2, "0----00000"},
                      LineCase{"Single", "....x.....", 4, "0000-00000"},
                      LineCase{"Five", "..xxxxx...", 2, "007----000"},
                      LineCase{"SixIsFive", "xxxxxx....", 0, "7-----0000"},
                      LineCase{"LiveFour", ".xxxx.....", 1, "06---00000"},
                      LineCase{"FourClosedByOther", "oxxxx.....", 1, "03---00000"},
                      LineCase{"FourClosedByEdge", "xxxx......", 0, "3---000000"},
                      LineCase{"FourClosedRightByOther", ".xxxxo....", 1, "03---00000"},
                      LineCase{"FourClosedRightByEdge", "......xxxx", 6, "0000003---"},
                      LineCase{"FourClosedBothEnds", "oxxxxo....", 1, "0----00000"},
                      LineCase{"LiveThree", "..xxx.....", 2, "00--500000"},
                      LineCase{"LiveThreeNextToEdge", ".xxx......", 1, "0--5000000"},
                      LineCase{"ThreeClosedByOther", "oxxx......", 1, "0--2000000"},
                      LineCase{"ThreeClosedByEdge", "xxx.......", 0, "--20000000"},
                      LineCase{"ThreeClosedRightByOther", "..xxxo....", 2, "002--00000"},
                      LineCase{"ThreeClosedRightByEdge", ".......xxx", 7, "00000002--"},
                      LineCase{"GapBeforeThree", "x.xxx.....", 2, "-03-200000"},
                      LineCase{"GapBeforeClosedThree", "x.xxxo....", 2, "-03--00000"},
                      LineCase{"GapAfterThree", "..xxx.x...", 2, "00--30-000"},
                      LineCase{"LiveTwo", "...xx.....", 3, "0004-00000"},
                      LineCase{"TwoAtIndexOne", ".xx.......", 1, "01-0000000"},
                      LineCase{"TwoAtIndexTwo", "..xx......", 2, "001-000000"},
                      LineCase{"TwoOnTheLastCell", "........xx", 8, "00000000--"},
                      LineCase{"TwoBeforeTheLastTwoCells", "......xx.x", 6, "0000004-00"},
                      LineCase{"TwoClosedRightByOther", "...xxo....", 3, "0001-00000"},
                      LineCase{"TwoGapTwoFromTheRight", "xx.xx.....", 3, "--03-00000"},
                      LineCase{"TwoGapTwoFromTheLeft", "xx.xx.....", 0, "-30--00000"},
                      LineCase{"GapBeforeOpenTwo", ".x.xx.....", 3, "0-05-00000"},
                      LineCase{"GapBeforeClosedTwo", ".x.xxo....", 3, "0-02-00000"},
                      LineCase{"OtherBeforeGapBeforeTwo", "ox.xx.....", 3, "0001-00000"},
                      LineCase{"GapAfterTwo", "...xx.x...", 3, "000-50-000"},
                      LineCase{"GapAfterTwoNearTheEdge", "..xx.x....", 2, "00-20-0000"},
                      LineCase{"TwoGapTwoAfterTwo", "...xx.xx..", 3, "000-30--00"},
                      LineCase{"GapAfterTwoClosedByOther", "...xx.xo..", 3, "000--00000"}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

struct EveluateCase {
    const char* name;
    int gridNum;
    std::vector<const char*> rows;
    bool whiteToMove;
    // Seen from the side to move: a lone black stone in the centre of 15 lines is 7 for black and
    // -7 for white.
    int score;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of
// EveluateCase.
void PrintTo(const EveluateCase& c, std::ostream* os) {
    *os << c.name;
}

// Boards of 15 lines unless said; rows from the top.
const char* const kEmpty = "";

class EveluateTest : public ::testing::TestWithParam<EveluateCase> {};

TEST_P(EveluateTest, ScoresThePosition) {
    const EveluateCase& c = GetParam();
    // The size is a global that outlives a test, and the loops below leave it at 19, so each case
    // sets its own.
    g_grid_num = c.gridNum;
    CEveluation eveluation;
    QorBoard board;
    setBoard(board, c.rows);
    EXPECT_EQ(eveluation.Eveluate(board, c.whiteToMove), c.score);
}

// The fixed scores are 9999 for a five, 9990 and 9980 for the mover's live and sleeping four,
// -9970 for the other side's live four, -9960 for its sleeping four with a live three, 9950 for
// the mover's live three and -9940 for the other side's two live threes. One case holds shapes for
// both -9960 and 9950, and -9960 wins. Other positions get a sum of pattern and position values,
// the mover's minus the other side's. The corner diagonal on 15 lines gives 0 + 1 + 1 + 0 = 2, as
// four cells cannot hold a five.
INSTANTIATE_TEST_SUITE_P(
    Positions, EveluateTest,
    ::testing::Values(
        EveluateCase{"EmptyBoard", 15, {kEmpty}, false, 0},
        EveluateCase{
            "CentreStoneBlackToMove", 15, {"", "", "", "", "", "", "", ".......x"}, false, 7},
        EveluateCase{
            "CentreStoneWhiteToMove", 15, {"", "", "", "", "", "", "", ".......x"}, true, -7},
        EveluateCase{"CentreStoneOn19Lines",
                     19,
                     {"", "", "", "", "", "", "", "", "", ".........x"},
                     false,
                     9},
        EveluateCase{
            "BlackFiveWhiteToMove", 15, {"", "", "", "", "", "", "", "...xxxxx"}, true, -9999},
        EveluateCase{
            "BlackFiveBlackToMove", 15, {"", "", "", "", "", "", "", "...xxxxx"}, false, 9999},
        EveluateCase{"WhiteFiveBlackToMove", 15, {"o", "o", "o", "o", "o"}, false, -9999},
        EveluateCase{"BlackSixWhiteToMove", 15, {"", "", "xxxxxx"}, true, -9999},
        EveluateCase{"BothFivesBlackFoundFirst", 15, {"xxxxx", "", "ooooo"}, true, -9999},
        EveluateCase{"OwnLiveFour", 15, {"", "", "", "", "", "", "", "...xxxx"}, false, 9990},
        EveluateCase{"TwoSleepingFoursMakeALiveFour",
                     15,
                     {"xxxx", "", "", "", "", "", "", "", "", "", "", "", "", "", "xxxx"},
                     false,
                     9990},
        EveluateCase{"OwnSleepingFour", 15, {"xxxx"}, false, 9980},
        EveluateCase{"OtherLiveFour", 15, {"", "", "", "", "", "", "", "...xxxx"}, true, -9970},
        EveluateCase{"OtherSleepingFourAndLiveThree",
                     15,
                     {"xxxx", "", "", "", "", "", "", ".....xxx"},
                     true,
                     -9960},
        EveluateCase{"OtherSleepingFourAndLiveThreeBeatOwnLiveThree",
                     15,
                     {"oooo", "", "", "", "", "", "", ".....xxx", "", "", "", ".....ooo"},
                     false,
                     -9960},
        EveluateCase{"OwnLiveThree", 15, {"", "", "", "", "", "", "", ".....xxx"}, false, 9950},
        // Black's live three (200 + 5 + 6 + 7) against white's sleeping four on the edge.
        EveluateCase{"OwnLiveThreeAgainstSleepingFourIsSummed",
                     15,
                     {"oooo", "", "", "", "", "", "", ".....xxx"},
                     false,
                     218},
        EveluateCase{"OtherTwoLiveThrees",
                     15,
                     {"", "", "", "", "", "", "", ".....xxx", "", "", "", ".....xxx"},
                     true,
                     -9940},
        // Two live twos: black 4 + 6 + 7, white 4 + 3 + 3.
        EveluateCase{
            "LiveTwosOfBothSides", 15, {"", "", "", "......oo", "", "", "", "......xx"}, false, 7},
        // As above, and a black sleeping two on the edge row adds 1.
        EveluateCase{
            "LiveAndSleepingTwos",
            15,
            {"", "", "", "......oo", "", "", "", "......xx", "", "", "", "", "", "", ".xx"},
            false,
            8},
        // A sleeping three closed by white: 10 + position values 2 + 3 + 4, against 4.
        EveluateCase{"SleepingThree", 15, {"", "", "", "", "..xxxo"}, false, 15},
        // A two starting at index 1 is sleeping: 1 + position values 1 + 2.
        EveluateCase{"TwoAtIndexOneSleeps", 15, {"", "", "", "", "", "", "", ".xx"}, false, 4},
        // A two on the last cell adds nothing: position values 1 + 0.
        EveluateCase{"TwoOnTheLastCellAddsNothing",
                     15,
                     {"", "", "", "", "", "", "", ".............xx"},
                     false,
                     1},
        // Four stones on a corner diagonal of four cells: position values only.
        EveluateCase{"CornerDiagonalIsNoPattern", 15, {"...x", "..x", ".x", "x"}, false, 2},
        EveluateCase{"CornerDiagonalOn13Lines",
                     13,
                     {".........x", "..........x", "...........x", "............x"},
                     false,
                     2}),
    [](const ::testing::TestParamInfo<EveluateCase>& info) {
        // Case names become part of the test names, so each must be unique within its suite and
        // use letters and digits.
        return std::string(info.param.name);
    });

TEST(PosValue, IsTheDistanceToTheNearestEdgeForEverySize) {
    CEveluation eveluation;
    QorBoard board;
    setBoard(board, {kEmpty});
    for (int n : {13, 15, 17, 19}) {
        // One evaluator serves all sizes, so the table has to follow g_grid_num at each Eveluate
        // call.
        g_grid_num = n;
        eveluation.Eveluate(board, false);
        EXPECT_EQ(PosValue[n / 2][n / 2], (n - 1) / 2) << n;
        EXPECT_EQ(PosValue[0][n - 1], 0) << n;
        // Row 2 is 2 away from the top and column n - 4 is 3 away from the right edge; the smaller
        // distance counts.
        EXPECT_EQ(PosValue[2][n - 4], 2) << n;
        EXPECT_EQ(PosValue[n - 1][n / 2], 0) << n;
        // Cells outside the board in play are worth nothing.
        if (n < 19) {
            // Row n is the first row past the board, row 13 for n = 13.
            EXPECT_EQ(PosValue[n][n / 2], 0) << n;
        }
    }
}

// Runs along each direction, touching the edges of every size.
TEST(Eveluate, FindsFiveInEveryDirectionOnEverySize) {
    CEveluation eveluation;
    for (int n : {13, 15, 17, 19}) {
        g_grid_num = n;
        const int last = n - 1;
        QorBoard board;
        for (int dir = 0; dir < 4; ++dir) {
            // Cleared for each direction, or a five left from the one before would satisfy the
            // checks.
            setBoard(board, {kEmpty});
            for (int k = 0; k < 5; ++k) {
                // With n = 15 the cells, as row and column, run from (14, 14) to (14, 10), from
                // (0, 14) to (4, 14), from (14, 14) to (10, 10) and from (0, 14) to (4, 10).
                switch (dir) {
                    case 0:  // the last row, ending in the last column
                        board[last][last - k] = STONE_COLOR_WHITE;
                        break;
                    case 1:  // the last column, from the top
                        board[k][last] = STONE_COLOR_WHITE;
                        break;
                    case 2:  // the main diagonal, ending in the corner
                        board[last - k][last - k] = STONE_COLOR_WHITE;
                        break;
                    case 3:  // the anti-diagonal through the top-right corner
                        board[k][last - k] = STONE_COLOR_WHITE;
                        break;
                }
            }
            // The stones are white, so the same board must be won with white to move and lost with
            // black to move.
            EXPECT_EQ(eveluation.Eveluate(board, true), 9999) << n << " lines, direction " << dir;
            EXPECT_EQ(eveluation.Eveluate(board, false), -9999) << n << " lines, direction " << dir;
        }
    }
}

}  // namespace
