/*
 * Drives the shared Board on a headless engine through taps, drags and direct calls, and checks
 * what it draws, how it zooms and pans, and which intersection it reports. A first tap doubles the
 * scale around the finger; a second sends EVENT_BOARD_TOUCHENDED with the intersection, which
 * PointCatcher copies. The board then returns to normal scale and ignores taps until
 * enableBoardListener(true). Tests that tap call showBoard first, because the listener comes with
 * entering the stage; tests that merely draw or measure skip it. Window points from worldPointOf
 * depend on the board's current scale and position, while getPointCentre works inside the board
 * picture.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "Classes/Game/QorGameDefine.h"
#include "Classes/Game/QorGameEventDefine.h"
#include "GameFixture.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Label.h"

namespace {

// Copies the point of every placing tap while the event is delivered: the user data points into
// the board's handler.
class PointCatcher {
public:
    PointCatcher() {
        // The callback captures this, so a catcher must stay where it was built, and the
        // destructor has to unregister it before points is destroyed.
        m_listener = engine::Director::instance().getEventDispatcher().addCustomEventListener(
            EVENT_BOARD_TOUCHENDED, [this](engine::EventCustom* event) {
                points.push_back(*static_cast<engine::Vec2*>(event->getUserData()));
            });
    }
    ~PointCatcher() {
        engine::Director::instance().getEventDispatcher().removeEventListener(m_listener);
    }

    std::vector<engine::Vec2> points;

private:
    engine::EventListener* m_listener;
};

// One board size and the scale expected at that size for both a stone and the last-move mark.
struct SizeCase {
    emGridNumType lines;
    float stoneScale;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.lines << " lines";
}

// Combines the board fixture with a SizeCase, so every TEST_P below runs once for each size in the
// Sizes list.
class BoardSizeTest : public BoardFixture, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(BoardSizeTest, ZoomsOnTheFirstTapAndPlacesOnTheSecond) {
    settings()->setHCGridNumType(GetParam().lines);
    showBoard();
    board()->reset();
    // Intersections count from 0, so a board of 15 lines ends at 14 and the points below are (0,
    // 0), (14, 14), (14, 0) and (3, 7).
    const int last = GetParam().lines - 1;
    PointCatcher catcher;
    for (const engine::Vec2& point : {engine::Vec2(0, 0), engine::Vec2(last, last),
                                      engine::Vec2(last, 0), engine::Vec2(3, last / 2)}) {
        const int x = static_cast<int>(point.x);
        const int y = static_cast<int>(point.y);
        // Taken before the tap, because worldPointOf uses the current transform and gives a fresh
        // result once the board has zoomed.
        const engine::Vec2 tapped = worldPointOf(x, y);
        app.tap(tapped);
        ASSERT_FALSE(board()->isNormalScale());
        EXPECT_FLOAT_EQ(board()->getBackground()->getScaleX(), 2);
        // The zooming tap must not report a point; only the second one does.
        EXPECT_TRUE(catcher.points.empty());
        // The tapped point of the board is still under the finger.
        EXPECT_NEAR(worldPointOf(x, y).x, tapped.x, 1e-3);
        EXPECT_NEAR(worldPointOf(x, y).y, tapped.y, 1e-3);

        // Recomputed at double scale. It lands where the first tap did, which is what lets a
        // player zoom and place without moving the finger.
        app.tap(worldPointOf(x, y));
        ASSERT_EQ(catcher.points.size(), 1u);
        EXPECT_EQ(catcher.points[0], point);
        EXPECT_TRUE(board()->isNormalScale());
        EXPECT_FLOAT_EQ(board()->getBackground()->getScaleX(), 1);
        EXPECT_EQ(board()->getBackground()->getPosition(), engine::Vec2(0, 0));

        // Paused until the game flow resumes the board.
        app.tap(worldPointOf(x, y));
        EXPECT_TRUE(board()->isNormalScale());
        // Makes the board ready for the next point of the loop. Without the resume the next tap
        // would not zoom, and without the clear the check for an empty catcher would fail.
        board()->enableBoardListener(true);
        catcher.points.clear();
    }
}

// Checks that getIntersection undoes getPointCentre across nearly the whole square around a point.
// The board need not be on stage, since both work in picture coordinates.
TEST_P(BoardSizeTest, EveryPointOfACellBelongsToItsIntersection) {
    settings()->setHCGridNumType(GetParam().lines);
    board()->reset();
    const int last = GetParam().lines - 1;
    const float cell = board()->getPointCentre(1, 0).x - board()->getPointCentre(0, 0).x;
    // Just under half a cell, so the probe stays clear of the border shared with the neighbour.
    // With 15 lines the centres run from 33 to 593, a cell is 560 / 14 = 40, and the probe sits
    // 19.6 from the centre.
    const float nearEdge = cell * 0.49f;
    for (int x : {0, last / 2, last}) {
        for (int y : {0, last}) {
            const engine::Vec2 centre = board()->getPointCentre(x, y);
            // The centre and two opposite corners of the square, so each axis is tried at both of
            // its ends.
            for (const engine::Vec2& offset :
                 {engine::Vec2(0, 0), engine::Vec2(-nearEdge, nearEdge),
                  engine::Vec2(nearEdge, -nearEdge)}) {
                EXPECT_EQ(board()->getIntersection(centre + offset), engine::Vec2(x, y))
                    << "offset " << offset.x << "," << offset.y;
            }
        }
    }
}

// reset() has to follow the change of setting, as it is what brings the new line count and scale
// to the board. The mark is checked too because it shares the stone's scale.
TEST_P(BoardSizeTest, SetsTheStoneScaleAndGridOfTheSize) {
    settings()->setHCGridNumType(GetParam().lines);
    board()->reset();
    EXPECT_EQ(board()->getLineCount(), GetParam().lines);
    EXPECT_GT(board()->getBoardLineSize().width, 0);
    board()->drawOnePiece(0, 0, STONE_COLOR_BLACK, 1, false);
    board()->showMark(0, 0);
    EXPECT_FLOAT_EQ(board()->getStones()[0]->getScaleX(), GetParam().stoneScale);
    EXPECT_FLOAT_EQ(board()->getMark()->getScaleX(), GetParam().stoneScale);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BoardSizeTest,
                         ::testing::Values(SizeCase{GRID_NUM_13, 0.75f},
                                           SizeCase{GRID_NUM_15, 0.6f}, SizeCase{GRID_NUM_17, 0.5f},
                                           SizeCase{GRID_NUM_19, 0.45f}),
                         [](const ::testing::TestParamInfo<SizeCase>& info) {
                             // Gives names such as Lines13, since a test name may hold only
                             // letters, digits and underscores.
                             return "Lines" + std::to_string(info.param.lines);
                         });

// With 15 lines the last row's centre is at picture height 628 - 593 = 35 and its square reaches
// down to 35 - 20 = 15. The probe at height 8 is therefore outside every square, though its x of
// 314 is in column 7. Such a tap leaves the board zoomed.
TEST_F(BoardFixture, ATapBelowTheLastLineOfTheZoomedBoardPlacesNothing) {
    settings()->setHCGridNumType(GRID_NUM_15);
    showBoard();
    board()->reset();
    PointCatcher catcher;
    app.tap(worldPointOf(7, 14));
    ASSERT_FALSE(board()->isNormalScale());
    // Half a cell below the last line's square, still on the board picture.
    engine::Sprite* background = board()->getBackground();
    const engine::Vec2 below = background->convertToWorldSpace(engine::Vec2(314, 8));
    app.tap(below);
    EXPECT_TRUE(catcher.points.empty());
    EXPECT_FALSE(board()->isNormalScale());
}

// The point (320, 50) lies under the board, so the tap neither zooms nor reports anything.
TEST_F(BoardFixture, ATapOffTheBoardAtNormalScaleIsIgnored) {
    showBoard();
    PointCatcher catcher;
    app.tap(engine::Vec2(320, 50));
    EXPECT_TRUE(board()->isNormalScale());
    EXPECT_TRUE(catcher.points.empty());
}

// A single move of 5 along one axis already counts as a drag. At normal scale it cancels the tap
// and moves nothing; at double scale it shifts the picture by the same amount as the finger.
TEST_F(BoardFixture, ADragEndsTheGestureAtEitherScale) {
    showBoard();
    PointCatcher catcher;
    const engine::Vec2 start = worldPointOf(6, 6);
    app.touchBegan(start);
    app.touchMoved(start + engine::Vec2(5, 0));
    app.touchEnded(start + engine::Vec2(5, 0));
    EXPECT_TRUE(board()->isNormalScale()) << "a drag never zooms";
    EXPECT_EQ(board()->getBackground()->getPosition(), engine::Vec2(0, 0))
        << "only the zoomed board follows the finger";

    // The earlier drag must leave no trace, so this plain tap zooms and sets up the second half.
    app.tap(start);
    ASSERT_FALSE(board()->isNormalScale());
    const engine::Vec2 zoomedAt = board()->getBackground()->getPosition();
    app.touchBegan(start);
    app.touchMoved(start + engine::Vec2(0, -6));
    app.touchEnded(start + engine::Vec2(0, -6));
    EXPECT_EQ(board()->getBackground()->getPosition(), zoomedAt + engine::Vec2(0, -6));
    EXPECT_TRUE(catcher.points.empty());
    EXPECT_FALSE(board()->isNormalScale());
}

// Movement is compared with the previous touch point, not with the start: four steps of (4, 4) end
// at (16, 16) and are still a tap. A step is 5.66 long, more than the 5 that makes a drag along
// one axis, so the axes are judged separately.
TEST_F(BoardFixture, SmallMovesDoNotAddUpToADrag) {
    showBoard();
    const engine::Vec2 start = worldPointOf(6, 6);
    app.touchBegan(start);
    for (int i = 1; i <= 4; ++i) {
        app.touchMoved(start + engine::Vec2(4.0f * i, 4.0f * i));
    }
    app.touchEnded(start + engine::Vec2(16, 16));
    EXPECT_FALSE(board()->isNormalScale()) << "the tap still zooms";
}

// The finger travels 40 * 20 = 800 on each axis, well past the limit of 320. The vertical limit is
// the same half width, not half the height.
TEST_F(BoardFixture, PanningStopsHalfAWindowWidthFromTheCentreOnBothAxes) {
    showBoard();
    app.tap(engine::Vec2(320, 480));
    ASSERT_FALSE(board()->isNormalScale());
    engine::Vec2 finger(320, 480);
    app.touchBegan(finger);
    for (int i = 0; i < 40; ++i) {
        finger = finger + engine::Vec2(20, -20);
        app.touchMoved(finger);
    }
    app.touchEnded(finger);
    EXPECT_EQ(board()->getBackground()->getPosition(), engine::Vec2(320, -320));
}

// A label is created with its stone even when hidden, which is why setNumVisible can reveal
// numbers of stones already drawn. The setting decides the visibility of a stone at the moment it
// is drawn.
TEST_F(BoardFixture, StepNumbersFollowTheSetting) {
    settings()->setIsShowStepNumber(false);
    board()->drawOnePiece(2, 3, STONE_COLOR_BLACK, 12, false);
    board()->drawOnePiece(3, 3, STONE_COLOR_WHITE, 13, false);
    ASSERT_EQ(board()->getStepLabels().size(), 2u);
    engine::Label* black = board()->getStepLabels()[0];
    engine::Label* white = board()->getStepLabels()[1];
    EXPECT_EQ(black->getString(), "12");
    EXPECT_FALSE(black->isVisible());
    EXPECT_EQ(black->getParent(), board()->getStones()[0]);
    EXPECT_EQ(black->getPosition(), engine::Vec2(35, 35));
    // The number contrasts with its stone: white text on black, black text on white.
    EXPECT_EQ(black->getTextColor(), engine::Color4B(255, 255, 255, 255));
    EXPECT_EQ(white->getTextColor(), engine::Color4B(0, 0, 0, 255));
    EXPECT_EQ(black->getFontName(), "Arial");
    EXPECT_FLOAT_EQ(black->getFontSize(), 30);

    board()->setNumVisible(true);
    EXPECT_TRUE(black->isVisible());
    EXPECT_TRUE(white->isVisible());

    settings()->setIsShowStepNumber(true);
    board()->drawOnePiece(4, 3, STONE_COLOR_BLACK, 14, false);
    EXPECT_TRUE(board()->getStepLabels()[2]->isVisible());
}

// Rows count downwards while picture heights count upwards, hence 628 minus the offset. Column 14
// is at 33 + 14 * 40 = 593.
TEST_F(BoardFixture, DrawsStonesAtTheirIntersectionsWithTheMoveSound) {
    settings()->setHCGridNumType(GRID_NUM_15);
    board()->reset();
    // The audio record is shared, so earlier sounds are dropped before counting. Just the first
    // stone asks for the sound, through the last argument.
    engine::AudioEngine::instance().clearRecord();
    board()->drawOnePiece(0, 0, STONE_COLOR_BLACK, 1, true);
    board()->drawOnePiece(14, 14, STONE_COLOR_WHITE, 2, false);
    const auto& stones = board()->getStones();
    ASSERT_EQ(stones.size(), 2u);
    EXPECT_EQ(stones[0]->getPosition(), engine::Vec2(33, 628 - 33));
    EXPECT_EQ(stones[1]->getPosition(), engine::Vec2(593, 628 - 593));
    EXPECT_EQ(stones[0]->getParent(), board()->getBackground());
    const auto& sounds = engine::AudioEngine::instance().getRecord();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].path, "sound/makemove.mp3");
}

TEST_F(BoardFixture, DeletesTheNewestStone) {
    // With no stones on the board the call must do nothing.
    board()->deleteOnePiece(0);
    EXPECT_TRUE(board()->getStones().empty());
    for (int step = 1; step <= 3; ++step) {
        board()->drawOnePiece(step, 0, step % 2 == 1 ? STONE_COLOR_BLACK : STONE_COLOR_WHITE, step,
                              false);
    }
    engine::Sprite* third = board()->getStones()[2];
    // Holds the sprite past its removal, so that its parent can still be read; release() gives the
    // reference back afterwards.
    third->retain();
    board()->deleteOnePiece(3);
    EXPECT_EQ(board()->getStones().size(), 2u);
    EXPECT_EQ(board()->getStepLabels().size(), 2u);
    EXPECT_EQ(third->getParent(), nullptr);
    third->release();
    // Stones and labels must shrink together: step n belongs at index n - 1 in both lists, so the
    // redrawn step 3 is found at index 2.
    board()->drawOnePiece(5, 5, STONE_COLOR_BLACK, 3, false);
    EXPECT_EQ(board()->getStones().size(), 3u);
    EXPECT_EQ(board()->getStepLabels()[2]->getString(), "3");
}

TEST_F(BoardFixture, OneMarkFollowsTheLastMove) {
    board()->showMark(1, 1);
    engine::Sprite* mark = board()->getMark();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getLocalZOrder(), 2);
    // A second showMark moves the existing sprite instead of adding another, so there is never a
    // stale mark on the previous move.
    board()->showMark(2, 3);
    EXPECT_EQ(board()->getMark(), mark);
    EXPECT_EQ(mark->getPosition(), board()->getPointCentre(2, 3));

    board()->hideMark();
    EXPECT_EQ(board()->getMark(), nullptr);
    // Hiding twice is allowed. After hideMark the old pointer must not be used; showMark makes a
    // mark again.
    board()->hideMark();
    board()->showMark(4, 4);
    ASSERT_NE(board()->getMark(), nullptr);
    EXPECT_EQ(board()->getMark()->getParent(), board()->getBackground());
    EXPECT_EQ(board()->getMark()->getPosition(), board()->getPointCentre(4, 4));
}

// The listener is made on entering the stage and starts enabled, so calls made earlier neither
// fail nor carry over.
TEST_F(BoardFixture, EnablingBeforeTheStageHasNoEffectAndEnteringEnables) {
    board()->enableBoardListener(false);
    board()->enableBoardListener(true);
    showBoard();
    app.tap(worldPointOf(5, 5));
    EXPECT_FALSE(board()->isNormalScale());
}

// Starts from the most awkward state, zoomed with a stone and a mark, to show that newGame clears
// it all. The board stays paused afterwards, so the caller has to enable it.
TEST_F(BoardFixture, ANewGameWithoutTapsIsEmptyAtNormalScaleAndPaused) {
    showBoard();
    board()->drawOnePiece(1, 1, STONE_COLOR_BLACK, 1, false);
    board()->showMark(1, 1);
    app.tap(worldPointOf(5, 5));
    ASSERT_FALSE(board()->isNormalScale());

    board()->newGame(0, GRID_NUM_13);
    EXPECT_TRUE(board()->getStones().empty());
    EXPECT_EQ(board()->getMark(), nullptr);
    EXPECT_TRUE(board()->isNormalScale());
    EXPECT_FLOAT_EQ(board()->getBackground()->getScaleX(), 1);
    // Only the grid is left on the board picture.
    EXPECT_EQ(board()->getBackground()->getChildrenCount(), 1u);
    app.tap(worldPointOf(5, 5));
    EXPECT_TRUE(board()->isNormalScale());
}

TEST_F(BoardFixture, LeavingTheStageForgetsTheStonesAndTheListener) {
    showBoard();
    board()->drawOnePiece(1, 1, STONE_COLOR_BLACK, 1, false);
    board()->showMark(1, 1);
    // Keeps the board alive while it has no parent. The matching release() comes after showBoard,
    // when the scene holds it again.
    board()->retain();
    scene->removeChild(board());
    EXPECT_TRUE(board()->getStones().empty());
    EXPECT_EQ(board()->getMark(), nullptr);
    EXPECT_EQ(director().getEventDispatcher().countListenersForTarget(board()->getBackground()),
              0u);
    // Entering again makes a new, enabled listener.
    board()->enableBoardListener(false);
    // The disabling call above came while the board was off stage, so it must not affect the
    // listener made here.
    showBoard();
    board()->release();
    app.tap(worldPointOf(5, 5));
    EXPECT_FALSE(board()->isNormalScale());
}

// Zoom multiplies the layer's own scale, 1.5 * 2 = 3 and 1.25 * 2 = 2.5, and resetBoard returns to
// that scale rather than to 1.
TEST_F(BoardFixture, TheGameLayerScaleIsKeptAcrossZoom) {
    showBoard();
    board()->setBoardScale(1.5f, 1.25f);
    app.tap(worldPointOf(6, 6));
    EXPECT_FLOAT_EQ(board()->getBackground()->getScaleX(), 3);
    EXPECT_FLOAT_EQ(board()->getBackground()->getScaleY(), 2.5f);
    board()->resetBoard();
    EXPECT_FLOAT_EQ(board()->getBackground()->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(board()->getBackground()->getScaleY(), 1.25f);
}

// Passes false to the fixture, which then skips loading the sprite sheet, so stone and mark
// pictures cannot be found.
class BoardWithoutFramesTest : public BoardFixture {
protected:
    BoardWithoutFramesTest() : BoardFixture(false) {}
};

TEST_F(BoardWithoutFramesTest, MissingStoneAndMarkFramesDrawNothingAndBreakNothing) {
    showBoard();
    board()->drawOnePiece(1, 1, STONE_COLOR_BLACK, 1, false);
    board()->showMark(1, 1);
    // A stone without a picture still takes its place in the list, so the count stays in step with
    // the moves and deleteOnePiece works as usual. The mark, by contrast, is simply absent.
    EXPECT_EQ(board()->getStones().size(), 1u);
    EXPECT_EQ(board()->getMark(), nullptr);
    board()->deleteOnePiece(1);
    EXPECT_TRUE(board()->getStones().empty());
    PointCatcher catcher;
    app.tap(worldPointOf(1, 1));
    app.tap(worldPointOf(1, 1));
    EXPECT_EQ(catcher.points, std::vector<engine::Vec2>{engine::Vec2(1, 1)});
}

}  // namespace
