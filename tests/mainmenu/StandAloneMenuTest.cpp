#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/Controller/QorMainMenuLayerController.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Data/QorXmlUtil.h"
#include "Classes/Game/QorGameEventDefine.h"
#include "Classes/View/panel/QorSoftInfoPanel.h"
#include "Classes/View/panel/UIMenuPanel.h"
#include "ScreenFixture.h"
#include "engine/ui/WidgetFinder.h"

namespace {

// The offline menu opened from the real button bar of a two-player game.
class StandAloneMenuTest : public ScreenFixture {
protected:
    StandAloneMenuTest() {
        launchGame();
        press(engine::ui::WidgetFinder::seekWidgetByName(
            QorMainMenuLayerController::getInstance()->getMainMenuLayer(), "Button_2"));
        app().advanceSeconds(1.6);
    }

    static engine::Node* runningRoot() {
        return engine::Director::instance().getRunningScene()->getChildren().at(0);
    }
    // The bar's "菜单" button (the second in both of its layouts).
    static engine::Node* barMenuButton() {
        return engine::ui::WidgetFinder::seekWidgetByName(
            QorZorderLayerManager::getInstance()->m_pZorderLayer2, "btn_2");
    }
    static UIMenuPanel* menuPanel() {
        for (engine::Node* child : popupLayer()->getChildren()) {
            if (auto* panel = dynamic_cast<UIMenuPanel*>(child)) {
                return panel;
            }
        }
        return nullptr;
    }
    // Opens the menu from the bar and presses its choice `number` once the menu is in place.
    void choose(int number) {
        press(barMenuButton());
        ASSERT_NE(menuPanel(), nullptr);
        app().advanceSeconds(1.0);
        press(engine::ui::WidgetFinder::seekWidgetByName(menuPanel(),
                                                         "btn_" + std::to_string(number)));
    }
    // The moves of the two-player game stored in the local file.
    static size_t storedMoves() {
        std::vector<tagQorManualItem*> moves;
        emGridNumType size;
        emFirstPlayer first;
        QorXmlUtil::getInstance()->readChessManual("CMD_HH", moves, size, first);
        for (tagQorManualItem* item : moves) {
            delete item;
        }
        return moves.size();
    }
    static void playCentre() {
        engine::Vec2 point(6, 6);
        post(EVENT_BOARD_TOUCHENDED, &point);
    }
};

TEST_F(StandAloneMenuTest, ClosingTheAboutPanelLeavesNoMenuAndTheBarTakesTheNextTouch) {
    choose(3);
    app().advanceSeconds(1.0);
    engine::Node* about = popupLayer()->getChildren().back();
    ASSERT_NE(dynamic_cast<QorSoftInfoPanel*>(about), nullptr);
    press(engine::ui::WidgetFinder::seekWidgetByName(about, "btn_1"));
    EXPECT_EQ(popupLayer()->getChildrenCount(), 0u);

    // The bar let its menu go, so its next press opens a new one.
    press(barMenuButton());
    EXPECT_NE(menuPanel(), nullptr);
}

TEST_F(StandAloneMenuTest, BackStoresTheGameBeforeTheMainMenuShows) {
    playCentre();
    ASSERT_EQ(storedMoves(), 0u);
    choose(1);
    EXPECT_EQ(storedMoves(), 1u);
    EXPECT_EQ(QorGlobalDefine::shared()->getGameSceneType(), SCENE_MAIN_MENU);
    EXPECT_FALSE(engine::Director::instance().isEnded());
    app().advanceSeconds(1.6);
    EXPECT_EQ(runningRoot(), QorMainMenuLayerController::getInstance()->getMainMenuLayer());
}

TEST_F(StandAloneMenuTest, QuitStoresTheGameThenEndsTheProgram) {
    playCentre();
    choose(4);
    EXPECT_EQ(storedMoves(), 1u);
    EXPECT_EQ(QorGlobalDefine::shared()->getGameSceneType(), SCENE_MAIN_MENU);
    EXPECT_TRUE(engine::Director::instance().isEnded());
}

}  // namespace
