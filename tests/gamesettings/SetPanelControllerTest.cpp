/*
 * Drives QorSetPanelController, the game settings pop-up, by pressing its rows and posting its
 * events, then checks the settings, the row labels and the order of the events sent. The
 * controller reads the settings when it is created and works on its own values, which each press
 * writes back before a save event goes out. Tests therefore set QorGlobalDefine first and call
 * open() afterwards. The fixture plays the owner and frees the controller on the confirm event, so
 * a null controller means that the pop-up has answered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Controller/QorSetPanelController.h"
#include "Classes/Game/Board.h"
#include "Classes/View/panel/QorAiLevelPanel.h"
#include "Classes/View/panel/QorSetPanel.h"
#include "SettingsFixture.h"
#include "engine/event/EventListenerCustom.h"

namespace {

const char* const kPress = "EVENT_CLICK_GAMESET";
const char* const kLevelAnswer = "EVENT_CLICK_HUMAN_COMPUTER_SCENE_NEWGAME_LEVEL";
const char* const kShowNum = "EVENT_CLICK_GAMESET_SHOWNUM";
const char* const kLevel = "EVENT_CLICK_GAMESET_LEVEL";
const char* const kConfirm = "EVENT_CLICK_GAMESET_CONFIRM";
const char* const kSave = "EVENT_CLICK_HUMAN_COMPUTER_SCENE_SAVE_DATA";

// The game settings opened as the button bar opens them: the bar keeps the controller and
// destroys and frees it when the pop-up answers "EVENT_CLICK_GAMESET_CONFIRM".
class SetPanelControllerTest : public SettingsFixture {
protected:
    SetPanelControllerTest() : events(app().recordEvents({kShowNum, kLevel, kConfirm, kSave})) {
        m_pOwner = engine::Director::instance().getEventDispatcher().addCustomEventListener(
            kConfirm, [this](engine::EventCustom*) {
                controller->destroy();
                controller->release();
                controller = nullptr;
            });
    }

    // A test that ended with OK or cancel has no controller left; for the others the pop-up is
    // closed here, before the owner's listener goes.
    ~SetPanelControllerTest() override {
        if (controller != nullptr) {
            controller->destroy();
            controller->release();
        }
        engine::Director::instance().getEventDispatcher().removeEventListener(m_pOwner);
    }

    void open() { controller = QorSetPanelController::create(); }

    // Throws when no pop-up is open, so call it only between open() and the answer.
    QorSetPanel* panel() const { return popups<QorSetPanel>().at(0); }
    // Rows count from 0 but the layout's buttons from 1: row(1) reads "Button_2". The codes posted
    // with kPress count from 0 as well.
    std::string row(int index) const {
        return buttonLabel(button(panel(), "Button_" + std::to_string(index + 1)));
    }
    void pressButton(int index) { press(button(panel(), "Button_" + std::to_string(index + 1))); }
    // Opens the level chooser from the hint row and releases its button of `level`.
    void chooseLevel(int level) {
        // The chooser's buttons are also one ahead of the levels, so level 4 is "btn_5". A failed
        // ASSERT here leaves only this helper, and the calling test runs on.
        pressButton(1);
        ASSERT_EQ(popups<QorAiLevelPanel>().size(), 1u);
        press(button(popups<QorAiLevelPanel>()[0], "btn_" + std::to_string(level + 1)));
    }

    engine::testing::EventRecorder& events;
    QorSetPanelController* controller = nullptr;

private:
    engine::EventListenerCustom* m_pOwner = nullptr;
};

TEST_F(SetPanelControllerTest, OneToggleHidesTheMoveNumbersOnTheBoardAtOnceAndSaves) {
    settings()->setIsShowStepNumber(true);
    Board* board = Board::getInstance();
    board->drawOnePiece(7, 7, 0, 1, false);
    ASSERT_EQ(board->getStepLabels().size(), 1u);
    ASSERT_TRUE(board->getStepLabels()[0]->isVisible());
    open();
    EXPECT_EQ(row(0), "显示");

    pressButton(0);
    EXPECT_EQ(row(0), "不显示");
    EXPECT_FALSE(board->getStepLabels()[0]->isVisible());
    EXPECT_FALSE(settings()->getIsShowStepNumber());
    // The board is told first and the save follows. The data sent with kShowNum is the new state:
    // 0 for hidden, 1 for shown.
    EXPECT_EQ(events.names(), (std::vector<std::string>{kShowNum, kSave}));
    EXPECT_EQ(events.lastUserData(kShowNum), data(0));
    EXPECT_EQ(events.lastUserData(kSave), nullptr);

    pressButton(0);
    EXPECT_TRUE(board->getStepLabels()[0]->isVisible());
    EXPECT_EQ(events.lastUserData(kShowNum), data(1));
}

// The switch goes from false to true and back, and cancel then saves once more, which makes three
// saves. Cancel does not undo anything; the value is unchanged only because the toggles cancel
// out.
TEST_F(SetPanelControllerTest, TwoTogglesAndCancelLeaveTheSwitchAsItWasAfterThreeSaves) {
    settings()->setIsShowStepNumber(false);
    open();
    pressButton(0);
    pressButton(0);
    pressButton(3);
    EXPECT_EQ(controller, nullptr);
    EXPECT_FALSE(settings()->getIsShowStepNumber());
    EXPECT_EQ(events.count(kSave), 3u);
    EXPECT_EQ(events.names().back(), kConfirm);
    EXPECT_EQ(events.lastUserData(kConfirm), nullptr);
    EXPECT_TRUE(popups<QorSetPanel>().empty());
}

TEST_F(SetPanelControllerTest, OkAndCancelBothSaveBeforeTheyAnswer) {
    struct Case {
        int button;
        void* answer;
    };
    // "Button_3" is OK and answers 1; "Button_4" is cancel and answers null. The save must come
    // first because the owner frees the controller on the confirm event.
    for (const Case& c : {Case{2, data(1)}, Case{3, nullptr}}) {
        events.clear();
        open();
        takeClicks();
        pressButton(c.button);
        EXPECT_EQ(takeClicks(), 1u);
        EXPECT_EQ(events.names(), (std::vector<std::string>{kSave, kConfirm})) << c.button;
        EXPECT_EQ(events.lastUserData(kConfirm), c.answer);
        EXPECT_EQ(controller, nullptr);
        EXPECT_TRUE(popupLayer()->getChildren().empty());
    }
}

TEST_F(SetPanelControllerTest, AHintLevelChosenThenCancelledIsKept) {
    settings()->setTipLevel(3);
    open();
    EXPECT_EQ(row(1), "中级");
    chooseLevel(4);
    EXPECT_EQ(row(1), "高级");
    EXPECT_EQ(events.lastUserData(kLevel), data(4));
    EXPECT_TRUE(popups<QorAiLevelPanel>().empty());
    // Opening the chooser saved the old level; the new one waits for the next press.
    EXPECT_EQ(settings()->getTipLevel(), 3);

    // Cancel writes the working level like any other press, so 4 replaces 3 even though the answer
    // is null.
    pressButton(3);
    EXPECT_EQ(settings()->getTipLevel(), 4);
    EXPECT_EQ(events.lastUserData(kConfirm), nullptr);
}

TEST_F(SetPanelControllerTest, TheChooserOpensOnTheWorkingLevelAndOnlyOnce) {
    settings()->setTipLevel(2);
    open();
    chooseLevel(5);
    pressButton(1);
    // Posts the hint row's press directly, as the open chooser lies over the row. No second
    // chooser may appear.
    post(kPress, data(1));
    ASSERT_EQ(popups<QorAiLevelPanel>().size(), 1u);
    // Level 5 was only chosen in the pop-up, while the settings started at 2, so a mark on "btn_6"
    // shows that the chooser opens on the working value.
    engine::Label* marked = codeLabel(button(popups<QorAiLevelPanel>()[0], "btn_6"));
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(marked->getColor(), engine::Color3B(221, 221, 51));
}

TEST_F(SetPanelControllerTest, ATouchBesideTheChooserClosesItAndChangesNothing) {
    settings()->setTipLevel(3);
    open();
    pressButton(1);
    // Opening the chooser has already saved once; clearing the record leaves only what the touch
    // beside it causes.
    events.clear();
    app().tap(engine::Vec2(5, 5));
    EXPECT_TRUE(popups<QorAiLevelPanel>().empty());
    EXPECT_EQ(row(1), "中级");
    EXPECT_EQ(events.count(kLevel), 0u);
    EXPECT_EQ(events.count(kSave), 0u);
    pressButton(2);
    EXPECT_EQ(settings()->getTipLevel(), 3);
}

// A press writes back the whole set read at opening, including values that have no row here. The 5
// set meanwhile is lost, so other code should not change these settings while the pop-up is open.
TEST_F(SetPanelControllerTest, TheBackgroundIsWrittenBackAsItWasRead) {
    settings()->setBackground(2);
    open();
    settings()->setBackground(5);
    pressButton(0);
    EXPECT_EQ(settings()->getBackground(), 2);
}

// Code 9 matches no row, yet the working values are still written: the switch returns to true, as
// it was at opening.
TEST_F(SetPanelControllerTest, AnUnknownPressOnlySaves) {
    settings()->setIsShowStepNumber(true);
    open();
    settings()->setIsShowStepNumber(false);
    post(kPress, data(9));
    EXPECT_EQ(events.names(), std::vector<std::string>{kSave});
    EXPECT_TRUE(settings()->getIsShowStepNumber());
    EXPECT_EQ(row(0), "显示");
}

TEST_F(SetPanelControllerTest, ALevelAnswerIsIgnoredWhileThePopUpIsHidden) {
    settings()->setTipLevel(3);
    open();
    panel()->setVisible(false);
    post(kLevelAnswer, data(6));
    EXPECT_EQ(row(1), "中级");
    EXPECT_EQ(events.count(kLevel), 0u);
}

TEST_F(SetPanelControllerTest, DestroyRemovesThePopUpFromItsLayerAndStopsListening) {
    // Counted before opening because other code may listen to the same names; the controller must
    // add exactly one listener to each.
    const size_t pressListeners = listeners(kPress);
    const size_t levelListeners = listeners(kLevelAnswer);
    open();
    ASSERT_EQ(popups<QorSetPanel>().size(), 1u);
    EXPECT_EQ(listeners(kPress), pressListeners + 1);
    EXPECT_EQ(listeners(kLevelAnswer), levelListeners + 1);

    // The pointer is kept, so the fixture's destructor calls destroy() again before release(). A
    // second destroy() must therefore be harmless.
    controller->destroy();
    EXPECT_TRUE(popupLayer()->getChildren().empty());
    EXPECT_EQ(listeners(kPress), pressListeners);
    EXPECT_EQ(listeners(kLevelAnswer), levelListeners);
    post(kPress, data(0));
    post(kLevelAnswer, data(1));
    EXPECT_TRUE(events.records().empty());
}

TEST_F(SetPanelControllerTest, SlidesInFromTheRightWhenPanelAnimationIsOn) {
    // Without animation the frame is at 20 at once; with it, the frame starts at 20 plus its
    // width. The press that closes the pop-up waits until the slide is over, and it frees the
    // controller for the next round.
    for (bool animate : {false, true}) {
        settings()->setAllowRunAction(animate);
        open();
        engine::Node* frame = engine::ui::WidgetFinder::seekWidgetByName(panel(), "Panel_1");
        const float place = 20;  // where the layout puts the frame
        EXPECT_EQ(frame->getPositionX(), animate ? place + frame->getContentSize().width : place);
        app().advanceSeconds(1);
        EXPECT_EQ(frame->getPositionX(), place);
        pressButton(2);
    }
}

TEST_F(SetPanelControllerTest, WithoutItsLayoutNothingIsShownAndNothingFails) {
    // With only the writable folder to search, the layout is not found, and the controller exists
    // without a panel.
    engine::FileUtils::instance().setSearchPaths({app().writablePath()});
    open();
    EXPECT_TRUE(popupLayer()->getChildren().empty());
    EXPECT_EQ(controller->getPanel(), nullptr);
    post(kPress, data(0));
    post(kPress, data(1));
    post(kLevelAnswer, data(2));
    // Three events were posted but only the two presses save; the level answer does not. The OK
    // press below must still reach the owner, or a controller without a panel could never be
    // closed.
    EXPECT_EQ(events.count(kSave), 2u);
    post(kPress, data(2));
    EXPECT_EQ(controller, nullptr);
}

}  // namespace
