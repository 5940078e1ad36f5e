#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "Classes/Controller/QorButtonPanelController.h"
#include "Classes/Controller/QorMenuController.h"
#include "Classes/Controller/QorSetPanelController.h"
#include "Classes/Controller/QorStandAloneLayerController.h"
#include "Classes/Game/QorManualManager.h"
#include "StandAloneFixture.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/scene/Sprite.h"

namespace {

// The stand-alone scene built by hand, as the scene factory builds it, so that the test holds
// its controller; by default on a tall window, which has the across layout.
class ButtonBarTest : public StandAloneFixture {
protected:
    explicit ButtonBarTest(const engine::Size& window = engine::Size(640, 1136))
        : StandAloneFixture(window) {}

    void buildScene(emGameSceneType type) {
        store()->setGameSceneType(type);
        m_scene = QorStandAloneLayerController::create();
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(m_scene->getLayer());
        engine::Director::instance().replaceScene(scene);
        app().advanceFrames(1);
    }

    QorButtonPanelController* controller() const { return m_scene->getButtonPanelController(); }
    engine::ui::Button* button(int index) const {
        return controller()->getButtonPanel()->getButton(index);
    }
    // Reports a whole press of button `index` to the controller, as the button does.
    void pressAtController(int index) const {
        controller()->onTouchButton(button(index), engine::ui::Widget::TouchEventType::BEGAN);
        controller()->onTouchButton(button(index), engine::ui::Widget::TouchEventType::ENDED);
    }
    static size_t stones() { return Board::getInstance()->getStones().size(); }
    // Runs frames until the board holds `count` stones (the computer's move has been shown).
    void runUntilStones(size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (stones() < count) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no computer move came";
            app().advanceFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Confirms a new game through the bar's "新局" and its chooser, as the player does.
    void startNewGame() {
        pressAtController(0);
        post("EVENT_CLICK_HUMAN_COMPUTER_SCENE_NEWGAME", intData(1));
    }
    // Which side the turn indicator shows: 0 black, 1 white, -1 neither.
    int shownTurn() const {
        UIButtonPanel* view = controller()->getButtonPanel();
        if (view->getBlackFlag()->isVisible()) {
            return STONE_COLOR_BLACK;
        }
        return view->getWhiteFlag()->isVisible() ? STONE_COLOR_WHITE : -1;
    }

    QorStandAloneLayerController* m_scene = nullptr;
};

struct WindowCase {
    engine::Size window;
    bool upright;
    float scale;
    float x;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.window.width << "x" << c.window.height;
}

class BarOnWindowTest : public ButtonBarTest, public ::testing::WithParamInterface<WindowCase> {
protected:
    BarOnWindowTest() : ButtonBarTest(GetParam().window) {}
};

TEST_P(BarOnWindowTest, TheLayoutTitlesAndFitFollowTheWindowShape) {
    const WindowCase& c = GetParam();
    buildScene(SCENE_HUMAN_HUMAN);
    const std::vector<std::string> across = {"新局", "菜单", "设置", "返回", "提示", "悔棋"};
    const std::vector<std::string> upright = {"新\n局", "菜\n单", "悔\n棋",
                                              "提\n示", "设\n置", "返\n回"};
    for (int i = 0; i < UIButtonPanel::BUTTON_COUNT; ++i) {
        EXPECT_EQ(button(i)->getTitleText(), (c.upright ? upright : across)[i]) << i;
        EXPECT_EQ(button(i)->getTag(), i);
        EXPECT_EQ(button(i)->getTitleFontName(), "fonts/Marker Felt.ttf");
        EXPECT_EQ(button(i)->getTitleFontSize(), 42);
    }
    UIButtonPanel* view = controller()->getButtonPanel();
    EXPECT_EQ(view->getParent(), layer(2));
    EXPECT_FLOAT_EQ(view->getContainer()->getScaleX(), c.scale);
    EXPECT_FLOAT_EQ(view->getContainer()->getScaleY(), c.scale);
    EXPECT_FLOAT_EQ(view->getPositionX(), c.x);
    EXPECT_FLOAT_EQ(view->getPositionY(), 0);

    // The third button takes back a move in the upright layout and opens the settings across.
    place(3, 3);
    place(4, 4);
    pressAtController(2);
    EXPECT_EQ(stones(), c.upright ? 0u : 2u);
    EXPECT_EQ(controller()->getSetPanelController() != nullptr, !c.upright);
}

INSTANTIATE_TEST_SUITE_P(Windows, BarOnWindowTest,
                         ::testing::Values(WindowCase{engine::Size(640, 960), true, 1, 0},
                                           WindowCase{engine::Size(720, 1280), false, 1.125f, 0},
                                           WindowCase{engine::Size(640, 1136), false, 1, 0},
                                           WindowCase{engine::Size(768, 1024), true, 0.8f, 128}));

TEST_F(ButtonBarTest, TheIndicatorShowsBlackAtEntryAndFollowsTheTurn) {
    buildScene(SCENE_HUMAN_HUMAN);
    UIButtonPanel* view = controller()->getButtonPanel();
    struct Shown {
        bool black, white, ai;
    };
    auto shown = [&] {
        return Shown{view->getBlackFlag()->isVisible(), view->getWhiteFlag()->isVisible(),
                     view->getAiFlag()->isVisible()};
    };
    EXPECT_TRUE(shown().black && !shown().white && !shown().ai);
    for (int side : {1, 0, 5}) {
        int turn = side;
        post(EVENT_CHANGE_TURN, &turn);
        EXPECT_EQ(shown().black, side == 0) << side;
        EXPECT_EQ(shown().white, side == 1) << side;
        EXPECT_EQ(shown().ai, side == 5) << side;
    }
    // The flags fill the holder; the computer picture is a fifth larger.
    engine::Node* holder = view->getBlackFlag()->getParent();
    EXPECT_FLOAT_EQ(view->getBlackFlag()->getBoundingBox().size.width,
                    holder->getContentSize().width);
    EXPECT_FLOAT_EQ(view->getAiFlag()->getScaleX(), view->getBlackFlag()->getScaleX() * 1.2f);
    // A real move passes the turn to white.
    place(7, 7);
    EXPECT_TRUE(view->getWhiteFlag()->isVisible());
}

TEST_F(ButtonBarTest, ANewGameShowsBlackToMoveAfterAGameWithWhiteToMove) {
    buildScene(SCENE_HUMAN_HUMAN);
    place(7, 7);
    ASSERT_EQ(shownTurn(), STONE_COLOR_WHITE);
    startNewGame();
    EXPECT_EQ(stones(), 0u);
    EXPECT_EQ(shownTurn(), STONE_COLOR_BLACK);
    place(7, 7);
    EXPECT_EQ(shownTurn(), STONE_COLOR_WHITE);
}

// Black opens every game; against the computer the first-player setting decides who plays it.
TEST_F(ButtonBarTest, ANewGameAgainstTheComputerShowsBlackWhoeverPlaysIt) {
    store()->setGameSceneType(SCENE_HUMAN_COMPUTER);
    store()->setFirstPlayer(FIRST_PLAYER_HUMAN);
    buildScene(SCENE_HUMAN_COMPUTER);
    place(7, 7);  // the computer, white, starts thinking
    ASSERT_EQ(shownTurn(), STONE_COLOR_WHITE);

    // The computer opens the new game: black is its side, and the turn passes on with its move.
    store()->setFirstPlayer(FIRST_PLAYER_COMPUTER);
    startNewGame();
    EXPECT_EQ(shownTurn(), STONE_COLOR_BLACK);
    runUntilStones(1);
    EXPECT_EQ(shownTurn(), STONE_COLOR_WHITE);

    store()->setFirstPlayer(FIRST_PLAYER_HUMAN);
    startNewGame();
    EXPECT_EQ(stones(), 0u);
    EXPECT_EQ(shownTurn(), STONE_COLOR_BLACK);
}

TEST_F(ButtonBarTest, APressClicksOnTouchDownAndActsOnlyWhenLiftedInside) {
    buildScene(SCENE_HUMAN_HUMAN);
    playedSounds();
    press(button(3), false);  // "返回", slid off
    EXPECT_EQ(playedSounds(), std::vector<std::string>{"sound/click_btn.mp3"});
    EXPECT_EQ(store()->getGameSceneType(), SCENE_HUMAN_HUMAN);

    controller()->onTouchButton(button(3), engine::ui::Widget::TouchEventType::MOVED);
    controller()->onTouchButton(button(3), engine::ui::Widget::TouchEventType::CANCELED);
    EXPECT_TRUE(playedSounds().empty());
    EXPECT_EQ(store()->getGameSceneType(), SCENE_HUMAN_HUMAN);

    press(button(3));
    EXPECT_EQ(store()->getGameSceneType(), SCENE_MAIN_MENU);
    app().advanceSeconds(1.6);
}

TEST_F(ButtonBarTest, EachPopUpOpensOnceAndClosesOnItsOwnAnswer) {
    buildScene(SCENE_HUMAN_COMPUTER);
    pressAtController(1);  // "菜单"
    QorMenuController* menu = controller()->getMenuController();
    ASSERT_NE(menu, nullptr);
    pressAtController(1);
    EXPECT_EQ(controller()->getMenuController(), menu);
    pressAtController(2);  // "设置"
    QorSetPanelController* settings = controller()->getSetPanelController();
    ASSERT_NE(settings, nullptr);
    pressAtController(2);
    EXPECT_EQ(controller()->getSetPanelController(), settings);

    // Answers of the other pop-ups leave each one open.
    post("EVENT_CLICK_HUMAN_COMPUTER_SCENE_NEWGAME", intData(0));
    EXPECT_NE(controller()->getMenuController(), nullptr);
    post("EVENT_CLICK_GAMESET_CONFIRM", intData(0));
    EXPECT_EQ(controller()->getSetPanelController(), nullptr);
    EXPECT_NE(controller()->getMenuController(), nullptr);

    // The menu closes on its close button and on a closed sub-page, and stays in the scene.
    for (const char* closing :
         {"EVENT_CLICK_HUMAN_COMPUTER_MENU_CLOSE", "EVENT_CLICK_HUMAN_COMPUTER_SCENE_MENU"}) {
        if (controller()->getMenuController() == nullptr) {
            pressAtController(1);
        }
        post(closing, intData(2));
        EXPECT_EQ(controller()->getMenuController(), nullptr) << closing;
        EXPECT_EQ(store()->getGameSceneType(), SCENE_HUMAN_COMPUTER);
    }
}

TEST_F(ButtonBarTest, NewGameCancelKeepsTheGameAndOkStartsANewOneBothCloseTheChooser) {
    buildScene(SCENE_HUMAN_HUMAN);
    place(5, 5);
    for (int answer : {0, 1}) {
        pressAtController(0);  // "新局"
        ASSERT_NE(controller()->getNewGameController(), nullptr);
        post("EVENT_CLICK_HUMAN_COMPUTER_SCENE_NEWGAME", intData(answer));
        EXPECT_EQ(controller()->getNewGameController(), nullptr) << answer;
        EXPECT_EQ(stones(), answer == 0 ? 1u : 0u) << answer;
    }
}

TEST_F(ButtonBarTest, TakeBackRemovesTwoStonesAndTheHintPlaysTheMoveOfTheSideToMove) {
    buildScene(SCENE_HUMAN_HUMAN);
    place(5, 5);
    place(6, 6);
    place(7, 7);
    pressAtController(5);  // "悔棋"
    EXPECT_EQ(stones(), 1u);

    pressAtController(4);  // "提示"
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (engine::MainThreadQueue::instance().pending() == 0) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the hint never came";
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    app().advanceFrames(2);
    EXPECT_EQ(stones(), 2u);
    EXPECT_EQ(QorManualManager::getInstance()->getManual()->back()->nColor, STONE_COLOR_WHITE);
}

TEST_F(ButtonBarTest, AfterDestroyTheBarIsGoneAndItsEventsReachNothing) {
    buildScene(SCENE_HUMAN_HUMAN);
    place(5, 5);
    QorButtonPanelController* bar = QorButtonPanelController::create();
    bar->setAdaptation(m_scene->getRootLayer()->getUIParam());
    UIButtonPanel* view = bar->getButtonPanel();
    ASSERT_EQ(view->getParent(), layer(2));
    EXPECT_EQ(qor::testing::childrenOf<UIButtonPanel>(layer(2)).size(), 2u);
    bar->destroy();
    EXPECT_EQ(bar->getButtonPanel(), nullptr);
    EXPECT_EQ(qor::testing::childrenOf<UIButtonPanel>(layer(2)).size(),
              1u);  // only the scene's own bar
    // Answers meant for a bar: the destroyed one starts no new game.
    post("EVENT_CLICK_HUMAN_COMPUTER_SCENE_NEWGAME", intData(0));
    EXPECT_EQ(stones(), 1u);

    // The scene's bar still answers; the destroyed one adds nothing.
    EXPECT_EQ(listeners("EVENT_CLICK_HUMAN_COMPUTER_SCENE_NEWGAME"), 1u);
    EXPECT_EQ(listeners("EVENT_CLICK_HUMAN_COMPUTER_SCENE_MENU"), 1u);
    EXPECT_EQ(listeners("EVENT_CLICK_GAMESET_CONFIRM"), 1u);
    EXPECT_EQ(listeners("EVENT_CLICK_HUMAN_COMPUTER_MENU_CLOSE"), 1u);
    bar->release();
}

TEST_F(ButtonBarTest, QuitFromTheMenuStoresTheGameLeavesAndEndsTheProgram) {
    buildScene(SCENE_HUMAN_HUMAN);
    place(9, 9);
    pressAtController(1);
    ASSERT_NE(controller()->getMenuController(), nullptr);
    // The scene frees the bar inside this dispatch; the bar then only ends the program.
    post("EVENT_CLICK_HUMAN_COMPUTER_SCENE_MENU", intData(1));
    EXPECT_EQ(store()->getGameSceneType(), SCENE_MAIN_MENU);
    EXPECT_TRUE(engine::Director::instance().isEnded());
    EXPECT_NE(savedFile().find("nX=\"9\" nY=\"9\""), std::string::npos);
    EXPECT_EQ(listeners("EVENT_CLICK_HUMAN_COMPUTER_SCENE_MENU"), 0u);
    EXPECT_TRUE(qor::testing::childrenOf<UIButtonPanel>(layer(2)).empty());
}

TEST_F(ButtonBarTest, BackFromTheMenuLeavesWithoutEndingTheProgram) {
    buildScene(SCENE_HUMAN_HUMAN);
    pressAtController(1);
    post("EVENT_CLICK_HUMAN_COMPUTER_SCENE_MENU", intData(0));
    EXPECT_EQ(store()->getGameSceneType(), SCENE_MAIN_MENU);
    EXPECT_FALSE(engine::Director::instance().isEnded());
    app().advanceSeconds(1.6);
}

}  // namespace
