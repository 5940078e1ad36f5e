/*
 * Drives the online mode of the game flow with a fake link in place of the client, then compares
 * the board, the record and the moves sent. The fixture selects the online scene, registers the
 * link, shows the board and clears the game, in that order; a test then sets the own colour if it
 * is not black and calls InitOnlineGame when it needs a running game. Taps travel out through the
 * link, while the doNet calls play the server's side.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Classes/Game/QorOnlineGameLink.h"
#include "GameFixture.h"
#include "engine/scene/Label.h"

namespace {

const int BLACK = STONE_COLOR_BLACK;
const int WHITE = STONE_COLOR_WHITE;

// The online client as the game flow sees it: a colour at the table and the moves sent.
class FakeOnlineLink : public QorOnlineGameLink {
public:
    int getMyColor() override { return myColor; }
    void sendMovePiece(const tagQorManualItem& move) override { sent.push_back(move); }

    int myColor = BLACK;
    std::vector<tagQorManualItem> sent;
};

class OnlineGameTest : public GameTest {
protected:
    OnlineGameTest() {
        settings()->setGameSceneType(SCENE_ONLINE_GAME);
        controller()->setOnlineGameLink(&link);
        showBoard();
        controller()->doNetClearGame();
    }
    // The link is a member and dies right after this body, before the base fixture is torn down,
    // so the controller has to drop its pointer here.
    ~OnlineGameTest() override { controller()->setOnlineGameLink(nullptr); }

    FakeOnlineLink link;
};

TEST_F(OnlineGameTest, TheTableOpensWithAnEmptyBoardThatTakesNoTaps) {
    EXPECT_EQ(board()->getLineCount(), GRID_NUM_15);
    app.tap(worldPointOf(7, 7));
    // An unchanged scale is the sign, here and below, that the board ignored the tap.
    EXPECT_TRUE(board()->isNormalScale());
}

TEST_F(OnlineGameTest, TheOwnMoveIsDrawnRecordedAndSentAndTheBoardWaitsForTheTurn) {
    controller()->InitOnlineGame();
    EXPECT_EQ(game()->getGridNum(), GRID_NUM_15);
    tapIntersection(7, 7);
    EXPECT_EQ(link.sent, (std::vector<tagQorManualItem>{{BLACK, 7, 7}}));
    EXPECT_EQ(liveRecord(), link.sent);
    EXPECT_EQ(game()->getStone(7, 7), BLACK);
    ASSERT_EQ(stoneCount(), 1u);
    EXPECT_EQ(board()->getStepLabels()[0]->getString(), "0");
    EXPECT_FALSE(board()->getStepLabels()[0]->isVisible());
    EXPECT_EQ(board()->getMark()->getPosition(), board()->getPointCentre(7, 7));
    // Off until the server gives the turn.
    app.tap(worldPointOf(3, 3));
    EXPECT_TRUE(board()->isNormalScale());

    tagQorManualItem opponent{WHITE, 8, 8};
    controller()->doNetMove(&opponent);
    // Overwriting the caller's struct shows that the record keeps its own copy: a kept pointer
    // would turn the second entry into {WHITE, 0, 8}.
    opponent.nX = 0;
    EXPECT_EQ(liveRecord(), (std::vector<tagQorManualItem>{{BLACK, 7, 7}, {WHITE, 8, 8}}));
    EXPECT_EQ(game()->getStone(8, 8), WHITE);
    EXPECT_EQ(board()->getMark()->getPosition(), board()->getPointCentre(8, 8));

    controller()->doNetTurnMe();
    tapIntersection(9, 9);
    EXPECT_EQ(link.sent.back(), (tagQorManualItem{BLACK, 9, 9}));
    EXPECT_EQ(liveRecord().size(), 3u);
    EXPECT_EQ(events.count(EVENT_GAME_RESULT), 0u) << "the server decides results";
}

TEST_F(OnlineGameTest, ATapPlacesTheOwnColourWithoutTheTurn) {
    link.myColor = WHITE;
    controller()->InitOnlineGame();
    // InitOnlineGame leaves the board off for white, so it is switched on by hand, without
    // doNetTurnMe. The stone takes its colour from the link, not from whose turn it is: white
    // lands on an empty board.
    controller()->setEnableClickBoard(true);
    tapIntersection(4, 4);
    EXPECT_EQ(link.sent, (std::vector<tagQorManualItem>{{WHITE, 4, 4}}));
    EXPECT_EQ(game()->getStone(4, 4), WHITE);
}

TEST_F(OnlineGameTest, TheBoardStaysOffWhenThePlayerIsWhite) {
    // The colour has to be set before InitOnlineGame, which opens the board for black but not for
    // white.
    link.myColor = WHITE;
    controller()->InitOnlineGame();
    app.tap(worldPointOf(7, 7));
    EXPECT_TRUE(board()->isNormalScale());
    EXPECT_TRUE(link.sent.empty());
}

TEST_F(OnlineGameTest, AnOpponentMoveOffTheBoardOfABadColourOrOnAStoneIsDropped) {
    controller()->InitOnlineGame();
    tagQorManualItem first{WHITE, 7, 7};
    controller()->doNetMove(&first);
    // On 15 lines the indexes run from 0 to 14, so 15, -1 and 19 fall outside; 2 and -1 are
    // neither colour, and the last entry hits the stone already at (7, 7).
    for (tagQorManualItem bad : std::vector<tagQorManualItem>{{WHITE, 15, 3},
                                                              {WHITE, -1, 0},
                                                              {WHITE, 3, 19},
                                                              {2, 3, 3},
                                                              {-1, 3, 3},
                                                              {BLACK, 7, 7}}) {
        controller()->doNetMove(&bad);
        EXPECT_EQ(liveRecord().size(), 1u) << bad;
        EXPECT_EQ(stoneCount(), 1u) << bad;
    }
    EXPECT_EQ(game()->getStone(7, 7), WHITE);
    EXPECT_EQ(game()->getStone(3, 3), STONE_EMPTY);
    EXPECT_TRUE(app.logContains("online move (15, 3) of colour 1 dropped"));
}

TEST_F(OnlineGameTest, AGrantedUndoTakesBackTwoStones) {
    controller()->InitOnlineGame();
    tapIntersection(7, 7);
    tagQorManualItem opponent{WHITE, 8, 8};
    controller()->doNetMove(&opponent);
    // One call removes both the opponent's reply at (8, 8) and the own stone at (7, 7).
    controller()->doRegret();
    EXPECT_TRUE(liveRecord().empty());
    EXPECT_EQ(stoneCount(), 0u);
    EXPECT_EQ(game()->getStone(7, 7), STONE_EMPTY);
    EXPECT_EQ(game()->getStone(8, 8), STONE_EMPTY);
}

TEST_F(OnlineGameTest, ClearingAfterTheResultEmptiesTheRecordAndTheBoard) {
    controller()->InitOnlineGame();
    tapIntersection(7, 7);
    controller()->doNetClearGame();
    EXPECT_TRUE(liveRecord().empty());
    EXPECT_EQ(stoneCount(), 0u);
    EXPECT_EQ(board()->getMark(), nullptr);
    controller()->doNetTurnMe();
    tapIntersection(2, 2);
    // The link's list is not emptied by clearing the game, so 2 is the earlier move at (7, 7) plus
    // this one.
    EXPECT_EQ(link.sent.size(), 2u) << "the board takes taps again once it is turned on";
}

}  // namespace
