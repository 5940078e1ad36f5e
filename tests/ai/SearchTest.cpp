#include <gtest/gtest.h>

#include "tests/ai/SearchEngineFixture.h"

namespace {

using SearchTest = qor_test::SearchEngineFixture;

TEST_F(SearchTest, PlaysTheCentreOfAnEmptyBoardOnEverySize) {
    for (int n : {13, 15, 17, 19}) {
        const _stonemove move = search(n, {""});
        EXPECT_EQ(move.x, n / 2) << n;
        EXPECT_EQ(move.y, n / 2) << n;
        EXPECT_EQ(board[n / 2][n / 2], STONE_COLOR_BLACK) << n;
    }
}

// Stored values of the smaller board would otherwise answer the single-stone positions of
// the larger one with the smaller board's position values.
TEST_F(SearchTest, PlaysTheCentreAfterAGameOnAnotherSize) {
    search(13, {""});
    search(13, {"", "", "", "", "", "......o", "......x"});
    const _stonemove move = search(15, {""});
    EXPECT_EQ(move.x, 7);
    EXPECT_EQ(move.y, 7);
}

TEST_F(SearchTest, MakesFiveEvenWhenTheOpponentHasAFour) {
    const _stonemove move = search(15, {"", "", "", "..xoooo", "", "", "", "..oxxxx"});
    EXPECT_EQ(move.x, 7);
    EXPECT_EQ(move.y, 7);
    EXPECT_EQ(engine.getRootValue(), 9999);
}

TEST_F(SearchTest, BlocksTheOpponentsOnlyFivePoint) {
    const _stonemove move = search(15, {"", "", "", "", "....x", "....x", "", "..xoooo"});
    EXPECT_EQ(move.x, 7);
    EXPECT_EQ(move.y, 7);
}

TEST_F(SearchTest, GivesTheSameMoveTwice) {
    const std::vector<const char*> rows = {"",         "",          "",          "",       "",
                                           ".....o.x", "......xo.", ".....xo..", "....o.x"};
    const _stonemove first = search(15, rows);
    const int firstValue = engine.getRootValue();
    const _stonemove second = search(15, rows);
    EXPECT_EQ(second.x, first.x);
    EXPECT_EQ(second.y, first.y);
    EXPECT_EQ(engine.getRootValue(), firstValue);
}

// Every point of the last rows and columns needs keys of its own: the one block among many
// points of higher position value is found only when each root move gets its own value.
TEST_F(SearchTest, TellsApartThePointsOfTheLastRowsAndColumnsOn19Lines) {
    qor_test::setBoard(board, {""});
    for (int x = 10; x <= 13; ++x) {
        board[18][x] = STONE_COLOR_WHITE;
    }
    board[18][9] = STONE_COLOR_BLACK;
    _stonemove move = search(19);
    EXPECT_EQ(move.x, 14);
    EXPECT_EQ(move.y, 18);

    qor_test::setBoard(board, {""});
    for (int y = 10; y <= 13; ++y) {
        board[y][18] = STONE_COLOR_WHITE;
    }
    board[9][18] = STONE_COLOR_BLACK;
    move = search(19);
    EXPECT_EQ(move.x, 18);
    EXPECT_EQ(move.y, 14);
}

// All eight neighbours of the centre tie; the first in the row-by-row order wins.
TEST_F(SearchTest, BreaksTiesByPositionValueThenRowThenColumn) {
    _stonemove move = search(15, {"", "", "", "", "", "", "", ".......o"});
    EXPECT_EQ(move.x, 6);
    EXPECT_EQ(move.y, 6);
    // (7, 6) and (6, 7) tie, each making a live two with the black stone: the higher row wins
    // although its column is further right.
    move = search(15, {"", "", "", "", "", "", "......x", ".......o"});
    EXPECT_EQ(move.x, 7);
    EXPECT_EQ(move.y, 6);
    EXPECT_EQ(engine.getRootValue(), 9);
}

}  // namespace
