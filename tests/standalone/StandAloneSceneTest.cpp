/*
 * These tests drive the stand-alone game scene through its events, stones and buttons, then read
 * back widgets, the board, listeners and the saved file. The fixture enters and leaves scenes and
 * holds the app clock. The board, controller and game record are singletons that outlive a single
 * game, so a test that plays several games has to start each new one itself. Transitions take
 * time, so some checks sit on purpose before the clock moves and others 1.6 seconds after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Data/QorLocalDataIO.h"
#include "Classes/Game/QorManualManager.h"
#include "StandAloneFixture.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/WidgetFinder.h"

namespace {

class StandAloneSceneTest : public StandAloneFixture {
protected:
    // Plays on in the two-player game (black to move) until `winner` has five in row 6; the
    // other side's stones are spread over row 0.
    static void playFiveFor(int winner) {
        // Stones alternate from black, so the order inside a turn decides who gets which point.
        // For black, white's fifth stone is left out because black's fifth, at column 7, has ended
        // the game: nine stones. For white, black's spare stone comes first in each turn: ten
        // stones. The spare columns 0, 2, 4, 6 and 8 are never neighbours, so they form no line.
        for (int move = 0; move < 5; ++move) {
            const int lineX = move + 3;
            const int spreadX = move * 2;
            if (winner == STONE_COLOR_BLACK) {
                place(lineX, 6);
                if (move < 4) {
                    place(spreadX, 0);
                }
            } else {
                place(spreadX, 0);
                place(lineX, 6);
            }
        }
    }
};

class StandAloneOnTallWindowTest : public StandAloneFixture {
protected:
    StandAloneOnTallWindowTest() : StandAloneFixture(engine::Size(720, 1280)) {}
};

TEST_F(StandAloneOnTallWindowTest, TheBoardFillsTheMiddleAndTheStripsShareTheRest) {
    enterScene(SCENE_HUMAN_COMPUTER);
    const tagUIPARAM param = gameLayer()->getUIParam();
    // The board takes the full width as a 720 square, which leaves 1280 - 720 = 560 for the two
    // strips, 280 each. Both arrays keep the same field order, so the index in a failure message
    // identifies the value.
    const float expected[] = {720, 1280, 1.125f, 1280.0f / 960, 720, 720, 720, 280, 720, 280};
    const float actual[] = {param.fWinWidth,      param.fWinHeight,  param.fScaleX,
                            param.fScaleY,        param.fBoardWidth, param.fBoardHeight,
                            param.fTopWidth,      param.fTopHeight,  param.fBtnPanelWidth,
                            param.fBtnPanelHeight};
    for (int i = 0; i < 10; ++i) {
        EXPECT_FLOAT_EQ(actual[i], expected[i]) << "field " << i;
    }

    Board* board = gameLayer()->getBoard();
    ASSERT_EQ(board, Board::getInstance());
    EXPECT_EQ(board->getParent(), gameLayer());
    EXPECT_EQ(board->getLocalZOrder(), -1);
    const engine::Rect onScreen = board->getBackground()->getBoundingBoxInWorld();
    EXPECT_FLOAT_EQ(onScreen.size.width, 720);
    EXPECT_FLOAT_EQ(onScreen.size.height, 720);
    EXPECT_FLOAT_EQ(onScreen.getMidX(), 360);
    EXPECT_FLOAT_EQ(onScreen.getMidY(), 640);

    // The background is cut open in the board's shape, placed and sized like the board.
    engine::ClippingNode* clipper = gameLayer()->getClipper();
    ASSERT_NE(clipper, nullptr);
    EXPECT_TRUE(clipper->isInverted());
    EXPECT_FLOAT_EQ(clipper->getAlphaThreshold(), 0.5f);
    const engine::Rect hole = clipper->getStencil()->getChildren().at(0)->getBoundingBoxInWorld();
    EXPECT_FLOAT_EQ(hole.size.width, 720);
    EXPECT_FLOAT_EQ(hole.getMidY(), 640);
    EXPECT_EQ(gameLayer()->getBackground()->getParent(), clipper);
}

TEST_F(StandAloneSceneTest, EachResultCodeRaisesItsPopUpWithItsSound) {
    enterScene(SCENE_HUMAN_HUMAN);
    struct Case {
        int code;
        const char* text;
        const char* sound;
    };
    // A draw shares its sound with white's win. The last row passes a bare number and expects
    // white's text and sound.
    const Case cases[] = {{GAME_RESULT_CODE_BLACK_WIN, "黑方胜利!", "sound/win.mp3"},
                          {GAME_RESULT_CODE_WHITE_WIN, "白方胜利!", "sound/loss.mp3"},
                          {GAME_RESULT_CODE_DRAW, "和棋!", "sound/loss.mp3"},
                          {7, "白方胜利!", "sound/loss.mp3"}};
    for (const Case& c : cases) {
        // Reads and drops what earlier steps played, since the check below expects exactly one
        // sound for this case.
        playedSounds();
        int code = c.code;
        post(EVENT_GAME_RESULT, &code);
        ASSERT_EQ(resultPanels().size(), 1u) << c.code;
        EXPECT_EQ(resultPanels()[0]->getResultLabel()->getString(), c.text);
        EXPECT_EQ(playedSounds(), std::vector<std::string>{c.sound});

        // A second end while the pop-up shows raises no second one.
        post(EVENT_GAME_RESULT, &code);
        EXPECT_EQ(resultPanels().size(), 1u);

        post("EVENT_CLICK_RESULT_CONFIRM_MENU");
        EXPECT_TRUE(resultPanels().empty()) << c.code;
    }
}

TEST_F(StandAloneSceneTest, AFiveInPlayRaisesThePopUpOfItsColourAndTheBoardStays) {
    enterScene(SCENE_HUMAN_HUMAN);
    for (int winner : {STONE_COLOR_WHITE, STONE_COLOR_BLACK}) {
        playFiveFor(winner);
        ASSERT_EQ(resultPanels().size(), 1u) << winner;
        EXPECT_EQ(resultPanels()[0]->getResultLabel()->getString(),
                  winner == STONE_COLOR_WHITE ? "白方胜利!" : "黑方胜利!");

        // Counted while the pop-up is open, ten stones for white's win and nine for black's, so a
        // confirm button that cleared the board would show.
        const size_t stones = Board::getInstance()->getStones().size();
        press(engine::ui::WidgetFinder::seekWidgetByName(resultPanels()[0], "btn_1"));
        EXPECT_TRUE(resultPanels().empty());
        EXPECT_EQ(Board::getInstance()->getStones().size(), stones);
        // Closing the pop-up leaves the old stones standing, and the helper needs free points with
        // black to move, so the next winner gets a new game.
        GameController::getInstance()->NewGame();
    }
}

TEST_F(StandAloneSceneTest, AResumedGameShowsItsTurnAndAFinishedOneItsResultAfterTheFade) {
    // A game left with white to move.
    enterScene(SCENE_HUMAN_HUMAN);
    place(6, 6);
    leaveScene();
    enterScene(SCENE_HUMAN_HUMAN);
    EXPECT_EQ(Board::getInstance()->getStones().size(), 1u);
    EXPECT_TRUE(bar()->getWhiteFlag()->isVisible());
    EXPECT_FALSE(bar()->getBlackFlag()->isVisible());

    // A game left after white's five: the replay ends it before the scene listens.
    GameController::getInstance()->NewGame();
    playFiveFor(STONE_COLOR_WHITE);
    post("EVENT_CLICK_RESULT_CONFIRM_MENU");
    leaveScene();
    // The menu event is posted directly and the test moves the clock itself. That allows one look
    // before the fade is over, when no panel may show, and one after it.
    post("EVENT_MAIN_MENU_HUMAN_HUMAN");
    EXPECT_TRUE(resultPanels().empty());
    app().advanceSeconds(1.6);
    ASSERT_EQ(resultPanels().size(), 1u);
    EXPECT_EQ(resultPanels()[0]->getResultLabel()->getString(), "白方胜利!");
}

TEST_F(StandAloneSceneTest, BackWritesTheModesSettingsAndRecordBeforeTheMenuAndReentryReplays) {
    // The two-player group is read from the file once per run; from then on the size chosen
    // lives in memory until the scene is left.
    store()->setGameSceneType(SCENE_HUMAN_HUMAN);
    store()->exportData();
    store()->loadData();
    store()->setGameSceneType(SCENE_MAIN_MENU);
    store()->setHHGridNumType(GRID_NUM_17);
    enterScene(SCENE_HUMAN_HUMAN);
    // Row 16 is the last one of a 17-line board counted from 0, so the stone fits only if the
    // chosen size was taken over.
    place(15, 16);
    const std::string before = savedFile();
    EXPECT_EQ(before.find("n_GridNumType=\"17\""), std::string::npos);

    post("EVENT_CLICK_HUMAN_COMPUTER_SCENE_BACK");
    // Read right after the event and before the clock moves, so the save must happen on the event
    // itself, not at the end of the transition.
    const std::string atMenu = savedFile();
    EXPECT_EQ(store()->getGameSceneType(), SCENE_MAIN_MENU);
    EXPECT_NE(atMenu.find("n_GridNumType=\"17\""), std::string::npos);
    EXPECT_NE(atMenu.find("nColor=\"0\" nX=\"15\" nY=\"16\""), std::string::npos) << atMenu;
    EXPECT_EQ(before.find("nX=\"15\""), std::string::npos);
    app().advanceSeconds(1.6);

    enterScene(SCENE_HUMAN_HUMAN);
    ASSERT_EQ(QorManualManager::getInstance()->getManual()->size(), 1u);
    EXPECT_EQ(QorManualManager::getInstance()->getManual()->at(0)->nX, 15);
    EXPECT_EQ(Board::getInstance()->getStones().size(), 1u);
    EXPECT_EQ(Board::getInstance()->getLineCount(), 17);
}

TEST_F(StandAloneSceneTest, TheTwoPlayerTitleShowsItsOwnPicture) {
    engine::SpriteFrame* twoPlayers =
        engine::SpriteFrameCache::instance().getSpriteFrameByName("title-hh.png");
    for (emGameSceneType type : {SCENE_HUMAN_COMPUTER, SCENE_HUMAN_HUMAN}) {
        enterScene(type);
        std::vector<engine::ui::Widget*> titles = onLayer<engine::ui::Widget>(2);
        ASSERT_EQ(titles.size(), 1u) << type;
        engine::Node* container = engine::ui::WidgetFinder::childByName(titles[0], "Panel");
        engine::Node* image = engine::ui::WidgetFinder::childByName(container, "ImageView_1");
        int replacements = 0;
        for (engine::Node* child : container->getChildren()) {
            engine::Sprite* sprite = dynamic_cast<engine::Sprite*>(child);
            // The replacement is recognised by its frame: only a sprite that holds the very frame
            // object the cache returned for this name is counted.
            if (sprite != nullptr && sprite->getSpriteFrame() == twoPlayers) {
                ++replacements;
                EXPECT_EQ(sprite->getPosition(), image->getPosition());
            }
        }
        EXPECT_EQ(image->isVisible(), type == SCENE_HUMAN_COMPUTER);
        EXPECT_EQ(replacements, type == SCENE_HUMAN_HUMAN ? 1 : 0);
        leaveScene();
    }
}

TEST_F(StandAloneSceneTest, ASettingsSaveWritesTheCommonAndSoundGroupsAtOnce) {
    enterScene(SCENE_HUMAN_COMPUTER);
    store()->setTipLevel(6);
    QorMusicUtil::setButtnEffect(3);
    // The setters change memory alone; the file must still lack the new level before the save
    // event.
    EXPECT_EQ(savedFile().find("n_TipLevel=\"6\""), std::string::npos);
    post("EVENT_CLICK_HUMAN_COMPUTER_SCENE_SAVE_DATA");
    const std::string saved = savedFile();
    EXPECT_NE(saved.find("n_TipLevel=\"6\""), std::string::npos);
    EXPECT_NE(saved.find("n_ButtonEffect=\"3\""), std::string::npos);
}

TEST_F(StandAloneSceneTest, LeavingRemovesTheBarAndEveryListenerOfTheScene) {
    const char* const events[] = {"EVENT_CLICK_HUMAN_COMPUTER_SCENE_BACK",
                                  "EVENT_CLICK_HUMAN_COMPUTER_SCENE_SAVE_DATA",
                                  "EVENT_POPUP_RESULT_PANEL",
                                  "EVENT_CLICK_RESULT_CONFIRM_MENU",
                                  "EVENT_CLICK_HUMAN_COMPUTER_SCENE_MENU",
                                  "EVENT_CLICK_HUMAN_COMPUTER_SCENE_NEWGAME",
                                  "EVENT_CLICK_GAMESET_CONFIRM",
                                  "EVENT_CLICK_HUMAN_COMPUTER_MENU_CLOSE",
                                  EVENT_CHANGE_TURN,
                                  EVENT_GAME_RESULT};
    enterScene(SCENE_HUMAN_COMPUTER);
    // Exactly one listener is wanted: two would make one event act twice, and none would make the
    // later check for zero worthless.
    for (const char* name : events) {
        EXPECT_EQ(listeners(name), 1u) << name;
    }
    // Keeping the strip's pointer lets the test look for the bar on its old parent right after the
    // event, while the listeners are checked only once the transition is over.
    engine::LayerColor* strip = layer(2);
    ASSERT_NE(bar(), nullptr);

    post("EVENT_CLICK_HUMAN_COMPUTER_SCENE_BACK");
    EXPECT_TRUE(qor::testing::childrenOf<UIButtonPanel>(strip).empty());
    app().advanceSeconds(1.6);
    for (const char* name : events) {
        EXPECT_EQ(listeners(name), 0u) << name;
    }
    // With nobody listening, a late result raises nothing on the menu.
    post("EVENT_POPUP_RESULT_PANEL", intData(0));
    EXPECT_TRUE(resultPanels().empty());
}

}  // namespace
