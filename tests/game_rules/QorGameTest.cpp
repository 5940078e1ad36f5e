/*
 * Checks the rules of QorGame: finding fives, passing the turn, taking back, dropping bad moves
 * and running the computer's search. The tests share one QorGame instance, so a test calls
 * InitGame before it plays, and reads the outcome from the reports sent to a registered listener
 * as well as from the getters. A search runs on a worker thread and only queues its move; the test
 * has to drain the main thread queue before that move is placed and reported.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <ostream>
#include <thread>
#include <vector>

#include "Classes/Game/QorGame.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/Ref.h"

namespace {

// The game's listener: keeps every report it receives.
class ReportRecorder : public engine::Ref {
public:
    // Takes ownership of the report, which is deleted with the recorder, so the game must hand
    // over a separate heap object on each call.
    void onMove(QorCallBackInfo* info) { reports.emplace_back(info); }

    std::vector<std::unique_ptr<QorCallBackInfo>> reports;
};

class QorGameTest : public ::testing::Test {
protected:
    QorGameTest() : game(QorGame::getInstance()), recorder(new ReportRecorder()) {
        game->SetMoveCallBack(recorder,
                              static_cast<QorGame::SEL_MoveCallBack>(&ReportRecorder::onMove));
        // Gives up the reference from new, leaving the game as the only owner. The raw recorder
        // pointer is valid only while the recorder stays registered, unless a test retains it
        // first.
        recorder->release();
    }

    // Unregistering drops the game's reference, the last one, which frees the recorder and its
    // reports. It also keeps the shared game from calling a listener of a finished test.
    ~QorGameTest() override { game->SetMoveCallBack(nullptr, nullptr); }

    // Needs at least one report, since back() on an empty vector is undefined; tests whose report
    // count is in doubt assert it first.
    const QorCallBackInfo& lastReport() const { return *recorder->reports.back(); }

    // Waits for the search worker to hand its move to the main thread, then runs it there.
    static void runHandBack() {
        // The limit turns a hand-back that never comes into a failure instead of an endless wait.
        // The ASSERT leaves only this function, so the calling test still runs on and has to check
        // its reports itself.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (engine::MainThreadQueue::instance().pending() == 0) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no hand-back";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        engine::MainThreadQueue::instance().drain();
    }

    QorGame* game;
    ReportRecorder* recorder;
};

// One straight line of stones: count stones of one colour from (x, y), each a step of (dx, dy)
// from the one before, and the result expected after the last. LastColumn, for example, fills (14,
// 10) to (14, 14).
struct FiveCase {
    const char* name;
    int gridNum;
    int colour;
    int x;
    int y;
    int dx;
    int dy;
    int count;
    int result;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const FiveCase& c, std::ostream* os) {
    *os << c.name;
}

class FiveTest : public QorGameTest, public ::testing::WithParamInterface<FiveCase> {};

TEST_P(FiveTest, ReportsWhatThePositionShows) {
    const FiveCase& c = GetParam();
    game->InitGame(c.gridNum);
    for (int k = 0; k < c.count; ++k) {
        // manualMove accepts the same colour again and again, which playerMove would refuse as out
        // of turn. Every stone sends a report, so the number of reports must equal count.
        game->manualMove(c.x + k * c.dx, c.y + k * c.dy, c.colour);
    }
    ASSERT_EQ(recorder->reports.size(), static_cast<size_t>(c.count));
    EXPECT_EQ(lastReport().result, c.result);
    EXPECT_EQ(game->getResult(), c.result);
}

// The lines hug edges and corners, where a scan for fives is most likely to stop short or run
// over. AntiDiagonalFromTheLastColumn15 goes (14, 3), (13, 4), (12, 5), (11, 6), (10, 7), and its
// siblings repeat that on the other sizes. Six stones count like five for both colours: 2 for
// black, 1 for white; four give 0.
INSTANTIATE_TEST_SUITE_P(
    Lines, FiveTest,
    ::testing::Values(
        FiveCase{"TopEdgeRow", 13, STONE_COLOR_BLACK, 0, 0, 1, 0, 5, 2},
        FiveCase{"LastColumn", 15, STONE_COLOR_WHITE, 14, 10, 0, 1, 5, 1},
        FiveCase{"DiagonalIntoTheCorner", 17, STONE_COLOR_BLACK, 12, 12, 1, 1, 5, 2},
        FiveCase{"AntiDiagonalFromTheLastColumn13", 13, STONE_COLOR_WHITE, 12, 3, -1, 1, 5, 1},
        FiveCase{"AntiDiagonalFromTheLastColumn15", 15, STONE_COLOR_WHITE, 14, 3, -1, 1, 5, 1},
        FiveCase{"AntiDiagonalFromTheLastColumn17", 17, STONE_COLOR_WHITE, 16, 3, -1, 1, 5, 1},
        FiveCase{"AntiDiagonalFromTheLastColumn19", 19, STONE_COLOR_BLACK, 18, 14, -1, 1, 5, 2},
        FiveCase{"BottomRowOf19", 19, STONE_COLOR_WHITE, 14, 18, 1, 0, 5, 1},
        FiveCase{"BlackSix", 19, STONE_COLOR_BLACK, 3, 9, 1, 0, 6, 2},
        FiveCase{"WhiteSix", 15, STONE_COLOR_WHITE, 2, 2, 1, 1, 6, 1},
        FiveCase{"FourIsNoFive", 15, STONE_COLOR_BLACK, 0, 0, 0, 1, 4, 0}),
    [](const ::testing::TestParamInfo<FiveCase>& info) { return std::string(info.param.name); });

TEST_F(QorGameTest, InitGameStartsAnEmptyGameWithBlackHumanToMove) {
    game->InitGame(17);
    EXPECT_EQ(game->getGridNum(), 17);
    EXPECT_EQ(game->getTurn(), STONE_COLOR_BLACK);
    EXPECT_EQ(game->getResult(), GAME_RESULT_NONE);
    EXPECT_EQ(game->getPlayerInfo(0)->index, 0);
    EXPECT_EQ(game->getPlayerInfo(0)->type, PLAYER_TYPE_HUMAN);
    EXPECT_EQ(game->getPlayerInfo(1)->index, 1);
    EXPECT_EQ(game->getPlayerInfo(1)->type, PLAYER_TYPE_COMPUTER);
    // The loops cover 19 x 19 although the game has 17 lines: canMove only tells whether a cell is
    // free and does not apply the current size, so cells beyond it must be cleared too.
    for (int y = 0; y < 19; ++y) {
        for (int x = 0; x < 19; ++x) {
            EXPECT_TRUE(game->canMove(x, y));
        }
    }
    game->setPlayerInfo(0, PLAYER_TYPE_COMPUTER);
    EXPECT_EQ(game->getPlayerInfo(0)->type, PLAYER_TYPE_COMPUTER);
    EXPECT_TRUE(recorder->reports.empty());
}

TEST_F(QorGameTest, PlayerMovePlacesReportsAndPassesTheTurn) {
    game->InitGame(15);
    game->playerMove(7, 7, STONE_COLOR_BLACK);
    ASSERT_EQ(recorder->reports.size(), 1u);
    EXPECT_EQ(lastReport().pos.x, 7);
    EXPECT_EQ(lastReport().pos.y, 7);
    EXPECT_EQ(lastReport().result, GAME_RESULT_NONE);
    // The turn in a report is the one after the move, here already white's.
    EXPECT_EQ(lastReport().turn, STONE_COLOR_WHITE);
    EXPECT_FALSE(lastReport().isRegret);
    EXPECT_FALSE(lastReport().isManual);
    EXPECT_EQ(game->getStone(7, 7), STONE_COLOR_BLACK);
    EXPECT_FALSE(game->canMove(7, 7));
}

TEST_F(QorGameTest, PlayerMoveOfTheWrongColourChangesNothing) {
    game->InitGame(15);
    engine::Log::startCapture();
    game->playerMove(3, 3, STONE_COLOR_WHITE);
    EXPECT_TRUE(engine::Log::capturedContains("DEBUG INFO: playerMove ,error turn!"));
    EXPECT_TRUE(recorder->reports.empty());
    EXPECT_TRUE(game->canMove(3, 3));
    EXPECT_EQ(game->getTurn(), STONE_COLOR_BLACK);

    // The refused move used up neither the cell nor the turn, so black can still play the same
    // point.
    game->playerMove(3, 3, STONE_COLOR_BLACK);
    ASSERT_EQ(recorder->reports.size(), 1u);
    EXPECT_EQ(game->getStone(3, 3), STONE_COLOR_BLACK);
    EXPECT_EQ(game->getTurn(), STONE_COLOR_WHITE);
}

TEST_F(QorGameTest, RegretTakesBackAndFlipsTheTurnOncePerStone) {
    game->InitGame(15);
    game->playerMove(7, 7, STONE_COLOR_BLACK);
    game->playerMove(8, 8, STONE_COLOR_WHITE);
    game->Regret(8, 8);
    // A take-back reports 255, 255 in place of the cell, so a listener has to know by itself which
    // stone went.
    EXPECT_EQ(lastReport().pos.x, 255);
    EXPECT_EQ(lastReport().pos.y, 255);
    EXPECT_EQ(lastReport().result, GAME_RESULT_NONE);
    // Two moves brought the turn back to black; taking one back flips it to white, and the second
    // take-back flips it to black again.
    EXPECT_EQ(lastReport().turn, STONE_COLOR_WHITE);
    EXPECT_TRUE(lastReport().isRegret);
    EXPECT_FALSE(lastReport().isManual);
    EXPECT_TRUE(game->canMove(8, 8));
    game->Regret(7, 7);
    EXPECT_EQ(lastReport().turn, STONE_COLOR_BLACK);
    EXPECT_EQ(recorder->reports.size(), 4u);
    EXPECT_TRUE(game->canMove(7, 7));
}

TEST_F(QorGameTest, RegretClearsAFive) {
    game->InitGame(13);
    for (int x = 0; x < 5; ++x) {
        game->manualMove(x, 0, STONE_COLOR_BLACK);
    }
    ASSERT_EQ(game->getResult(), GAME_RESULT_BLACK_FIVE);
    // Removing the end stone leaves four in the row, so the stored result has to fall back to
    // none.
    game->Regret(4, 0);
    EXPECT_EQ(game->getResult(), GAME_RESULT_NONE);
    EXPECT_EQ(lastReport().result, GAME_RESULT_NONE);
}

TEST_F(QorGameTest, ReplayedMovesAreReportedAsManualAndTheTurnFollowsTheirCount) {
    game->InitGame(15);
    // The colours in a record do not steer the turn.
    game->manualMove(1, 1, STONE_COLOR_BLACK);
    game->manualMove(2, 2, STONE_COLOR_BLACK);
    game->manualMove(3, 3, STONE_COLOR_BLACK);
    ASSERT_EQ(recorder->reports.size(), 3u);
    for (const auto& report : recorder->reports) {
        EXPECT_TRUE(report->isManual);
        EXPECT_FALSE(report->isRegret);
    }
    EXPECT_EQ(lastReport().pos.x, 3);
    // Three moves flip the turn three times, from black to white, to black, to white, although all
    // three stones are black.
    EXPECT_EQ(lastReport().turn, STONE_COLOR_WHITE);
    EXPECT_EQ(game->getTurn(), STONE_COLOR_WHITE);
}

// The rules report the five whether or not the board is full; the game flow decides the end.
TEST_F(QorGameTest, AFiveOnTheLastEmptyPointIsReported) {
    game->InitGame(13);
    // Runs of at most two in every direction, but for four black stones in row 7 that the
    // last point (6, 7) joins with the black stone at (7, 7).
    for (int y = 0; y < 13; ++y) {
        for (int x = 0; x < 13; ++x) {
            // Colours come in pairs along a row and swap from row to row. In row 7 the formula
            // gives black at x = 2, 3, 6 and 7; the override adds 4 and 5, so the last stone
            // completes a line of six from 2 to 7.
            int colour = (x / 2 + y) % 2;
            if (y == 7 && x >= 2 && x <= 5) {
                colour = STONE_COLOR_BLACK;
            }
            if (!(x == 6 && y == 7)) {
                // Filling 168 cells this way sends no reports and leaves black to move, which
                // playerMove and the count of one report below depend on.
                game->setRenjuBoard(x, y, colour);
            }
        }
    }
    // Evaluates the filled position first, so that the five found below can only come from the
    // last stone.
    game->checkResult();
    ASSERT_EQ(game->getResult(), GAME_RESULT_NONE);
    game->playerMove(6, 7, STONE_COLOR_BLACK);
    ASSERT_EQ(recorder->reports.size(), 1u);
    EXPECT_EQ(lastReport().result, GAME_RESULT_BLACK_FIVE);
}

TEST_F(QorGameTest, SetRenjuBoardWritesOneCellAndNothingElse) {
    game->InitGame(15);
    game->playerMove(7, 7, STONE_COLOR_BLACK);
    const size_t reports = recorder->reports.size();
    game->setRenjuBoard(4, 5, STONE_COLOR_BLACK);
    EXPECT_EQ(game->getStone(4, 5), STONE_COLOR_BLACK);
    EXPECT_EQ(game->getTurn(), STONE_COLOR_WHITE);
    EXPECT_EQ(game->getResult(), GAME_RESULT_NONE);
    EXPECT_EQ(recorder->reports.size(), reports);
    int stones = 0;
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            stones += game->canMove(x, y) ? 0 : 1;
        }
    }
    // The two are the played stone at (7, 7) and the one written to (4, 5).
    EXPECT_EQ(stones, 2);
}

struct OnlineMoveCase {
    int x;
    int y;
    int colour;
    bool valid;
};

TEST_F(QorGameTest, MovesFromOutsideAreCheckedAndBadOnesDropped) {
    game->InitGame(15);
    game->setRenjuBoard(7, 7, STONE_COLOR_WHITE);
    // With 15 lines, 14 is the last valid index. (18, 18) would fit the largest board but not this
    // one, and (7, 7) fails because it is occupied, even though place and colour are fine.
    const OnlineMoveCase cases[] = {
        {0, 0, STONE_COLOR_BLACK, true},
        {14, 14, STONE_COLOR_WHITE, true},
        {-1, 3, STONE_COLOR_BLACK, false},
        {3, -1, STONE_COLOR_BLACK, false},
        {15, 3, STONE_COLOR_BLACK, false},
        {3, 15, STONE_COLOR_WHITE, false},
        {18, 18, STONE_COLOR_BLACK, false},
        {1000, 2, STONE_COLOR_BLACK, false},
        {3, 3, 2, false},
        {3, 3, -1, false},
        {3, 3, STONE_EMPTY, false},
        {7, 7, STONE_COLOR_BLACK, false},
    };
    for (const OnlineMoveCase& c : cases) {
        EXPECT_EQ(game->isValidMove(c.x, c.y, c.colour), c.valid)
            << c.x << ", " << c.y << " colour " << c.colour;
    }
    engine::Log::startCapture();
    game->setRenjuBoard(15, 3, STONE_COLOR_BLACK);
    game->setRenjuBoard(3, 3, 2);
    game->setRenjuBoard(7, 7, STONE_COLOR_BLACK);
    // Each of the three refused writes leaves exactly one log entry.
    EXPECT_EQ(engine::Log::captured().size(), 3u);
    EXPECT_EQ(game->getStone(7, 7), STONE_COLOR_WHITE);
    EXPECT_TRUE(game->canMove(3, 3));
    EXPECT_TRUE(game->canMove(14, 3));
}

TEST_F(QorGameTest, TheListenerIsRetainedWhileRegistered) {
    EXPECT_EQ(recorder->getReferenceCount(), 1u);
    // Without this extra reference, registering the other listener would free the recorder while
    // the test still reads it.
    recorder->retain();
    auto* other = new ReportRecorder();
    game->SetMoveCallBack(other, static_cast<QorGame::SEL_MoveCallBack>(&ReportRecorder::onMove));
    EXPECT_EQ(other->getReferenceCount(), 2u);
    EXPECT_EQ(recorder->getReferenceCount(), 1u) << "the previous listener is released";
    game->InitGame(15);
    game->playerMove(1, 1, STONE_COLOR_BLACK);
    EXPECT_EQ(other->reports.size(), 1u);
    EXPECT_TRUE(recorder->reports.empty());
    // The game now holds the only reference to other, so the next SetMoveCallBack frees it and it
    // must not be used after that.
    other->release();

    game->SetMoveCallBack(recorder,
                          static_cast<QorGame::SEL_MoveCallBack>(&ReportRecorder::onMove));
    EXPECT_EQ(recorder->getReferenceCount(), 2u);
    // Returns to one reference held by the game, as the fixture's destructor expects.
    recorder->release();
}

TEST_F(QorGameTest, TheComputerPlayingWhitePlacesAWhiteStone) {
    game->InitGame(13);
    game->playerMove(6, 6, STONE_COLOR_BLACK);
    game->AIMove(STONE_COLOR_WHITE, 7);
    runHandBack();
    // One report is for black's own move, the other for the computer's reply.
    ASSERT_EQ(recorder->reports.size(), 2u);
    const QorCallBackInfo& report = lastReport();
    EXPECT_EQ(game->getStone(report.pos.x, report.pos.y), STONE_COLOR_WHITE);
    // The swapped copy shows a black centre to the engine, which answers next to it.
    EXPECT_EQ(report.pos.x, 5);
    EXPECT_EQ(report.pos.y, 5);
    EXPECT_EQ(report.turn, STONE_COLOR_BLACK);
    EXPECT_FALSE(report.isRegret);
    EXPECT_FALSE(report.isManual);
    // The search left the position in play untouched but for its move.
    EXPECT_EQ(game->getStone(6, 6), STONE_COLOR_BLACK);
}

TEST_F(QorGameTest, ANewGameDuringASearchDropsItsMove) {
    game->InitGame(15);
    game->AIMove(STONE_COLOR_BLACK, 1);
    // The search's move cannot be on the board yet, because it is placed only when the queue is
    // drained.
    game->InitGame(15);
    // The old search still queues its hand-back, and running it shows that it places nothing. It
    // also empties the queue, so the second runHandBack waits for the new search rather than
    // finding the old entry.
    runHandBack();
    EXPECT_TRUE(recorder->reports.empty());
    EXPECT_TRUE(game->canMove(7, 7));
    EXPECT_EQ(game->getTurn(), STONE_COLOR_BLACK);
    // The new game's computer can search again.
    game->AIMove(STONE_COLOR_BLACK, 1);
    runHandBack();
    ASSERT_EQ(recorder->reports.size(), 1u);
    EXPECT_EQ(game->getStone(7, 7), STONE_COLOR_BLACK);
}

TEST(QorGameInvert, SwapsTheColoursOfTheBoardInPlay) {
    QorGame* game = QorGame::getInstance();
    // InvertRenjuBroad swaps only within the size of the current game, so the 13 set here decides
    // that indexes 0 to 12 change and 13 does not.
    game->InitGame(13);
    QorBoard board;
    std::memset(board, STONE_EMPTY, sizeof(board));
    board[0][0] = STONE_COLOR_BLACK;
    board[12][12] = STONE_COLOR_WHITE;
    board[13][13] = STONE_COLOR_BLACK;  // outside the 13 x 13 area
    game->InvertRenjuBroad(board);
    EXPECT_EQ(board[0][0], STONE_COLOR_WHITE);
    EXPECT_EQ(board[12][12], STONE_COLOR_BLACK);
    EXPECT_EQ(board[13][13], STONE_COLOR_BLACK);
    EXPECT_EQ(board[5][5], STONE_EMPTY);
}

}  // namespace
