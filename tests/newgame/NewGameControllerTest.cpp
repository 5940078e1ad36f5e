/*
 * Drives the new-game chooser with simulated taps and directly posted events, then checks row
 * texts, stored settings and the events that come back. Presses reach the controller as kMenu with
 * the row's index: 0 first player, 1 level, 2 size, 3 OK, 4 cancel. A chooser reports to the
 * controller through kLevel or kSize, and choices stay on the rows until OK puts them into the
 * store. Both OK and cancel end in kNewGame, whose listener in the fixture destroys the
 * controller, so row() is of no use after either. Settings a test needs go into the store before
 * the controller is created.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Classes/View/panel/QorAiLevelPanel.h"
#include "Classes/View/panel/QorPadSizePanel.h"
#include "Classes/View/panel/UINewGamePanel.h"
#include "NewGameFixture.h"
#include "engine/testing/EventRecorder.h"
#include "engine/ui/Text.h"

namespace {

const char* const kMenu = "EVENT_CLICK_HUMAN_COMPUTER_SCENE_NEWGAME_MENU";
const char* const kLevel = "EVENT_CLICK_HUMAN_COMPUTER_SCENE_NEWGAME_LEVEL";
const char* const kSize = "EVENT_CLICK_HUMAN_COMPUTER_SCENE_NEWGAME_SIZE";
const char* const kLevelChosen = "EVENT_CLICK_HUMAN_COMPUTER_SCENE_NEWGAME_LEVEL_LEVEL";
const char* const kSizeChosen = "EVENT_CLICK_HUMAN_COMPUTER_SCENE_NEWGAME_SIZE_SIZE";
const char* const kSaveData = "EVENT_CLICK_HUMAN_COMPUTER_SCENE_SAVE_DATA";
const char* const kNewGame = "EVENT_CLICK_HUMAN_COMPUTER_SCENE_NEWGAME";

class NewGameTest : public NewGameFixture {
protected:
    // Null stands for no panel as well as for several, so a duplicate fails the null check too.
    // row() dereferences the result and therefore needs exactly one open panel.
    UINewGamePanel* panel() {
        std::vector<UINewGamePanel*> shown = panels<UINewGamePanel>();
        return shown.size() == 1 ? shown[0] : nullptr;
    }
    // Indices count from 0 but layout names from 1: row(3) finds "btn_4", the OK button.
    engine::ui::Button* row(int index) {
        const std::string name = "btn_" + std::to_string(index + 1);
        return button(panel(), "Panel_16", name.c_str());
    }
    // Opens the level chooser from its row and releases the level button `level`.
    void chooseLevel(int level) {
        press(row(1));
        const std::string name = "btn_" + std::to_string(level + 1);
        // at(0) throws when the press opened no chooser, so the test fails here instead of reading
        // from an empty vector.
        press(button(panels<QorAiLevelPanel>().at(0), "Panel_1", name.c_str()));
    }
    // Works like chooseLevel with the size chooser's own button names: index 3 presses "Button_4",
    // the 19-line option.
    void chooseSize(int index) {
        press(row(2));
        const std::string name = "Button_" + std::to_string(index + 1);
        press(button(panels<QorPadSizePanel>().at(0), "Panel_1", name.c_str()));
    }
    // Reads the local file, not the store, so that a test can tell a change in memory from one
    // written out.
    int storedHCGrid() {
        int value = 0;
        QorXmlUtil::getInstance()->readLocalData("CMD_HC", "n_GridNumType", value);
        return value;
    }
};

TEST_F(NewGameTest, ThePanelShowsItsCaptionsTitleAndTheStoredValues) {
    // All three values differ from what the rows show without them (我先手, 中级, 13 X 13), so a row
    // that ignored the store would fail.
    store()->setHCFirstPlayer(FIRST_PLAYER_COMPUTER);
    store()->setComputerLevel(5);
    store()->setHCGridNumType(GRID_NUM_17);
    openController();
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->getParent(), popupLayer());

    engine::Node* frame = panel()->getDescendantByName("Panel_16");
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(frame->getChildByName("label_title"))->getString(),
              "新局");
    const char* captions[] = {"先后手:", "电脑水平:", "棋盘大小:"};
    for (int i = 0; i < 3; ++i) {
        engine::Node* placeholder = frame->getChildByName("label_" + std::to_string(i + 1));
        ASSERT_EQ(placeholder->getChildrenCount(), 1u);
        auto caption = dynamic_cast<engine::Label*>(placeholder->getChildren()[0]);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getString(), captions[i]);
        // With its anchor at the middle of the right edge and its position at the origin, a
        // caption ends at its placeholder and grows leftwards, whatever its length.
        EXPECT_EQ(caption->getAnchorPoint(), engine::Vec2(1, 0.5f));
        EXPECT_EQ(caption->getPosition(), engine::Vec2(0, 0));
    }
    // The first three rows carry their value in a label placed on the button, while OK and cancel
    // use the button's own title.
    EXPECT_EQ(valueText(row(0)), "我后手");
    EXPECT_EQ(valueText(row(1)), "大师");
    EXPECT_EQ(valueText(row(2)), "17 X 17");
    EXPECT_EQ(row(3)->getTitleText(), "确定");
    EXPECT_EQ(row(4)->getTitleText(), "取消");
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(row(i)->getTag(), i);
        EXPECT_EQ(row(i)->getTitleFontName(), "fonts/Marker Felt.ttf");
        EXPECT_EQ(row(i)->getTitleFontSize(), 42);
    }
}

// A stored size and what must follow from it. For 14, which no option offers, the row shows 13 X
// 13, option 0 is marked and OK replaces the 14 with 13.
struct StoredSizeCase {
    int lines;
    const char* rowText;
    // Counted from 0, so 2 means "Button_3".
    int markedIndex;
    int storedByOk;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct; without it a failing case is printed as raw bytes.
void PrintTo(const StoredSizeCase& c, std::ostream* os) {
    *os << c.lines << " lines";
}

// The parameter sits on a subclass because GetParam is valid only inside TEST_P, and NewGameTest
// also serves plain TEST_F tests.
class StoredSizeTest : public NewGameTest, public ::testing::WithParamInterface<StoredSizeCase> {};

TEST_P(StoredSizeTest, TheSizeRowTheChooserMarkAndWhatOkStoresFollowTheStoredSize) {
    const StoredSizeCase& c = GetParam();
    store()->setHCGridNumType(static_cast<emGridNumType>(c.lines));
    openController();
    EXPECT_EQ(valueText(row(2)), c.rowText);

    press(row(2));
    std::vector<QorPadSizePanel*> choosers = panels<QorPadSizePanel>();
    ASSERT_EQ(choosers.size(), 1u);
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Button_" + std::to_string(i + 1);
        // Exactly one option may be yellow: with 17 stored, i == 2 expects yellow and the other
        // three expect white.
        EXPECT_EQ(
            valueLabel(button(choosers[0], "Panel_1", name.c_str()))->getColor(),
            i == c.markedIndex ? engine::Color3B(221, 221, 51) : engine::Color3B(255, 255, 255))
            << "option " << i;
    }
    // This closes the chooser without an answer, so what OK stores next comes from the size found
    // at opening.
    app().tap(engine::Vec2(5, 5));  // beside the chooser: no choice
    press(row(3));
    EXPECT_EQ(store()->getHCGridNumType(), c.storedByOk);
}

INSTANTIATE_TEST_SUITE_P(Sizes, StoredSizeTest,
                         ::testing::Values(StoredSizeCase{15, "15 X 15", 1, 15},
                                           StoredSizeCase{17, "17 X 17", 2, 17},
                                           StoredSizeCase{19, "19 X 19", 3, 19},
                                           StoredSizeCase{13, "13 X 13", 0, 13},
                                           StoredSizeCase{14, "13 X 13", 0, 13}),
                         [](const ::testing::TestParamInfo<StoredSizeCase>& info) {
                             // Test names allow only letters, digits and underscores and must be
                             // unique within the suite, so two cases may not share a line count.
                             return "Lines" + std::to_string(info.param.lines);
                         });

TEST_F(NewGameTest, TheFirstPlayerRowTogglesAndCancelStoresNothing) {
    engine::testing::EventRecorder& events =
        app().recordEvents({kLevelChosen, kSaveData, kNewGame});
    openController();
    EXPECT_EQ(valueText(row(0)), "我先手");
    press(row(0));
    EXPECT_EQ(valueText(row(0)), "我后手");
    press(row(0));
    EXPECT_EQ(valueText(row(0)), "我先手");
    // The third press leaves the row on 我后手 while the store still says human first, so a cancel
    // that stored the row would be noticed.
    press(row(0));

    chooseLevel(5);
    EXPECT_EQ(valueText(row(1)), "大师");
    EXPECT_TRUE(panels<QorAiLevelPanel>().empty());
    EXPECT_EQ(store()->getHCFirstPlayer(), FIRST_PLAYER_HUMAN);
    EXPECT_EQ(store()->getComputerLevel(), 3);

    press(row(4));
    // kSaveData is recorded only to show that cancel does not post it. The null data of kNewGame
    // sets cancel apart from OK, which sends 1.
    EXPECT_EQ(events.names(), (std::vector<std::string>{kLevelChosen, kNewGame}));
    EXPECT_EQ(events.lastUserData(kLevelChosen), data(5));
    EXPECT_EQ(events.lastUserData(kNewGame), nullptr);
    EXPECT_EQ(controller(), nullptr);
    EXPECT_TRUE(popupLayer()->getChildren().empty());
    EXPECT_EQ(store()->getHCFirstPlayer(), FIRST_PLAYER_HUMAN);
    EXPECT_EQ(store()->getComputerLevel(), 3);

    // A second opening starts from the store again, not from the choices dropped by cancel.
    openController();
    EXPECT_EQ(valueText(row(0)), "我先手");
    EXPECT_EQ(valueText(row(1)), "中级");
}

struct NoChoiceCase {
    int row;
    const char* answerEvent;
    // The number a chooser sends when nothing was picked. For sizes it is 4, just past the option
    // indices 0 to 3.
    intptr_t noChoice;
    const char* rowText;
};

void PrintTo(const NoChoiceCase& c, std::ostream* os) {
    *os << "row " << c.row;
}

class NoChoiceTest : public NewGameTest, public ::testing::WithParamInterface<NoChoiceCase> {};

TEST_P(NoChoiceTest, ATouchBesideAChooserClosesItAndLeavesTheRowAsItWas) {
    const NoChoiceCase& c = GetParam();
    // The two chosen events are recorded as well, so a touch that counted as a real choice would
    // break the exact lists below.
    engine::testing::EventRecorder& events =
        app().recordEvents({kMenu, c.answerEvent, kLevelChosen, kSizeChosen});
    openController();
    press(row(c.row));
    ASSERT_EQ(popupLayer()->getChildrenCount(), 2u);
    // Opening the chooser has already posted kMenu and played a click; both are dropped so that
    // the checks see the outside touch alone.
    events.clear();
    clearSounds();

    // The answer comes on touch down, before any release, and without a click sound.
    app().touchBegan(engine::Vec2(5, 5));
    EXPECT_EQ(events.names(), std::vector<std::string>{c.answerEvent});
    EXPECT_EQ(events.lastUserData(c.answerEvent), data(c.noChoice));
    EXPECT_EQ(clicks(), 0u);
    EXPECT_EQ(popupLayer()->getChildrenCount(), 1u);
    // The chooser is gone by now, so the release must neither answer again nor press something on
    // the panel beneath.
    app().touchEnded(engine::Vec2(5, 5));
    EXPECT_EQ(events.names(), std::vector<std::string>{c.answerEvent});
    EXPECT_EQ(valueText(row(c.row)), c.rowText);

    // The chooser opens again from its row.
    press(row(c.row));
    // A repeated request is ignored while a chooser is up, so a count of 2 shows that closing it
    // made room for a new one.
    EXPECT_EQ(popupLayer()->getChildrenCount(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Choosers, NoChoiceTest,
                         ::testing::Values(NoChoiceCase{1, kLevel, 7, "中级"},
                                           NoChoiceCase{2, kSize, 4, "13 X 13"}),
                         [](const ::testing::TestParamInfo<NoChoiceCase>& info) {
                             return info.param.row == 1 ? "Level" : "Size";
                         });

// Expected store contents after the same choices in either scene. Human against computer takes the
// first player and its own grid size; human against human changes only the other grid size and
// leaves the first player as it was.
struct OkCase {
    emGameSceneType scene;
    emFirstPlayer hcFirstPlayer;
    emGridNumType hcGrid;
    emGridNumType hhGrid;
};

void PrintTo(const OkCase& c, std::ostream* os) {
    *os << "scene " << c.scene;
}

class OkTest : public NewGameTest, public ::testing::WithParamInterface<OkCase> {};

TEST_P(OkTest, OkStoresTheChoicesOfTheSceneThenAsksForSavingAndANewGame) {
    const OkCase& c = GetParam();
    store()->setGameSceneType(c.scene);
    // Read before any choice is made, to be compared with the file after OK.
    const int fileGridBefore = storedHCGrid();
    engine::testing::EventRecorder& events =
        app().recordEvents({kLevelChosen, kSizeChosen, kSaveData, kNewGame});
    openController();
    press(row(0));
    chooseLevel(1);
    chooseSize(3);
    EXPECT_EQ(valueText(row(2)), "19 X 19");
    press(row(3));

    // kNewGame has to come last, because its listener destroys the controller during the dispatch.
    EXPECT_EQ(events.names(),
              (std::vector<std::string>{kLevelChosen, kSizeChosen, kSaveData, kNewGame}));
    EXPECT_EQ(events.lastUserData(kSizeChosen), data(3));
    EXPECT_EQ(events.lastUserData(kSaveData), nullptr);
    EXPECT_EQ(events.lastUserData(kNewGame), data(1));
    EXPECT_EQ(controller(), nullptr);
    EXPECT_TRUE(popupLayer()->getChildren().empty());
    // The level is stored in both scenes, unlike the first player.
    EXPECT_EQ(store()->getComputerLevel(), 1);
    EXPECT_EQ(store()->getHCFirstPlayer(), c.hcFirstPlayer);
    EXPECT_EQ(store()->getHCGridNumType(), c.hcGrid);
    EXPECT_EQ(store()->getHHGridNumType(), c.hhGrid);
    // The mode's group reaches the file only when the scene is left.
    EXPECT_EQ(storedHCGrid(), fileGridBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, OkTest,
    ::testing::Values(OkCase{SCENE_HUMAN_COMPUTER, FIRST_PLAYER_COMPUTER, GRID_NUM_19, GRID_NUM_13},
                      OkCase{SCENE_HUMAN_HUMAN, FIRST_PLAYER_HUMAN, GRID_NUM_13, GRID_NUM_19}),
    [](const ::testing::TestParamInfo<OkCase>& info) {
        return info.param.scene == SCENE_HUMAN_COMPUTER ? "HumanComputer" : "HumanHuman";
    });

TEST_F(NewGameTest, OkWithUnchangedValuesStillAsksForANewGame) {
    engine::testing::EventRecorder& events = app().recordEvents({kSaveData, kNewGame});
    openController();
    press(row(3));
    EXPECT_EQ(events.names(), (std::vector<std::string>{kSaveData, kNewGame}));
    // OK sends 1 even when no row was touched, so it still differs from cancel.
    EXPECT_EQ(events.lastUserData(kNewGame), data(1));
}

TEST_F(NewGameTest, APressClicksOnTouchDownAndActsOnlyWhenReleasedInside) {
    engine::testing::EventRecorder& events = app().recordEvents({kMenu});
    openController();
    clearSounds();
    app().touchBegan(engine::testing::HeadlessApp::worldCentre(row(0)));
    EXPECT_EQ(clicks(), 1u);
    EXPECT_EQ(events.count(kMenu), 0u);
    // Leaving the button before the release calls the press off: the click has sounded, but no
    // kMenu follows and the row keeps its text.
    app().touchMoved(engine::Vec2(5, 5));
    app().touchEnded(engine::Vec2(5, 5));
    EXPECT_EQ(events.count(kMenu), 0u);
    EXPECT_EQ(clicks(), 1u);
    EXPECT_EQ(valueText(row(0)), "我先手");

    press(row(0));
    EXPECT_EQ(events.count(kMenu), 1u);
    EXPECT_EQ(events.lastUserData(kMenu), data(0));
    EXPECT_EQ(valueText(row(0)), "我后手");
}

TEST_F(NewGameTest, AChooserOpensOnceAndAnUnknownPressDoesNothing) {
    openController();
    // Posted rather than tapped, so that the second request arrives while the first chooser is
    // still open.
    dispatcher().dispatchCustomEvent(kMenu, data(1));
    dispatcher().dispatchCustomEvent(kMenu, data(1));
    dispatcher().dispatchCustomEvent(kMenu, data(2));
    dispatcher().dispatchCustomEvent(kMenu, data(2));
    // 5 is one past the cancel row and -1 lies below the first row; neither may open or close a
    // panel.
    dispatcher().dispatchCustomEvent(kMenu, data(5));
    dispatcher().dispatchCustomEvent(kMenu, data(-1));
    EXPECT_EQ(panels<QorAiLevelPanel>().size(), 1u);
    EXPECT_EQ(panels<QorPadSizePanel>().size(), 1u);
    EXPECT_EQ(panels<UINewGamePanel>().size(), 1u);
}

TEST_F(NewGameTest, DestroyRemovesThePanelTheChoosersAndTheListeners) {
    const size_t baseline = dispatcher().countEventListeners();
    // Created without openController, whose owner listener would raise the listener count. The
    // test thus holds the reference itself and has to call destroy and then release.
    QorNewGameController* newGame = QorNewGameController::create();
    for (const char* name : {kMenu, kLevel, kSize}) {
        EXPECT_EQ(dispatcher().countCustomEventListeners(name), 1u) << name;
    }
    dispatcher().dispatchCustomEvent(kMenu, data(1));
    dispatcher().dispatchCustomEvent(kMenu, data(2));
    // The panel and both choosers.
    ASSERT_EQ(popupLayer()->getChildrenCount(), 3u);

    newGame->destroy();
    newGame->release();
    EXPECT_TRUE(popupLayer()->getChildren().empty());
    EXPECT_EQ(dispatcher().countEventListeners(), baseline);

    engine::testing::EventRecorder& events = app().recordEvents({kNewGame, kSaveData});
    // OK and a level answer would both act on a live controller; a listener left behind would now
    // reach a released one.
    dispatcher().dispatchCustomEvent(kMenu, data(3));
    dispatcher().dispatchCustomEvent(kLevel, data(2));
    EXPECT_TRUE(events.records().empty());
    EXPECT_TRUE(popupLayer()->getChildren().empty());
}

TEST_F(NewGameTest, WithPanelAnimationOnThePanelComesInFromTheRight) {
    // The fixture turns animation off, so it must be on again before the panel is created.
    store()->setAllowRunAction(true);
    openController();
    engine::Node* frame = panel()->getDescendantByName("Panel_16");
    const engine::Vec2 place(40, 220);
    // The frame starts one full width to the right at the same height: a width of 600 would give x
    // = 640, y = 220.
    EXPECT_EQ(frame->getPosition(), place + engine::Vec2(frame->getContentSize().width, 0));
    app().advanceSeconds(0.7);
    EXPECT_EQ(frame->getPosition(), place);
}

TEST_F(NewGameTest, WithoutItsLayoutThereIsNoPanelAndNothingFails) {
    // Replaces the fixture's search paths before opening, so that the panel's layout is not found.
    engine::FileUtils::instance().setSearchPaths(
        {std::string(QOR_TEST_DATA_DIR), std::string(QOR_SOURCE_DIR) + "/Resources"});
    openController();
    EXPECT_TRUE(app().logContains("按钮容器加载失败了！"));
    EXPECT_TRUE(popupLayer()->getChildren().empty());

    engine::testing::EventRecorder& events = app().recordEvents({kNewGame});
    // There are no buttons to tap, so the events are posted directly. The controller has to take a
    // toggle and a level without a panel, and cancel must still end it.
    dispatcher().dispatchCustomEvent(kMenu, data(0));
    dispatcher().dispatchCustomEvent(kLevel, data(4));
    dispatcher().dispatchCustomEvent(kMenu, data(4));
    EXPECT_EQ(events.count(kNewGame), 1u);
    EXPECT_EQ(controller(), nullptr);
}

}  // namespace
