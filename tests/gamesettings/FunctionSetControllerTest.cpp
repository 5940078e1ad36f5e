/*
 * Drives QorFunctionSetController through simulated touches and posted events, from the chooser to
 * its graphics or sound page and on to the event that ends the chain. The fixture plays the owner:
 * its listener for that event destroys and frees the controller, so a null controller in a test
 * means that the chain has ended. Listener counts taken around the controller's life show whether
 * it leaves anything behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Controller/QorFunctionSetController.h"
#include "Classes/View/panel/QorFunctionSetPanel.h"
#include "Classes/View/panel/QorGraphicSetPanel.h"
#include "Classes/View/panel/QorSoundSetPanel.h"
#include "SettingsFixture.h"
#include "engine/event/EventListenerCustom.h"

namespace {

using engine::ui::Widget;

const char* const kChainEnd = "EVENT_CLICK_MENU_SYSTEMSET";
const char* const kGraphicConfirm = "EVENT_CLICK_GRAPHICSET_CONFIRM";
const char* const kSoundConfirm = "EVENT_CLICK_SOUNDSET_CONFIRM";
const char* const kTouch = "EVENT_CLICK_FUNCTIONSET_TOUCH";

// The chooser opened as the offline menu opens it: the owner keeps the controller and destroys
// and frees it when the chain ends with "EVENT_CLICK_MENU_SYSTEMSET".
class FunctionSetControllerTest : public SettingsFixture {
protected:
    // The order matters for the count: the recorder comes before the baseline and so is part of
    // it, while the controller and the owner's listener come after. Once the controller is gone,
    // only the owner's listener is left, hence baseline + 1 in the tests.
    FunctionSetControllerTest() : events(app().recordEvents({kChainEnd})) {
        baseline = engine::Director::instance().getEventDispatcher().countEventListeners();
        controller = QorFunctionSetController::create();
        m_pOwner = engine::Director::instance().getEventDispatcher().addCustomEventListener(
            kChainEnd, [this](engine::EventCustom*) { close(); });
        // Drops clicks recorded during set-up so that a test counts only its own.
        takeClicks();
    }

    ~FunctionSetControllerTest() override {
        close();
        engine::Director::instance().getEventDispatcher().removeEventListener(m_pOwner);
    }

    // Called by the chain-end listener, by the destructor and by tests. Clearing the pointer makes
    // a second call do nothing, so a chain that has already ended is not freed twice.
    void close() {
        if (controller != nullptr) {
            controller->destroy();
            controller->release();
            controller = nullptr;
        }
    }

    QorFunctionSetPanel* chooser() const {
        std::vector<QorFunctionSetPanel*> found = popups<QorFunctionSetPanel>();
        return found.empty() ? nullptr : found[0];
    }
    // The page open above the chooser, if any.
    engine::Node* page() const {
        // The graphics page is looked for first and would mask an open sound page, so tests that
        // care which page is open count each class separately.
        if (!popups<QorGraphicSetPanel>().empty()) {
            return popups<QorGraphicSetPanel>()[0];
        }
        if (!popups<QorSoundSetPanel>().empty()) {
            return popups<QorSoundSetPanel>()[0];
        }
        return nullptr;
    }

    engine::testing::EventRecorder& events;
    QorFunctionSetController* controller = nullptr;
    size_t baseline = 0;

private:
    engine::EventListenerCustom* m_pOwner = nullptr;
};

TEST_F(FunctionSetControllerTest, EachButtonOpensItsPageAndThePagesOkOrCancelEndsTheChain) {
    struct Case {
        const char* chooserButton;
        const char* pageButton;
        bool graphics;
    };
    const Case cases[] = {
        {"Button_1", "btn_4", true},      // 图像设置, then 确定
        {"Button_1", "btn_5", true},      // 图像设置, then 取消
        {"Button_2", "Button_3", false},  // 声音设置, then 确定
        {"Button_2", "Button_4", false},  // 声音设置, then 取消
    };
    for (const Case& c : cases) {
        // The first round uses the controller made by the fixture; each later round needs a new
        // one because the chain end freed the last.
        if (controller == nullptr) {
            controller = QorFunctionSetController::create();
        }
        events.clear();
        takeClicks();
        engine::ui::Button* entry = button(chooser(), c.chooserButton);
        // The touch is split in two to tell its effects apart: the click sounds when the button
        // goes down, but the page opens only on release.
        app().touchBegan(engine::testing::HeadlessApp::worldCentre(entry));
        EXPECT_EQ(takeClicks(), 1u);
        EXPECT_EQ(page(), nullptr);
        app().touchEnded(engine::testing::HeadlessApp::worldCentre(entry));
        EXPECT_FALSE(chooser()->isVisible());
        ASSERT_NE(page(), nullptr);
        EXPECT_EQ(popups<QorGraphicSetPanel>().size(), c.graphics ? 1u : 0u);
        EXPECT_EQ(popups<QorSoundSetPanel>().size(), c.graphics ? 0u : 1u);
        EXPECT_TRUE(events.records().empty());

        press(button(page(), c.pageButton));
        EXPECT_EQ(events.count(kChainEnd), 1u) << c.chooserButton << " " << c.pageButton;
        // OK and cancel on a page look the same to the owner: the chain end carries null for both.
        EXPECT_EQ(events.lastUserData(kChainEnd), nullptr);
        EXPECT_EQ(controller, nullptr);
        EXPECT_TRUE(popupLayer()->getChildren().empty());
        EXPECT_EQ(engine::Director::instance().getEventDispatcher().countEventListeners(),
                  baseline + 1);  // the owner's own listener
    }
}

// The first touch beside the chooser only hides it: the panel stays on its layer and no event is
// sent. The second touch ends the chain, and neither a click nor a page comes from the button
// under it.
TEST_F(FunctionSetControllerTest, ATouchBesideHidesTheChooserAndTheNextTouchAnywhereEndsTheChain) {
    app().tap(engine::Vec2(5, 5));
    ASSERT_NE(chooser(), nullptr);
    EXPECT_FALSE(chooser()->isVisible());
    EXPECT_TRUE(events.records().empty());

    // Where the chooser's buttons were, the hidden chooser takes the touch itself.
    app().tap(engine::testing::HeadlessApp::worldCentre(button(chooser(), "Button_1")));
    EXPECT_EQ(events.count(kChainEnd), 1u);
    EXPECT_EQ(controller, nullptr);
    EXPECT_EQ(page(), nullptr);
    EXPECT_EQ(takeClicks(), 0u);
}

// The button sits on layer 2, below the pop-up layer. The first tap hides the chooser, the second
// ends the chain, and only the third gets through, because by then no chooser is left to take it.
TEST_F(FunctionSetControllerTest, TheHiddenChooserSwallowsATouchMeantForWhatLiesBelow) {
    int belowPresses = 0;
    engine::ui::Button* below = engine::ui::Button::create();
    below->setContentSize(engine::Size(100, 100));
    below->setPosition(engine::Vec2(60, 60));
    below->setTouchEnabled(true);
    below->addTouchEventListener([&](engine::Ref*, Widget::TouchEventType type) {
        belowPresses += type == Widget::TouchEventType::ENDED;
    });
    QorZorderLayerManager::getInstance()->m_pZorderLayer2->addChild(below);

    app().tap(engine::Vec2(60, 60));
    app().tap(engine::Vec2(60, 60));
    EXPECT_EQ(events.count(kChainEnd), 1u);
    EXPECT_EQ(belowPresses, 0);
    app().tap(engine::Vec2(60, 60));
    EXPECT_EQ(belowPresses, 1);
}

TEST_F(FunctionSetControllerTest, AConfirmWithoutAnOpenPageChangesNothing) {
    for (const char* name : {kGraphicConfirm, kSoundConfirm}) {
        post(name, data(1));
    }
    EXPECT_TRUE(events.records().empty());
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(chooser()->isVisible());

    // A page of the other kind open does not answer for this one either.
    press(button(chooser(), "Button_2"));
    post(kGraphicConfirm, data(1));
    EXPECT_TRUE(events.records().empty());
    EXPECT_NE(page(), nullptr);
}

TEST_F(FunctionSetControllerTest, APageAlreadyOpenIsNotMadeASecondTime) {
    engine::ui::Button* entry = button(chooser(), "Button_1");
    press(entry);
    // The chooser is hidden behind the page by now, so the second release is handed straight to
    // the controller instead of being tapped. One panel and one listener show that it made no
    // further page.
    controller->onTouchButton(entry, Widget::TouchEventType::ENDED);
    EXPECT_EQ(popups<QorGraphicSetPanel>().size(), 1u);
    EXPECT_EQ(listeners("EVENT_CLICK_GRAPHICSET"), 1u);
}

// The same tap on a hidden chooser ends the chain when no page is open. With a page open it must
// not, or the page would vanish under the player.
TEST_F(FunctionSetControllerTest, WhileAPageIsOpenTheHiddenChooserHearsNoTouch) {
    press(button(chooser(), "Button_2"));
    ASSERT_NE(page(), nullptr);
    app().tap(engine::Vec2(5, 5));
    EXPECT_TRUE(events.records().empty());
    EXPECT_NE(page(), nullptr);
}

TEST_F(FunctionSetControllerTest, DestroyRemovesTheChooserItsListenersAndAnOpenPage) {
    EXPECT_EQ(listeners(kTouch), 1u);
    EXPECT_EQ(listeners(kGraphicConfirm), 1u);
    EXPECT_EQ(listeners(kSoundConfirm), 1u);
    press(button(chooser(), "Button_1"));
    ASSERT_NE(page(), nullptr);

    close();
    EXPECT_TRUE(popupLayer()->getChildren().empty());
    EXPECT_EQ(engine::Director::instance().getEventDispatcher().countEventListeners(),
              baseline + 1);
    // Posting the events after the controller is gone would reveal a listener that outlived it.
    for (const char* name : {kTouch, kGraphicConfirm, kSoundConfirm}) {
        post(name, data(1));
    }
    EXPECT_TRUE(events.records().empty());
}

TEST_F(FunctionSetControllerTest, SlidesInFromTheRightWhenPanelAnimationIsOn) {
    // The fixture's chooser was made with animation off, so it is closed and a new one made after
    // the switch is on. The frame starts one frame width to the right of its place, at 160 +
    // width, and has reached 160 a second later.
    close();
    settings()->setAllowRunAction(true);
    controller = QorFunctionSetController::create();
    engine::Node* frame = engine::ui::WidgetFinder::seekWidgetByName(chooser(), "Panel_1");
    const float place = 160;  // where the layout puts the frame
    EXPECT_EQ(frame->getPositionX(), place + frame->getContentSize().width);
    app().advanceSeconds(1);
    EXPECT_EQ(frame->getPositionX(), place);
}

}  // namespace
