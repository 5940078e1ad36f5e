/*
 * Plays whole games through GameController and checks that the live record, the saved record, the
 * stones on the board and the reported events agree. A test stores its mode with configure, may
 * write a record to resume, and then calls start, which loads that record or begins anew. Stones
 * come from double taps or from place, which sends the event directly. The computer searches on
 * another thread and hands its move to the main thread, where it is held back on the app's clock;
 * finishComputerMove waits for both. Turn and result events are likewise held back while a scene
 * fade runs.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "GameFixture.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"

namespace {

// Held as int so that they compare directly with the int carried by the turn event and fit into
// braced record items.
const int BLACK = STONE_COLOR_BLACK;
const int WHITE = STONE_COLOR_WHITE;

// Follows one game through two rounds, a take-back and a further round. After each step the
// records, stones, mark and turn are compared, because they are updated separately and must not
// drift apart.
TEST_F(GameTest, HumanFirstAgainstTheComputerWithTakeBack) {
    configure(SCENE_HUMAN_COMPUTER, GRID_NUM_13, FIRST_PLAYER_HUMAN);
    start();
    EXPECT_EQ(stoneCount(), 0u);

    tapIntersection(5, 5);
    ASSERT_EQ(liveRecord(), (std::vector<tagQorManualItem>{{BLACK, 5, 5}}));
    // The saved record follows every move at once, not just when the game is stored.
    EXPECT_EQ(savedRecord(), liveRecord());
    EXPECT_EQ(stoneCount(), 1u);
    // The event carries the side that moves next, not the one that has just moved.
    EXPECT_EQ(lastTurnEvent(), WHITE);
    EXPECT_EQ(board()->getMark()->getPosition(), board()->getPointCentre(5, 5));
    // The computer is thinking: a tap places nothing.
    tapIntersection(1, 1);
    EXPECT_EQ(liveRecord().size(), 1u);

    finishComputerMove();
    // A copy by value, so it keeps the position to which the later take-back must return.
    const std::vector<tagQorManualItem> afterReply = liveRecord();
    ASSERT_EQ(afterReply.size(), 2u);
    EXPECT_EQ(afterReply[1].nColor, WHITE);
    EXPECT_EQ(savedRecord(), afterReply);
    EXPECT_EQ(stoneCount(), 2u);
    EXPECT_EQ(lastTurnEvent(), BLACK);
    EXPECT_EQ(board()->getMark()->getPosition(),
              board()->getPointCentre(afterReply[1].nX, afterReply[1].nY));

    // The point has to be free of the computer's reply; on an occupied one no stone would be
    // placed and no search would start.
    tapIntersection(2, 2);
    finishComputerMove();
    ASSERT_EQ(liveRecord().size(), 4u);

    // Mid-game a take-back removes the computer's stone and the player's.
    events.clear();
    controller()->doRegret();
    EXPECT_EQ(liveRecord(), afterReply);
    EXPECT_EQ(savedRecord(), afterReply);
    EXPECT_EQ(stoneCount(), 2u);
    // One report for each removed stone: the turn passes to white when white's stone goes and back
    // to black when black's goes.
    EXPECT_EQ(events.count(EVENT_CHANGE_TURN), 2u);
    EXPECT_EQ(lastTurnEvent(), BLACK);
    EXPECT_EQ(game()->getTurn(), BLACK);
    // The mark has to return to the newest stone that is left, here the computer's first reply.
    EXPECT_EQ(board()->getMark()->getPosition(),
              board()->getPointCentre(afterReply[1].nX, afterReply[1].nY));

    // The board takes taps again, and the game goes on from there.
    tapIntersection(8, 8);
    EXPECT_EQ(liveRecord().back(), (tagQorManualItem{BLACK, 8, 8}));
    finishComputerMove();
    EXPECT_EQ(liveRecord().size(), 4u);
}

// With the computer first the human has white, so the lone black opening stone is not the human's
// to undo. On 13 lines the centre is (12 / 2, 12 / 2) = (6, 6).
TEST_F(GameTest, ComputerFirstOpensInTheCentreAndTheHumanPlaysWhite) {
    configure(SCENE_HUMAN_COMPUTER, GRID_NUM_13, FIRST_PLAYER_COMPUTER);
    start();
    // Its opening stone is never taken back alone, and nothing is taken back while it thinks.
    controller()->doRegret();
    finishComputerMove();
    ASSERT_EQ(liveRecord(), (std::vector<tagQorManualItem>{{BLACK, 6, 6}}));
    controller()->doRegret();
    EXPECT_EQ(liveRecord().size(), 1u);
    EXPECT_EQ(stoneCount(), 1u);

    tapIntersection(7, 7);
    EXPECT_EQ(liveRecord().back(), (tagQorManualItem{WHITE, 7, 7}));
    // The human's stone is already on the board, but a search is running, so the request is
    // ignored and the record keeps its two stones.
    controller()->doRegret();
    EXPECT_EQ(liveRecord().size(), 2u) << "no take-back during the search";
    finishComputerMove();
    EXPECT_EQ(liveRecord().size(), 3u);
    EXPECT_EQ(liveRecord().back().nColor, BLACK);
}

// An ignored take-back must send no turn event and must leave the board accepting taps.
TEST_F(GameTest, TakeBackWithAnEmptyRecordDoesNothing) {
    configure(SCENE_HUMAN_COMPUTER, GRID_NUM_13);
    start();
    events.clear();
    controller()->doRegret();
    EXPECT_TRUE(liveRecord().empty());
    EXPECT_EQ(events.count(EVENT_CHANGE_TURN), 0u);
    tapIntersection(3, 3);
    EXPECT_EQ(liveRecord().size(), 1u);
    // Lets the search started by the tap deliver its move before the fixture is torn down.
    finishComputerMove();
}

// Two searches run one after the other. The first finds a move for the human and it is played in
// the next frame; playing it starts the computer's own search, whose move is held back.
TEST_F(GameTest, TheHintPlaysAtOnceAndTheComputerAnswersHeldBack) {
    configure(SCENE_HUMAN_COMPUTER, GRID_NUM_13);
    start();
    controller()->doTipMove();
    waitForSearch();
    // One frame is enough to run the task waiting in the main thread's queue.
    app.advanceFrames(1);
    ASSERT_EQ(liveRecord(), (std::vector<tagQorManualItem>{{BLACK, 6, 6}}));
    EXPECT_EQ(lastTurnEvent(), WHITE);

    // The computer's answer waits for its show time.
    waitForSearch();
    // These frames take the answer from the queue but are far too short for the hold-back, so the
    // record must not grow yet.
    app.advanceFrames(2);
    EXPECT_EQ(liveRecord().size(), 1u);
    app.advanceSeconds(2.2);
    ASSERT_EQ(liveRecord().size(), 2u);
    EXPECT_EQ(liveRecord()[1].nColor, WHITE);
}

// The reading of the monotonic clock, in seconds, at which the search starts.
struct HoldBackCase {
    double searchStart;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const HoldBackCase& c, std::ostream* os) {
    *os << "search from " << c.searchStart << " s";
}

class HoldBackTest : public GameTest, public ::testing::WithParamInterface<HoldBackCase> {};

// The hold-back counts whole seconds of the monotonic clock: starts at 10.0 and 10.9 both give
// second 10, and the move is due from second 12. The wait is thus 2 s in one case and 1.1 s in the
// other, which is why advancing 2.2 s suffices elsewhere.
TEST_P(HoldBackTest, TheComputerMoveIsShownAtTheFirstPollFromTwelveSeconds) {
    configure(SCENE_HUMAN_COMPUTER, GRID_NUM_13);
    start();
    setMonotonicSeconds(GetParam().searchStart);
    place(6, 6);
    // Waiting here takes real time only; the app's clock stands still, so the length of the search
    // does not influence the result.
    waitForSearch();
    // Runs a frame only if it ends before 12 s. A frame is 1000000 / 60 = 16666 microseconds: from
    // 11980000 it would end at 11996666 and runs, from 11990000 it would end at 12006666 and the
    // loop stops.
    while (app.clock().monotonicMicros() + 1000000 / 60 < 12000000) {
        app.advanceFrames(1);
        ASSERT_EQ(liveRecord().size(), 1u) << "shown at " << app.clock().monotonicMicros();
    }
    // Leaves room for the next poll, which need not fall exactly on 12 s.
    app.advanceSeconds(0.25);
    EXPECT_EQ(liveRecord().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(SearchStarts, HoldBackTest,
                         ::testing::Values(HoldBackCase{10.9}, HoldBackCase{10.0}),
                         [](const ::testing::TestParamInfo<HoldBackCase>& info) {
                             // The start time cannot be printed into the name, because a dot is
                             // not allowed in a test name.
                             return info.param.searchStart == 10.0 ? "At10s0" : "At10s9";
                         });

TEST_F(GameTest, SettingTheWallClockBackDoesNotHideTheComputerMove) {
    configure(SCENE_HUMAN_COMPUTER, GRID_NUM_13);
    start();
    place(6, 6);
    // One hour back. The LL suffix matters: 3600 * 1000000 is 3.6 billion, more than a 32-bit int
    // can hold. The hold-back must rely on the monotonic clock, or the move would stay hidden for
    // that hour.
    app.clock().setWallMicros(app.clock().wallMicros() - 3600LL * 1000000);
    finishComputerMove();
    EXPECT_EQ(liveRecord().size(), 2u);
}

TEST_F(GameTest, ANewGameDuringTheSearchDropsItsMove) {
    configure(SCENE_HUMAN_COMPUTER, GRID_NUM_13);
    start();
    place(6, 6);
    controller()->NewGame();
    // The abandoned search still hands over its result, since waitForSearch passes only when a
    // task is pending. The move must be discarded on arrival, leaving the new game empty.
    finishComputerMove();
    EXPECT_TRUE(liveRecord().empty());
    EXPECT_TRUE(savedRecord().empty());
    EXPECT_EQ(stoneCount(), 0u);
    EXPECT_EQ(game()->getTurn(), BLACK);
    tapIntersection(4, 4);
    EXPECT_EQ(liveRecord(), (std::vector<tagQorManualItem>{{BLACK, 4, 4}}));
    finishComputerMove();
}

// Placing pauses the board. A refused stone must therefore resume it as well, or the taps that
// follow the second one on (7, 7) would be lost.
TEST_F(GameTest, TwoPlayersTakeTurnsAndAnOccupiedPointOnlyResumesTheBoard) {
    configure(SCENE_HUMAN_HUMAN, GRID_NUM_15);
    start();
    tapIntersection(7, 7);
    tapIntersection(7, 7);
    EXPECT_EQ(liveRecord().size(), 1u);
    tapIntersection(8, 7);
    tapIntersection(0, 14);
    EXPECT_EQ(liveRecord(),
              (std::vector<tagQorManualItem>{{BLACK, 7, 7}, {WHITE, 8, 7}, {BLACK, 0, 14}}));
    EXPECT_EQ(savedRecord(), liveRecord());
    EXPECT_EQ(lastTurnEvent(), WHITE);
}

// A five of `winner` from (x, y) in direction (dx, dy), the loser playing far away.
struct FiveCase {
    const char* name;
    emGridNumType lines;
    int winner;
    int x;
    int y;
    int dx;
    int dy;
    // In the cases below, 0 stands with black's five and 1 with white's.
    int resultCode;
};

void PrintTo(const FiveCase& c, std::ostream* os) {
    *os << c.name;
}

// Runs the five-in-a-row check once for each FiveCase.
class FiveInARowTest : public GameTest, public ::testing::WithParamInterface<FiveCase> {};

// Sides alternate strictly and place() names no colour, so the loser's moves have to be
// interleaved exactly for the five to belong to the winner.
TEST_P(FiveInARowTest, EndsTheGameForTheSideWithFive) {
    const FiveCase& c = GetParam();
    configure(SCENE_HUMAN_HUMAN, c.lines);
    start();
    const int n = c.lines;
    // The loser's stones stand apart on the middle row, off the five.
    int loserMoves = 0;
    // Uses columns 1, 3, 5, 7 and at most 9, so gaps keep the loser from getting a row and even 13
    // lines are wide enough.
    auto loserMove = [&] {
        place(2 * loserMoves + 1, n / 2);
        ++loserMoves;
    };
    // Black moves first, so when white is to win, black needs an opening stone.
    if (c.winner == WHITE) {
        loserMove();
    }
    for (int k = 0; k < 5; ++k) {
        place(c.x + k * c.dx, c.y + k * c.dy);
        // No reply after the fifth stone, as the game has ended by then.
        if (k < 4) {
            loserMove();
        }
    }
    ASSERT_EQ(events.count(EVENT_GAME_RESULT), 1u) << c.name;
    EXPECT_EQ(lastResultEvent(), c.resultCode);
    EXPECT_TRUE(controller()->isGameOver());
    EXPECT_EQ(controller()->getResultCode(), c.resultCode);
    const size_t moves = liveRecord().size();
    // A free point in every case, for example (7, 5) on 13 lines, so the stone is refused because
    // of the ended game and not because the point is taken.
    place(n / 2 + 1, n / 2 - 1);
    EXPECT_EQ(liveRecord().size(), moves) << "the game is over";
}

// The fives lie along edges or run into corners, where scanning could leave the board: (14, 4)
// with direction (1, -1) ends at (18, 0), and (12, 12) with (1, 1) ends at (16, 16) on 17 lines.
INSTANTIATE_TEST_SUITE_P(
    Directions, FiveInARowTest,
    ::testing::Values(FiveCase{"TopRow", GRID_NUM_13, BLACK, 0, 0, 1, 0, 0},
                      FiveCase{"LastColumn", GRID_NUM_15, WHITE, 14, 10, 0, 1, 1},
                      FiveCase{"DiagonalIntoTheCorner", GRID_NUM_17, BLACK, 12, 12, 1, 1, 0},
                      FiveCase{"AntiDiagonalOnTheLastColumn", GRID_NUM_19, WHITE, 14, 4, 1, -1, 1},
                      FiveCase{"BottomRowEnd", GRID_NUM_19, BLACK, 14, 18, 1, 0, 0},
                      FiveCase{"FirstColumn", GRID_NUM_13, WHITE, 0, 3, 0, 1, 1}),
    [](const ::testing::TestParamInfo<FiveCase>& info) { return std::string(info.param.name); });

// A full 13-line board: black (85 stones) and white (84) in runs of at most two in every
// direction, black's last stone on (0, 0); or with one five of black's that its last stone, on
// (2, 0), completes.
std::vector<tagQorManualItem> fullBoardMoves(bool lastMakesFive) {
    // The pattern gives pairs along rows and both diagonals and alternates down columns. Even rows
    // hold 7 black points and odd rows 6, so 7 * 7 + 6 * 6 = 85.
    const int n = GRID_NUM_13;
    auto colourOf = [&](int x, int y) {
        // Turns (2, 0) and (3, 0) black to complete the row of five. To keep 85 black stones, two
        // others become white: (10, 7) here and (5, 0) below.
        if (lastMakesFive && ((y == 0 && x < 5) || (x == 10 && y == 7))) {
            return x < 5 ? BLACK : WHITE;
        }
        // Without this the black stone at (5, 0) would extend the five to six.
        if (lastMakesFive && x == 5 && y == 0) {
            return WHITE;
        }
        return (x + 2 * y) % 4 < 2 ? BLACK : WHITE;
    };
    const int lastX = lastMakesFive ? 2 : 0;
    std::vector<tagQorManualItem> blacks;
    std::vector<tagQorManualItem> whites;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // The final point is kept out of the lists and appended at the end, which leaves 84
            // stones of each colour to alternate.
            if (x == lastX && y == 0) {
                continue;
            }
            (colourOf(x, y) == BLACK ? blacks : whites).push_back({colourOf(x, y), x, y});
        }
    }
    std::vector<tagQorManualItem> moves;
    // Black goes first in each pair. The 168 stones here and the last black one make the 169
    // points of the board.
    for (size_t i = 0; i < whites.size(); ++i) {
        moves.push_back(blacks[i]);
        moves.push_back(whites[i]);
    }
    moves.push_back({BLACK, lastX, 0});
    return moves;
}

// The parameter tells whether the last stone completes a five.
class FullBoardTest : public GameTest, public ::testing::WithParamInterface<bool> {};

// When the last stone both fills the board and makes a five, the win must take precedence over the
// draw.
TEST_P(FullBoardTest, IsADrawOnlyWithoutFive) {
    const bool lastMakesFive = GetParam();
    configure(SCENE_HUMAN_HUMAN, GRID_NUM_13);
    start();
    const std::vector<tagQorManualItem> moves = fullBoardMoves(lastMakesFive);
    ASSERT_EQ(moves.size(), 169u);
    for (const tagQorManualItem& move : moves) {
        // place() passes no colour, so the list has to match the turn at every step. The check
        // after it makes sure that no result arrives before the last stone.
        ASSERT_EQ(game()->getTurn(), move.nColor);
        ASSERT_EQ(events.count(EVENT_GAME_RESULT), 0u);
        place(move.nX, move.nY);
    }
    EXPECT_EQ(liveRecord().size(), 169u);
    ASSERT_EQ(events.count(EVENT_GAME_RESULT), 1u);
    EXPECT_EQ(lastResultEvent(),
              lastMakesFive ? GAME_RESULT_CODE_BLACK_WIN : GAME_RESULT_CODE_DRAW);
}

INSTANTIATE_TEST_SUITE_P(LastMoves, FullBoardTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "LastMoveMakesFive" : "NoFive";
                         });

// A record to resume, its first player, the winning move of the side to move (or none when the
// computer is to make its five), and how many stones a take-back after the end removes.
struct EndCase {
    const char* name;
    // Also fixes the colours: whoever is first has black.
    emFirstPlayer firstPlayer;
    std::vector<tagQorManualItem> record;
    tagQorManualItem humanMove;
    int resultCode;
    size_t stonesTakenBack;
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

class TakeBackAfterTheEndTest : public GameTest, public ::testing::WithParamInterface<EndCase> {};

// After the end a take-back must go back to the human's turn, whoever won. HumanBlackWins goes
// from 8 to 9 stones and back to 8; ComputerWhiteWins from 8 to 10 and back to 8.
TEST_P(TakeBackAfterTheEndTest, LeavesTheHumanToMove) {
    const EndCase& c = GetParam();
    configure(SCENE_HUMAN_COMPUTER, GRID_NUM_13, c.firstPlayer);
    // Has to come before start(), which loads the record, and its line count has to match the
    // configured one.
    saveRecordInFile("CMD_HC", c.record, GRID_NUM_13, c.firstPlayer);
    start();
    ASSERT_EQ(liveRecord().size(), c.record.size());
    const int human = c.firstPlayer == FIRST_PLAYER_HUMAN ? BLACK : WHITE;
    ASSERT_EQ(game()->getTurn(), human);

    tapIntersection(c.humanMove.nX, c.humanMove.nY);
    // No result yet means that the human's stone did not win, so the computer is searching for the
    // move that completes its five.
    if (events.count(EVENT_GAME_RESULT) == 0) {
        finishComputerMove();
    }
    ASSERT_EQ(events.count(EVENT_GAME_RESULT), 1u);
    EXPECT_EQ(lastResultEvent(), c.resultCode);
    const size_t atTheEnd = liveRecord().size();

    controller()->doRegret();
    EXPECT_EQ(liveRecord().size(), atTheEnd - c.stonesTakenBack);
    EXPECT_EQ(stoneCount(), liveRecord().size());
    EXPECT_EQ(savedRecord(), liveRecord());
    EXPECT_FALSE(controller()->isGameOver());
    // The take-back reopens the game, and the board must accept the human's stone without a new
    // start.
    ASSERT_EQ(game()->getTurn(), human);
    // The human's next stone has the human's colour.
    tapIntersection(12, 0);
    EXPECT_EQ(liveRecord().back(), (tagQorManualItem{human, 12, 0}));
    finishComputerMove();
}

// Black's four on row 2 with white scattered; the side to move completes or ignores it.
const std::vector<tagQorManualItem> BLACK_FOUR = {{BLACK, 2, 2},   {WHITE, 10, 10}, {BLACK, 3, 2},
                                                  {WHITE, 10, 12}, {BLACK, 4, 2},   {WHITE, 12, 10},
                                                  {BLACK, 5, 2}};
// Nine stones ending with black, so white is to move; (6, 2) extends columns 2 to 5 to a five.
const std::vector<tagQorManualItem> WHITE_FOUR = {{BLACK, 10, 10}, {WHITE, 2, 2},   {BLACK, 10, 12},
                                                  {WHITE, 3, 2},   {BLACK, 12, 10}, {WHITE, 4, 2},
                                                  {BLACK, 12, 12}, {WHITE, 5, 2},   {BLACK, 8, 8}};

// Where the computer is to win, both ends of its four, (1, 2) and (6, 2), are free and the human
// plays elsewhere. The search may pick either, so the result is checked and not the point.
INSTANTIATE_TEST_SUITE_P(
    Ends, TakeBackAfterTheEndTest,
    ::testing::Values(
        // The human plays black: one stone after black's five, two after white's.
        EndCase{"HumanBlackWins",
                FIRST_PLAYER_HUMAN,
                {{BLACK, 2, 2},
                 {WHITE, 10, 10},
                 {BLACK, 3, 2},
                 {WHITE, 10, 12},
                 {BLACK, 4, 2},
                 {WHITE, 12, 10},
                 {BLACK, 5, 2},
                 {WHITE, 6, 2}},
                {BLACK, 1, 2},
                GAME_RESULT_CODE_BLACK_WIN,
                1},
        EndCase{"ComputerWhiteWins",
                FIRST_PLAYER_HUMAN,
                {{BLACK, 10, 10},
                 {WHITE, 2, 2},
                 {BLACK, 10, 12},
                 {WHITE, 3, 2},
                 {BLACK, 12, 10},
                 {WHITE, 4, 2},
                 {BLACK, 12, 12},
                 {WHITE, 5, 2}},
                {BLACK, 8, 8},
                GAME_RESULT_CODE_WHITE_WIN,
                2},
        // The human plays white: one stone after white's five, two after black's.
        EndCase{"HumanWhiteWins",
                FIRST_PLAYER_COMPUTER,
                WHITE_FOUR,
                {WHITE, 6, 2},
                GAME_RESULT_CODE_WHITE_WIN,
                1},
        EndCase{"ComputerBlackWins",
                FIRST_PLAYER_COMPUTER,
                BLACK_FOUR,
                {WHITE, 12, 12},
                GAME_RESULT_CODE_BLACK_WIN,
                2}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// Three stones leave the move to white, the computer, so loading the record must also start its
// search. Each replayed stone reports its turn, but none makes a sound.
TEST_F(GameTest, ASavedGameIsReplayedSilentlyAndTheComputerMovesNext) {
    configure(SCENE_HUMAN_COMPUTER, GRID_NUM_15, FIRST_PLAYER_HUMAN);
    const std::vector<tagQorManualItem> saved = {{BLACK, 7, 7}, {WHITE, 8, 8}, {BLACK, 6, 8}};
    saveRecordInFile("CMD_HC", saved, GRID_NUM_15, FIRST_PLAYER_HUMAN);
    engine::AudioEngine::instance().clearRecord();
    start();
    EXPECT_EQ(liveRecord(), saved);
    EXPECT_EQ(stoneCount(), 3u);
    EXPECT_TRUE(engine::AudioEngine::instance().getRecord().empty());
    EXPECT_EQ(events.count(EVENT_CHANGE_TURN), 3u);
    EXPECT_EQ(lastTurnEvent(), WHITE);
    EXPECT_EQ(board()->getStepLabels()[2]->getString(), "3");
    EXPECT_EQ(board()->getMark()->getPosition(), board()->getPointCentre(6, 8));
    finishComputerMove();
    ASSERT_EQ(liveRecord().size(), 4u);
    EXPECT_EQ(liveRecord()[3].nColor, WHITE);
}

TEST_F(GameTest, TheRecordReachesTheFileWhenTheGameIsStored) {
    configure(SCENE_HUMAN_HUMAN, GRID_NUM_17);
    start();
    place(8, 8);
    place(9, 9);
    place(16, 0);
    // Between two players a take-back also removes two stones here, which leaves just (8, 8).
    controller()->doRegret();
    QorLocalDataIO::getInstance()->exportManual();

    std::vector<tagQorManualItem*> read;
    // Starts with a value other than the configured 17 lines, so the check below proves that it
    // was read from the file.
    emGridNumType lines = GRID_NUM_13;
    emFirstPlayer firstPlayer = FIRST_PLAYER_COMPUTER;
    ASSERT_TRUE(QorXmlUtil::getInstance()->readChessManual("CMD_HH", read, lines, firstPlayer));
    EXPECT_EQ(copyOf(read), (std::vector<tagQorManualItem>{{BLACK, 8, 8}}));
    EXPECT_EQ(lines, GRID_NUM_17);
    // The items were allocated for the caller, who has to free them.
    for (tagQorManualItem* item : read) {
        delete item;
    }
}

// The second stone repeats an occupied point. The whole record is then dropped, not just the bad
// move, and black opens an empty board.
TEST_F(GameTest, ASavedRecordThatDoesNotFitTheBoardStartsANewGame) {
    configure(SCENE_HUMAN_HUMAN, GRID_NUM_13);
    saveRecordInFile("CMD_HH", {{BLACK, 7, 7}, {WHITE, 7, 7}}, GRID_NUM_13, FIRST_PLAYER_HUMAN);
    start();
    EXPECT_TRUE(liveRecord().empty());
    EXPECT_EQ(stoneCount(), 0u);
    place(7, 7);
    EXPECT_EQ(liveRecord(), (std::vector<tagQorManualItem>{{BLACK, 7, 7}}));
}

// Stones placed while numbers were hidden must show them as soon as the controller is told to.
TEST_F(GameTest, StepNumbersCanBeShownDuringTheGame) {
    configure(SCENE_HUMAN_HUMAN, GRID_NUM_13);
    settings()->setIsShowStepNumber(false);
    start();
    place(1, 1);
    place(2, 2);
    EXPECT_FALSE(board()->getStepLabels()[1]->isVisible());
    controller()->setPieceNumVisible(true);
    EXPECT_TRUE(board()->getStepLabels()[0]->isVisible());
    EXPECT_EQ(board()->getStepLabels()[1]->getString(), "2");
}

TEST_F(GameTest, TurnAndResultEventsOfAFadeArriveAfterIt) {
    configure(SCENE_HUMAN_COMPUTER, GRID_NUM_13);
    start();
    // Starting at 10.9 s makes the move due from 12.0 s, before the fade is over.
    setMonotonicSeconds(10.9);
    place(6, 6);
    // The move is shown at 12.1 s, while the fade (10.9 s to 12.4 s) still runs.
    director().replaceSceneWithFade(engine::Scene::create(), 1.5f);
    waitForSearch();
    // Drops the report caused by the human's own stone, so that only those of the computer's move
    // are counted.
    events.clear();
    while (liveRecord().size() < 2) {
        app.advanceFrames(1);
        // Keeps a margin before the end of the fade at 12.4 s; a later move would not show that
        // its event was held back.
        ASSERT_LT(app.clock().monotonicMicros(), 12300000);
    }
    EXPECT_EQ(events.count(EVENT_CHANGE_TURN), 0u);
    // The state changes at once and only the event waits, so a view entering during the fade can
    // ask the controller.
    EXPECT_EQ(controller()->getTurn(), BLACK) << "read by views that enter now";
    app.advanceSeconds(0.4);
    EXPECT_EQ(events.count(EVENT_CHANGE_TURN), 1u);
    EXPECT_EQ(lastTurnEvent(), BLACK);
}

// Black is reported even though no stone is placed, because views may still show white from the
// previous game.
TEST_F(GameTest, ANewGameReportsBlackToMoveAndAFadeOnlyDelaysTheReport) {
    configure(SCENE_HUMAN_HUMAN, GRID_NUM_15);
    start();
    place(7, 7);
    ASSERT_EQ(lastTurnEvent(), WHITE);
    events.clear();
    controller()->NewGame();
    EXPECT_EQ(events.count(EVENT_CHANGE_TURN), 1u);
    EXPECT_EQ(lastTurnEvent(), BLACK);

    // Gives the turn to white again, so that the second new game has something to report.
    place(7, 7);
    director().replaceSceneWithFade(engine::Scene::create(), 1.5f);
    events.clear();
    controller()->NewGame();
    EXPECT_EQ(events.count(EVENT_CHANGE_TURN), 0u);
    // Just longer than the 1.5 s fade. One event must then arrive, neither lost nor doubled.
    app.advanceSeconds(1.6);
    EXPECT_EQ(events.count(EVENT_CHANGE_TURN), 1u);
    EXPECT_EQ(lastTurnEvent(), BLACK);
}

TEST_F(GameTest, AResumedFinishedGameReportsItsResultAfterTheFade) {
    configure(SCENE_HUMAN_HUMAN, GRID_NUM_13);
    saveRecordInFile("CMD_HH",
                     {{BLACK, 0, 0},
                      {WHITE, 0, 5},
                      {BLACK, 1, 1},
                      {WHITE, 1, 5},
                      {BLACK, 2, 2},
                      {WHITE, 2, 5},
                      {BLACK, 3, 3},
                      {WHITE, 3, 5},
                      {BLACK, 4, 4}},
                     GRID_NUM_13, FIRST_PLAYER_HUMAN);
    // Does the two steps of start() separately, because the fade has to be running before InitGame
    // replays the record.
    showBoard();
    director().replaceSceneWithFade(engine::Scene::create(), 1.5f);
    controller()->InitGame();
    // The replay finds black's diagonal from (0, 0) to (4, 4) immediately; the result can be read
    // from the controller while its event still waits.
    EXPECT_TRUE(controller()->isGameOver());
    EXPECT_EQ(controller()->getResultCode(), GAME_RESULT_CODE_BLACK_WIN);
    EXPECT_EQ(events.count(EVENT_GAME_RESULT), 0u);
    app.advanceSeconds(1.6);
    // One turn report for each of the nine replayed stones is kept through the fade, not merely
    // the latest.
    EXPECT_EQ(events.count(EVENT_CHANGE_TURN), 9u);
    ASSERT_EQ(events.count(EVENT_GAME_RESULT), 1u);
    EXPECT_EQ(lastResultEvent(), GAME_RESULT_CODE_BLACK_WIN);
}

}  // namespace
