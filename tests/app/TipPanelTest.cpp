/*
 * Exercises the two kinds of message on the top layer, layer 5: dialogs that wait for a button and
 * toasts that fade by themselves. showPanel() takes a text, a type that sets the buttons, and a
 * caller name. A press posts the event named after the caller plus "_TIPPANEL_CONFIRM", with the
 * button's index as user data, and closes the dialog. Tests tap at a button's place in the window,
 * so what lies on top decides who gets the touch, and a new dialog needs time to slide in before
 * it can be pressed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "Classes/Controller/QorTipPanelController.h"
#include "Classes/Data/QorMusicUtil.h"
#include "Classes/Data/QorXmlUtil.h"
#include "Classes/View/panel/QorBlackPanel.h"
#include "Classes/View/panel/QorTipPanel.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/testing/EventRecorder.h"
#include "engine/ui/Button.h"

namespace {

// Carries a small integer in the pointer itself, to be compared and not dereferenced. data(0) is
// in practice a null pointer, so checks for answer 0 also look at which events were recorded.
void* data(intptr_t value) {
    return reinterpret_cast<void*>(value);
}

class TipPanelTest : public AppFixture {
protected:
    // The local file is created before the sounds are set up, the same order as at launch. The
    // sounds are needed because touching a button plays a click.
    TipPanelTest() {
        QorXmlUtil::getInstance()->createXmlFile();
        QorMusicUtil::doInit();
        runSceneWithZorderLayers();
    }

    static QorTipPanelController* tips() { return QorTipPanelController::getInstance(); }

    // The dialogs on the top layer, oldest first.
    static std::vector<QorTipPanel*> dialogs() {
        std::vector<QorTipPanel*> found;
        for (engine::Node* child : layer(5)->getChildren()) {
            // Toasts share this layer, so the cast picks out the dialogs.
            if (auto dialog = dynamic_cast<QorTipPanel*>(child)) {
                found.push_back(dialog);
            }
        }
        return found;
    }

    // Returns null when the dialog has no button of that name, which is how a one-button dialog is
    // recognised.
    static engine::ui::Button* button(QorTipPanel* dialog, const char* name) {
        return dynamic_cast<engine::ui::Button*>(
            dialog->getDescendantByName("Panel_1")->getChildByName(name));
    }

    // Taps the place where the button is, so the button must exist, and a dialog lying over it
    // receives the touch instead.
    void press(QorTipPanel* dialog, const char* name) {
        app().tap(engine::testing::HeadlessApp::worldCentre(button(dialog, name)));
    }

    // Shows a dialog and lets it slide into place.
    QorTipPanel* ask(const std::string& text, int type, const std::string& caller) {
        tips()->showPanel(text, type, caller);
        app().advanceSeconds(0.6);
        // The newest dialog is last in the list. back() needs a list that is not empty, so this
        // relies on showPanel() having opened one.
        return dialogs().back();
    }
};

// One press to try: the dialog type, the button, the title it should carry and the answer it
// should send.
struct ReplyCase {
    int type;
    const char* buttonName;
    const char* title;
    // Counted from zero: "btn_1" answers 0 and "btn_2" answers 1, whatever the titles say.
    intptr_t answer;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ReplyCase& c, std::ostream* os) {
    *os << "type " << c.type << " " << c.buttonName;
}

class TipReplyTest : public TipPanelTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(TipReplyTest, APressAnswersWithItsIndexAndTheDialogGoes) {
    const ReplyCase& c = GetParam();
    engine::testing::EventRecorder& replies =
        app().recordEvents({"NET_EVENT_AGREE_UNDO_TIPPANEL_CONFIRM"});
    // The text and the caller stay the same in all rows, so the button titles can differ only
    // through the type.
    QorTipPanel* dialog = ask("对方请求悔棋，你同意吗？", c.type, "NET_EVENT_AGREE_UNDO");
    EXPECT_EQ(button(dialog, c.buttonName)->getTitleText(), c.title);

    press(dialog, c.buttonName);
    EXPECT_EQ(replies.count("NET_EVENT_AGREE_UNDO_TIPPANEL_CONFIRM"), 1u);
    EXPECT_EQ(replies.lastUserData("NET_EVENT_AGREE_UNDO_TIPPANEL_CONFIRM"), data(c.answer));
    EXPECT_TRUE(dialogs().empty());
}

// The last row passes a bare 9 as its type: the button then has an empty title but must still
// answer with its index.
INSTANTIATE_TEST_SUITE_P(
    Types, TipReplyTest,
    ::testing::Values(ReplyCase{TIPPANEL_TYPE_AGREE_REFUSE, "btn_1", "同意", 0},
                      ReplyCase{TIPPANEL_TYPE_AGREE_REFUSE, "btn_2", "拒绝", 1},
                      ReplyCase{TIPPANEL_TYPE_OK, "btn_1", "确定", 0},
                      ReplyCase{TIPPANEL_TYPE_OK_CANCEL, "btn_2", "取消", 1},
                      ReplyCase{TIPPANEL_TYPE_RETRY_CANCEL, "btn_1", "重试", 0},
                      ReplyCase{9, "btn_2", "", 1}));

TEST_F(TipPanelTest, ADialogOfTypeOneHasOneButton) {
    QorTipPanel* dialog = ask("提示", TIPPANEL_TYPE_OK, "ASK");
    EXPECT_NE(button(dialog, "btn_1"), nullptr);
    EXPECT_EQ(button(dialog, "btn_2"), nullptr);
    EXPECT_EQ(button(dialog, "btn_1")->getTitleFontName(), "fonts/Marker Felt.ttf");
    EXPECT_EQ(button(dialog, "btn_1")->getTitleFontSize(), 42);
}

TEST_F(TipPanelTest, ABeganTouchClicksAndACancelledOneAnswersNothing) {
    engine::testing::EventRecorder& replies = app().recordEvents({"ASK_TIPPANEL_CONFIRM"});
    QorTipPanel* dialog = ask("提示", TIPPANEL_TYPE_OK_CANCEL, "ASK");
    // Drops the sounds recorded so far, so that the single entry found below must come from this
    // touch.
    engine::AudioEngine::instance().clearRecord();

    app().touchBegan(engine::testing::HeadlessApp::worldCentre(button(dialog, "btn_1")));
    ASSERT_EQ(engine::AudioEngine::instance().getRecord().size(), 1u);
    EXPECT_EQ(engine::AudioEngine::instance().getRecord()[0].path, "sound/click_btn.mp3");
    // The finger leaves the button and is lifted at a corner of the window. The click was already
    // heard when the touch began, but the answer waits for a release on the button, so nothing is
    // posted and the dialog stays.
    app().touchMoved(engine::Vec2(5, 5));
    app().touchEnded(engine::Vec2(5, 5));
    EXPECT_EQ(replies.count("ASK_TIPPANEL_CONFIRM"), 0u);
    EXPECT_EQ(dialogs().size(), 1u);
}

TEST_F(TipPanelTest, TwoOpenDialogsAnswerOnceEachWithTheirOwnNames) {
    engine::testing::EventRecorder& replies =
        app().recordEvents({"FIRST_TIPPANEL_CONFIRM", "SECOND_TIPPANEL_CONFIRM"});
    QorTipPanel* first = ask("第一", TIPPANEL_TYPE_OK_CANCEL, "FIRST");
    QorTipPanel* second = ask("第二", TIPPANEL_TYPE_AGREE_REFUSE, "SECOND");

    // The newer dialog covers the older one: a tap on the older one's button reaches it not.
    press(first, "btn_1");
    EXPECT_EQ(replies.names(), std::vector<std::string>{"SECOND_TIPPANEL_CONFIRM"});
    EXPECT_EQ(replies.lastUserData("SECOND_TIPPANEL_CONFIRM"), data(0));
    // Only the pressed dialog has gone. The older one is uncovered now, so the next tap at its
    // button does reach it.
    ASSERT_EQ(dialogs(), std::vector<QorTipPanel*>{first});
    (void)second;

    press(first, "btn_2");
    EXPECT_EQ(replies.names(),
              (std::vector<std::string>{"SECOND_TIPPANEL_CONFIRM", "FIRST_TIPPANEL_CONFIRM"}));
    EXPECT_EQ(replies.lastUserData("FIRST_TIPPANEL_CONFIRM"), data(1));
    EXPECT_TRUE(dialogs().empty());

    // Nothing is left to answer a stray press.
    engine::Director::instance().getEventDispatcher().dispatchCustomEvent(
        "EVENT_CLICK_TIPPANEL_BUTTON", data(0));
    // Still the two answers from before: the stray button event finds no dialog that would turn it
    // into a third.
    EXPECT_EQ(replies.records().size(), 2u);
}

// At the table the player's own give-up question and the opponent's undo request can both be
// open. A press on the give-up question answers that question and closes it alone: it must not
// accept the undo.
TEST_F(TipPanelTest, APressAnswersTheDialogPressedAndLeavesTheOtherWorking) {
    engine::testing::EventRecorder& replies =
        app().recordEvents({"GIVE_UP_TIPPANEL_CONFIRM", "NET_EVENT_AGREE_UNDO_TIPPANEL_CONFIRM"});
    QorTipPanel* giveUp = ask("确定要认输吗？", TIPPANEL_TYPE_OK_CANCEL, "GIVE_UP");
    QorTipPanel* undo =
        ask("对方请求悔棋，你同意吗？", TIPPANEL_TYPE_AGREE_REFUSE, "NET_EVENT_AGREE_UNDO");

    // With the newer dialog out of sight, the tap reaches the older one's "确定".
    undo->setVisible(false);
    press(giveUp, "btn_1");
    EXPECT_EQ(replies.names(), std::vector<std::string>{"GIVE_UP_TIPPANEL_CONFIRM"});
    EXPECT_EQ(replies.lastUserData("GIVE_UP_TIPPANEL_CONFIRM"), data(0));
    ASSERT_EQ(dialogs(), std::vector<QorTipPanel*>{undo});

    // Shown again so that it can take a touch. Its "btn_2" must then answer 1 under its own caller
    // name, untouched by the first dialog's closing.
    undo->setVisible(true);
    press(undo, "btn_2");
    EXPECT_EQ(replies.names(), (std::vector<std::string>{"GIVE_UP_TIPPANEL_CONFIRM",
                                                         "NET_EVENT_AGREE_UNDO_TIPPANEL_CONFIRM"}));
    EXPECT_EQ(replies.lastUserData("NET_EVENT_AGREE_UNDO_TIPPANEL_CONFIRM"), data(1));
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(TipPanelTest, ADialogOpenedInReplyStaysUp) {
    // The listener opens a new dialog while the answer of the old one is still being delivered.
    // Closing must therefore remove the dialog that was pressed and not whichever is newest, or
    // the new question would vanish unseen.
    engine::Director::instance().getEventDispatcher().addCustomEventListener(
        "ASK_TIPPANEL_CONFIRM", [](engine::EventCustom*) {
            QorTipPanelController::getInstance()->showPanel("再确认", TIPPANEL_TYPE_OK_CANCEL,
                                                            "AGAIN");
        });
    engine::testing::EventRecorder& replies = app().recordEvents({"AGAIN_TIPPANEL_CONFIRM"});
    press(ask("确认", TIPPANEL_TYPE_OK_CANCEL, "ASK"), "btn_1");
    ASSERT_EQ(dialogs().size(), 1u);
    // This dialog was not opened through ask(), so its time to slide in has to be given here.
    app().advanceSeconds(0.6);
    press(dialogs()[0], "btn_2");
    EXPECT_EQ(replies.lastUserData("AGAIN_TIPPANEL_CONFIRM"), data(1));
    EXPECT_TRUE(dialogs().empty());
}

class ToastTest : public TipPanelTest {
protected:
    // Walks the whole layer and keeps the last match, which is the newest toast; null when there
    // is none.
    static QorBlackPanel* latestToast() {
        QorBlackPanel* latest = nullptr;
        for (engine::Node* child : layer(5)->getChildren()) {
            if (auto toast = dynamic_cast<QorBlackPanel*>(child)) {
                latest = toast;
            }
        }
        return latest;
    }

    // The toast node is only a holder: its first child is the frame, which carries the opacity and
    // the visibility, and the text is a child of that frame.
    static engine::NineSliceSprite* frameOf(QorBlackPanel* toast) {
        return dynamic_cast<engine::NineSliceSprite*>(toast->getChildren().at(0));
    }
};

TEST_F(ToastTest, ShowsForItsTimeThenFadesAndHides) {
    // The samples fall at 0.95 s, 1.50 s and 2.05 s: still full just before the shown second ends,
    // part way through the fade, then fully gone and hidden.
    tips()->showBlackPanel("网络已断开", 1.0f);
    engine::NineSliceSprite* frame = frameOf(latestToast());
    EXPECT_TRUE(frame->isVisible());

    app().advanceSeconds(0.95);
    EXPECT_EQ(frame->getOpacity(), 255);
    app().advanceSeconds(0.55);
    EXPECT_GT(frame->getOpacity(), 0);
    EXPECT_LT(frame->getOpacity(), 255);
    app().advanceSeconds(0.55);
    EXPECT_EQ(frame->getOpacity(), 0);
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(ToastTest, TheFrameFitsTheTextWithAMarginAndSitsAtTheCentre) {
    // Ten characters over the line length of 60, so the text must break into a line of 60 and a
    // line of 10.
    const std::string text(70, 'a');
    tips()->showBlackPanel(text, 1.0f);
    engine::NineSliceSprite* frame = frameOf(latestToast());
    engine::Label* label = dynamic_cast<engine::Label*>(frame->getChildren().at(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), std::string(60, 'a') + "\n" + std::string(10, 'a'));
    EXPECT_EQ(label->getLocalZOrder(), 2);
    const engine::Size textSize = label->getContentSize();
    // 20 more than the text in both directions is a margin of 10 on each side. The label's y of
    // height + 10 then lies 10 below the frame's top edge.
    EXPECT_FLOAT_EQ(frame->getContentSize().width, textSize.width + 20);
    EXPECT_FLOAT_EQ(frame->getContentSize().height, textSize.height + 20);
    EXPECT_FLOAT_EQ(label->getPositionY(), textSize.height + 10);
    EXPECT_FLOAT_EQ(frame->getPositionX(), 320);
    EXPECT_FLOAT_EQ(frame->getPositionY(), 480);
}

TEST_F(ToastTest, TapsGoThroughAToast) {
    int touches = 0;
    engine::EventListenerTouchOneByOne* below = engine::EventListenerTouchOneByOne::create();
    below->onTouchBegan = [&touches](engine::Touch*, engine::Event*) {
        ++touches;
        return true;
    };
    engine::Director::instance().getEventDispatcher().addEventListenerWithFixedPriority(below, 10);
    tips()->showBlackPanel("提示", 1.0f);
    // The centre of the window is where the toast's frame sits, so this tap lands on the toast and
    // must still reach the listener.
    app().tap(engine::Vec2(320, 480));
    EXPECT_EQ(touches, 1);
}

TEST_F(ToastTest, OnlyTheLatestToastMoves) {
    tips()->showBlackPanel("一", 1.0f);
    QorBlackPanel* first = latestToast();
    tips()->showBlackPanel("二", 1.0f);
    QorBlackPanel* second = latestToast();
    // Moves the toast node, which starts at 0 while its frame holds the offset to the centre. Only
    // the newest toast follows; the earlier one keeps its y of 0.
    tips()->setPanelPosition(engine::Vec2(0, 350));
    EXPECT_EQ(first->getPosition().y, 0);
    EXPECT_EQ(second->getPosition().y, 350);
}

}  // namespace
