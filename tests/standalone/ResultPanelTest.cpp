/*
 * Drives the result pop-up through its controller in the headless game: text, layout, sounds,
 * confirm button, slide-in and removal. Each test opens the pop-up with show, which also empties
 * the sound record, then inspects the panel or presses its button. Settings that affect the
 * opening, such as sound effects and panel animation, have to be set before show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Controller/QorResultPanelController.h"
#include "StandAloneFixture.h"
#include "engine/testing/EventRecorder.h"
#include "engine/ui/WidgetFinder.h"

namespace {

class ResultPanelTest : public StandAloneFixture {
protected:
    QorResultPanelController* show(int code) {
        playedSounds();
        // The old pointer is overwritten without a release, so a test that opens a second pop-up
        // must destroy and release the first.
        m_controller = QorResultPanelController::create(code);
        return m_controller;
    }
    // Runs before the base fixture frees the headless app, so the controller is taken down while
    // the app still exists.
    ~ResultPanelTest() override {
        if (m_controller != nullptr) {
            m_controller->destroy();
            m_controller->release();
        }
    }
    engine::Node* confirmButton() const {
        return engine::ui::WidgetFinder::seekWidgetByName(m_controller->getResultPanel(), "btn_1");
    }

    QorResultPanelController* m_controller = nullptr;
};

TEST_F(ResultPanelTest, WithEffectsOffTheTextShowsInSilence) {
    QorMusicUtil::setEffect(false);
    show(GAME_RESULT_CODE_BLACK_WIN);
    EXPECT_EQ(m_controller->getResultPanel()->getResultLabel()->getString(), "黑方胜利!");
    EXPECT_TRUE(playedSounds().empty());
}

TEST_F(ResultPanelTest, TheLabelSitsAboveTheFrameCentreInTheResultFont) {
    show(GAME_RESULT_CODE_DRAW);
    engine::Label* label = m_controller->getResultPanel()->getResultLabel();
    const engine::Size& frame = label->getParent()->getContentSize();
    EXPECT_EQ(label->getParent()->getName(), "Panel_1");
    EXPECT_FLOAT_EQ(label->getPositionX(), frame.width * 0.5f);
    EXPECT_FLOAT_EQ(label->getPositionY(), frame.height * 0.5f + 25);
    EXPECT_EQ(label->getFontName(), "fonts/Marker Felt.ttf");
    EXPECT_EQ(label->getFontSize(), 42);
    EXPECT_EQ(static_cast<engine::ui::Button*>(confirmButton())->getTitleText(), "确定");
}

TEST_F(ResultPanelTest, ConfirmClicksOnTouchDownAndPostsOnlyWhenLiftedInside) {
    engine::testing::EventRecorder& events =
        app().recordEvents({"EVENT_CLICK_RESULT_CONFIRM_MENU"});
    show(GAME_RESULT_CODE_WHITE_WIN);
    // Drops whatever the opening played, so the next check sees the click alone.
    playedSounds();
    press(confirmButton(), false);
    EXPECT_EQ(playedSounds(), std::vector<std::string>{"sound/click_btn.mp3"});
    EXPECT_EQ(events.count("EVENT_CLICK_RESULT_CONFIRM_MENU"), 0u);

    press(confirmButton());
    ASSERT_EQ(events.count("EVENT_CLICK_RESULT_CONFIRM_MENU"), 1u);
    EXPECT_EQ(events.lastUserData("EVENT_CLICK_RESULT_CONFIRM_MENU"), nullptr);
}

TEST_F(ResultPanelTest, ThePopUpSlidesInFromTheRightOnlyWithPanelAnimationOn) {
    for (bool animate : {false, true}) {
        store()->setAllowRunAction(animate);
        show(GAME_RESULT_CODE_DRAW);
        engine::Node* frame = confirmButton()->getParent();
        const float placeX = 80;  // the frame's place on the design page
        // With animation the frame starts its own width to the right of 80 and must stand at 80
        // after 0.7 seconds; without it, it is there from the start.
        EXPECT_FLOAT_EQ(frame->getPositionX(),
                        animate ? placeX + frame->getContentSize().width : placeX)
            << animate;
        app().advanceSeconds(0.7);
        EXPECT_FLOAT_EQ(frame->getPositionX(), placeX) << animate;
        m_controller->destroy();
        m_controller->release();
        // Cleared so that the fixture's destructor does not touch the released controller.
        m_controller = nullptr;
    }
}

TEST_F(ResultPanelTest, DestroyRemovesThePopUpFromTheTopLayer) {
    engine::LayerColor* top = layer(5);
    show(GAME_RESULT_CODE_BLACK_WIN);
    ASSERT_EQ(m_controller->getResultPanel()->getParent(), top);
    const size_t withPopUp = top->getChildrenCount();
    m_controller->destroy();
    // The controller outlives its panel and can still be called until the fixture releases it.
    EXPECT_EQ(m_controller->getResultPanel(), nullptr);
    EXPECT_EQ(top->getChildrenCount(), withPopUp - 1);
    m_controller->destroy();  // harmless twice
}

}  // namespace
