#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/App/QorAppLauncher.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Game/Board.h"
#include "Classes/Game/QorGameEventDefine.h"
#include "Classes/Game/QorManualManager.h"
#include "engine/base/Application.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/testing/HeadlessApp.h"
#include "tests/support/SceneHelpers.h"

namespace {

// The real game on a headless engine, launched when a test asks, and closed the way the host
// closes it (a closed window, SIGTERM, SIGINT): through the application's requestQuit.
class CloseTest : public ::testing::Test {
protected:
    CloseTest() { qor::testing::useGameAssets(); }

    void launch() {
        QorAppLauncher* launcher = new QorAppLauncher();  // kept by the engine for the process
        m_app.launch(*launcher);
        m_app.advanceFrames(1);
        QorGlobalDefine::shared()->setAllowRunAction(false);
    }
    static void close() { engine::Application::getInstance()->requestQuit(); }
    static bool ended() { return engine::Director::instance().isEnded(); }

    static void post(const std::string& name, void* data = nullptr) {
        engine::Director::instance().getEventDispatcher().dispatchCustomEvent(name, data);
    }
    // Enters the two-player game from the main menu and lets the fade run out.
    void enterTwoPlayerGame() {
        post("EVENT_MAIN_MENU_HUMAN_HUMAN");
        m_app.advanceSeconds(1.6);
    }
    static void place(int x, int y) {
        engine::Vec2 point(static_cast<float>(x), static_cast<float>(y));
        post(EVENT_BOARD_TOUCHENDED, &point);
    }

    std::string savedFile() const {
        std::ifstream in(m_app.writablePath() + "qor.xml");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    engine::testing::HeadlessApp m_app;
};

}  // namespace

TEST_F(CloseTest, ClosingAnUnfinishedGameKeepsItForTheNextLaunch) {
    // The first run of the program, in a process of its own: two stones, then the window closes.
    EXPECT_EXIT(
        {
            launch();
            enterTwoPlayerGame();
            place(6, 6);
            place(7, 6);
            close();
            std::exit(ended() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");

    // The next run, on the file the first one left, continues that game with its stones.
    launch();
    enterTwoPlayerGame();
    EXPECT_EQ(Board::getInstance()->getStones().size(), 2u);
    const std::vector<tagQorManualItem*>* record = QorManualManager::getInstance()->getManual();
    ASSERT_EQ(record->size(), 2u);
    EXPECT_EQ(record->at(0)->nX, 6);
    EXPECT_EQ(record->at(0)->nColor, 0);
    EXPECT_EQ(record->at(1)->nX, 7);
    EXPECT_EQ(record->at(1)->nColor, 1);
}

TEST_F(CloseTest, ClosingDuringTheFadeIntoTheGameStillLeavesItsWayOut) {
    launch();
    EXPECT_EQ(savedFile().find("CMD_HH"), std::string::npos);
    post("EVENT_MAIN_MENU_HUMAN_HUMAN");
    m_app.advanceFrames(10);
    ASSERT_TRUE(engine::Director::instance().getFadeState().active);

    close();
    EXPECT_TRUE(ended());
    // The scene's way out ran: the mode's settings group and its record are in the file, and
    // it asked for the main menu.
    const std::string saved = savedFile();
    EXPECT_NE(saved.find("<CMD_HH n_GridNumType="), std::string::npos) << saved;
    EXPECT_NE(saved.find("<CMD_HH/>"), std::string::npos) << saved;
    EXPECT_EQ(QorGlobalDefine::shared()->getGameSceneType(), SCENE_MAIN_MENU);
}

TEST_F(CloseTest, ClosingAwayFromTheGameOnlyEnds) {
    launch();
    const std::string before = savedFile();
    close();
    EXPECT_TRUE(ended());
    EXPECT_EQ(savedFile(), before);
    EXPECT_EQ(QorGlobalDefine::shared()->getGameSceneType(), SCENE_MAIN_MENU);
}
