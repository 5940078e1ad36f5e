/*
 * Drives the sound settings page by button presses and checks captions, played sounds, posted
 * events and the state in QorMusicUtil. Unlike the graphics page, this one applies a change as
 * soon as a row is pressed; confirm keeps what is already set and asks for a save, while cancel
 * puts back the values the page opened with. open() therefore sets both values before it creates
 * the controller. Turning effects off also disables the button-sound row, so the order of presses
 * matters in the cases below.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Classes/Controller/QorSoundSetPanelController.h"
#include "Classes/View/panel/QorSoundSetPanel.h"
#include "SettingsPageFixture.h"
#include "engine/ui/Text.h"

namespace {

const char* const kSaveData = "EVENT_CLICK_HUMAN_COMPUTER_SCENE_SAVE_DATA";
const char* const kSystemEvent = "EVENT_CLICK_SOUNDSET_SYSTEM";
const char* const kButtonEvent = "EVENT_CLICK_SOUNDSET_BUTTON";
// Includes both row events, so an exact match of names() also shows that closing the page posts
// neither of them.
const std::vector<std::string> kPageEvents = {EVENT_CLICK_SOUNDSET, kSystemEvent, kButtonEvent,
                                              kSaveData, EVENT_CLICK_SOUNDSET_CONFIRM};

// destroy() has to come before release(), which may free the controller.
struct ControllerDeleter {
    void operator()(QorSoundSetPanelController* controller) const {
        controller->destroy();
        controller->release();
    }
};
using SoundPage = std::unique_ptr<QorSoundSetPanelController, ControllerDeleter>;

class SoundSetTest : public SettingsPageFixture {
protected:
    // Opens the page with the given sound settings and lets it slide into place.
    SoundPage open(bool effect = true, int buttonSound = 0) {
        // Set before create(), because the page remembers these as the values that cancel
        // restores.
        QorMusicUtil::setEffect(effect);
        QorMusicUtil::setButtnEffect(buttonSound);
        SoundPage page(QorSoundSetPanelController::create());
        app().advanceSeconds(0.7);
        // Forgets sounds from opening, so tests count only what their own presses play.
        engine::AudioEngine::instance().clearRecord();
        return page;
    }

    static std::string effectCaption() { return optionText(button("Button_1")); }
    static std::string buttonSoundCaption() { return optionText(button("Button_2")); }
    // Asks for both states: a row that is dim but still takes touches, or bright but dead, does
    // not count as usable.
    static bool buttonSoundUsable() {
        engine::ui::Button* row = button("Button_2");
        return row->isEnabled() && row->isBright();
    }
};

// buttonSound runs from 0 to 4: 0 to 3 show "声音1" to "声音4", and 4 shows "关闭", no sound. The
// effects caption instead names what a press would do, so it reads "关闭" while effects are on.
struct OpeningCase {
    const char* name;
    bool effect;
    int buttonSound;
    const char* effectCaption;
    const char* buttonSoundCaption;
    bool usable;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const OpeningCase& c, std::ostream* os) {
    *os << c.name;
}

class SoundOpeningTest : public SoundSetTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(SoundOpeningTest, TheOptionButtonsNameTheCurrentSettings) {
    const OpeningCase& c = GetParam();
    SoundPage page = open(c.effect, c.buttonSound);
    EXPECT_EQ(effectCaption(), c.effectCaption);
    EXPECT_EQ(buttonSoundCaption(), c.buttonSoundCaption);
    EXPECT_EQ(buttonSoundUsable(), c.usable);
    EXPECT_EQ(button("Button_3")->getTitleText(), "确定");
    EXPECT_EQ(button("Button_4")->getTitleText(), "取消");
}

// The last case shows that a disabled row still names its stored choice: 2 reads "声音3" with
// effects off.
INSTANTIATE_TEST_SUITE_P(
    Settings, SoundOpeningTest,
    ::testing::Values(OpeningCase{"EffectsOnFirstClick", true, 0, "关闭", "声音1", true},
                      OpeningCase{"EffectsOnNoClick", true, 4, "关闭", "关闭", true},
                      OpeningCase{"EffectsOff", false, 2, "开启", "声音3", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundSetTest, ThePageCarriesItsTitleAndRowCaptions) {
    SoundPage page = open();
    engine::Node* frame = popUpLayer()->getChildren().back()->getDescendantByName("Panel_1");
    // Here the captions are the layout's own text widgets, so the strings are read from them
    // directly and not from added labels.
    auto text = [frame](const char* name) {
        return dynamic_cast<engine::ui::Text*>(frame->getChildByName(name))->getString();
    };
    EXPECT_EQ(text("Label_1"), "声音:");
    EXPECT_EQ(text("Label_2"), "按键声音:");
    EXPECT_EQ(text("Label_title"), "声音设置");
    EXPECT_EQ(frame->getChildByName("Label_1")->getPosition(), engine::Vec2(234, 352));
}

TEST_F(SoundSetTest, TheEffectsButtonSwitchesEffectsAtOnceAndTheButtonSoundRowFollows) {
    SoundPage page = open();
    engine::testing::EventRecorder& events = app().recordEvents({kSystemEvent});

    press("Button_1");
    EXPECT_EQ(effectCaption(), "开启");
    EXPECT_FALSE(QorMusicUtil::getEffect());
    EXPECT_FALSE(buttonSoundUsable());
    // The payload is the new state, 0 for off and 1 for on.
    EXPECT_EQ(events.lastUserData(kSystemEvent), data(0));
    // Only the first press's touch-down clicked: effects were off for the rest.
    EXPECT_EQ(playedSounds().size(), 1u);

    press("Button_2");  // dim and disabled: takes no press
    EXPECT_EQ(buttonSoundCaption(), "声音1");

    press("Button_1");
    EXPECT_EQ(effectCaption(), "关闭");
    EXPECT_TRUE(QorMusicUtil::getEffect());
    EXPECT_TRUE(buttonSoundUsable());
    EXPECT_EQ(events.lastUserData(kSystemEvent), data(1));
    // The second press of Button_1 touched down while effects were still off, and switching them
    // on at release plays nothing by itself.
    EXPECT_EQ(playedSounds().size(), 1u);
}

TEST_F(SoundSetTest, TheButtonSoundButtonCyclesAndPreviewsEachNewChoiceOnly) {
    SoundPage page = open();
    engine::testing::EventRecorder& events = app().recordEvents({kButtonEvent});
    // `played` is what the release must play; it is empty for the step that reaches "关闭".
    struct Step {
        const char* caption;
        std::vector<std::string> played;
    };
    const Step steps[] = {
        {"声音2", {"sound/click_btn2.mp3"}}, {"声音3", {"sound/click_btn3.mp3"}},
        {"声音4", {"sound/click_btn4.mp3"}}, {"关闭", {}},
        {"声音1", {"sound/click_btn.mp3"}},
    };
    // Starts from choice 0, so press i + 1 selects (i + 1) % 5: the fourth gives 4, the silent
    // one, and the fifth wraps to 0.
    for (int i = 0; i < 5; ++i) {
        engine::AudioEngine::instance().clearRecord();
        const engine::Vec2 centre = engine::testing::HeadlessApp::worldCentre(button("Button_2"));
        // Touch-down and touch-up are sent apart, to show that this button skips the usual click
        // and plays the new choice on release.
        app().touchBegan(centre);
        EXPECT_TRUE(playedSounds().empty()) << "no click of its own, press " << i + 1;
        app().touchEnded(centre);
        EXPECT_EQ(buttonSoundCaption(), steps[i].caption);
        EXPECT_EQ(playedSounds(), steps[i].played) << "press " << i + 1;
        EXPECT_EQ(QorMusicUtil::getButtnEffect(), (i + 1) % 5);
        EXPECT_EQ(events.lastUserData(kButtonEvent), data((i + 1) % 5));
    }
}

TEST_F(SoundSetTest, WithNoButtonSoundButtonsAreSilentWhileGameSoundsStillPlay) {
    SoundPage page = open(true, 4);
    // Two presses turn effects off and on again, so the game sounds below are played with effects
    // enabled. The first touch-down happens with effects on and is silent because of choice 4
    // alone.
    press("Button_1");
    press("Button_1");
    EXPECT_TRUE(playedSounds().empty());
    QorMusicUtil::doPlayeEffectMusic(EFFECT_MUSIC_WIN);
    QorMusicUtil::doPlayeEffectMusic(EFFECT_MUSIC_LOSE);
    QorMusicUtil::doPlayeEffectMusic(EFFECT_MUSIC_MOVE);
    EXPECT_EQ(playedSounds(),
              (std::vector<std::string>{"sound/win.mp3", "sound/loss.mp3", "sound/makemove.mp3"}));
}

// `presses` are button names in the order pressed; the other fields are both the opening values
// and the ones expected after cancel.
struct CancelCase {
    const char* name;
    bool effect;
    int buttonSound;
    std::vector<const char*> presses;
};

void PrintTo(const CancelCase& c, std::ostream* os) {
    *os << c.name;
}

class SoundCancelTest : public SoundSetTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(SoundCancelTest, CancelRestoresTheOpeningValuesWritesNothingAndOnlyCloses) {
    const CancelCase& c = GetParam();
    SoundPage page = open(c.effect, c.buttonSound);
    for (const char* name : c.presses) {
        press(name);
    }
    // Taken after the row presses, so the comparison below covers the cancel press alone.
    const std::string fileBefore = localFile();
    engine::testing::EventRecorder& events = app().recordEvents(kPageEvents);
    press("Button_4");
    // The rows changed these live values already, so equality here means that cancel wrote the
    // opening ones back.
    EXPECT_EQ(QorMusicUtil::getEffect(), c.effect);
    EXPECT_EQ(QorMusicUtil::getButtnEffect(), c.buttonSound);
    EXPECT_EQ(localFile(), fileBefore);
    EXPECT_EQ(events.names(),
              (std::vector<std::string>{EVENT_CLICK_SOUNDSET, EVENT_CLICK_SOUNDSET_CONFIRM}));
    EXPECT_EQ(events.lastUserData(EVENT_CLICK_SOUNDSET_CONFIRM), data(0));
}

// Order counts in these lists. BothChanged steps the sound 0, 1, 2 before it turns effects off, as
// the row would take no press afterwards. ButtonSoundWrapped goes 3, 4, 0. OpenedWithEffectsOff
// must press Button_1 first to enable the row, then goes 1, 2, 3, 4.
INSTANTIATE_TEST_SUITE_P(
    Changes, SoundCancelTest,
    ::testing::Values(CancelCase{"BothChanged", true, 0, {"Button_2", "Button_2", "Button_1"}},
                      CancelCase{"ButtonSoundWrapped", true, 3, {"Button_2", "Button_2"}},
                      CancelCase{"OpenedWithEffectsOff",
                                 false,
                                 1,
                                 {"Button_1", "Button_2", "Button_2", "Button_2"}},
                      CancelCase{"NothingChanged", true, 2, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundSetTest, ConfirmKeepsTheValuesThenAsksForASaveThenCloses) {
    SoundPage page = open(true, 2);
    press("Button_2");
    press("Button_2");
    engine::testing::EventRecorder& events = app().recordEvents(kPageEvents);
    press("Button_3");
    EXPECT_TRUE(QorMusicUtil::getEffect());
    // Two presses from 2 give 3 and then 4, and confirm leaves that in place.
    EXPECT_EQ(QorMusicUtil::getButtnEffect(), 4);
    // The save request precedes the closing event, so it is out before an opener reacts to the
    // close.
    EXPECT_EQ(events.names(), (std::vector<std::string>{EVENT_CLICK_SOUNDSET, kSaveData,
                                                        EVENT_CLICK_SOUNDSET_CONFIRM}));
    EXPECT_EQ(events.lastUserData(kSaveData), nullptr);
    EXPECT_EQ(events.lastUserData(EVENT_CLICK_SOUNDSET_CONFIRM), data(1));
}

}  // namespace
