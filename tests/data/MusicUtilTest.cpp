/*
 * Checks which sounds are played for each setting and how the settings pass to and from qor.xml.
 * No sound has to be heard: AudioEngine records each call, and the tests compare the recorded
 * paths with the expected ones. A typical test opens a file through launchWith, changes the switch
 * or the button choice, asks for a sound and then takes the record with played(). The settings are
 * static state of QorMusicUtil, so each change holds for the calls that follow it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Data/QorMusicUtil.h"
#include "Classes/Data/QorXmlUtil.h"
#include "DataFixture.h"
#include "engine/platform/AudioEngine.h"

namespace {

using engine::AudioCall;
using engine::AudioEngine;

// Supplies the two halves of a test: launchWith brings the settings to a known state from a file,
// and played() collects what was heard since.
class MusicUtilTest : public DataFixture {
protected:
    // Opens a file whose sound group is `soundGroup` (none when empty) and reads it.
    void launchWith(const std::string& soundGroup) {
        // The order matters: the file must be written before it is opened, and opened before
        // doInit reads the settings from it. The record is cleared last because doInit preloads
        // the effects, and played() would report those calls as wrong.
        writeFile("qor.xml", "<LocalData>" + soundGroup + "</LocalData><ChessManual/>");
        ASSERT_TRUE(QorXmlUtil::getInstance()->createXmlFile());
        QorMusicUtil::doInit();
        AudioEngine::instance().clearRecord();
    }

    // The paths played since the last look.
    std::vector<std::string> played() {
        std::vector<std::string> paths;
        for (const AudioCall& call : AudioEngine::instance().getRecord()) {
            // Every recorded call must be a play, once through, at normal pitch, centred and at
            // full gain. These checks do not stop the loop, so the paths are still returned when
            // one fails.
            EXPECT_EQ(call.kind, AudioCall::Kind::Play);
            EXPECT_FALSE(call.loop);
            EXPECT_FLOAT_EQ(call.pitch, 1.0f);
            EXPECT_FLOAT_EQ(call.pan, 0.0f);
            EXPECT_FLOAT_EQ(call.gain, 1.0f);
            paths.push_back(call.path);
        }
        // Taking the record also empties it, so a second call with no sound in between returns an
        // empty list.
        AudioEngine::instance().clearRecord();
        return paths;
    }
};

TEST_F(MusicUtilTest, InitPreloadsTheSevenEffectsInOrder) {
    ASSERT_TRUE(QorXmlUtil::getInstance()->createXmlFile());
    // Clears calls made before this point, so that the list below holds only what doInit itself
    // asked for.
    AudioEngine::instance().clearRecord();
    EXPECT_TRUE(QorMusicUtil::doInit());
    std::vector<std::string> paths;
    for (const AudioCall& call : AudioEngine::instance().getRecord()) {
        EXPECT_EQ(call.kind, AudioCall::Kind::Preload);
        paths.push_back(call.path);
    }
    EXPECT_EQ(paths,
              (std::vector<std::string>{"sound/click_btn.mp3", "sound/click_btn2.mp3",
                                        "sound/click_btn3.mp3", "sound/click_btn4.mp3",
                                        "sound/win.mp3", "sound/loss.mp3", "sound/makemove.mp3"}));
}

TEST_F(MusicUtilTest, PlaysFollowTheEffectSwitchAndTheButtonChoice) {
    launchWith("");
    // `result` follows the effect switch, not whether a sound was heard: with effects on, a silent
    // button still gives true.
    struct Case {
        bool effects;
        int buttonChoice;
        int type;
        bool result;
        const char* path;  // null: nothing played
    };
    // The file names run one ahead of the choices: choice 2 plays click_btn3.mp3, and choice 0
    // plays click_btn.mp3, which has no number. Choice 4 silences the buttons alone, so winning,
    // losing and moving are still heard. The unknown types 7 and -1 play nothing and answer as the
    // switch stands.
    const std::vector<Case> cases = {
        {true, 0, EFFECT_MUSIC_BUTTON, true, "sound/click_btn.mp3"},
        {true, 2, EFFECT_MUSIC_BUTTON, true, "sound/click_btn3.mp3"},
        {true, 3, EFFECT_MUSIC_BUTTON, true, "sound/click_btn4.mp3"},
        {true, 4, EFFECT_MUSIC_BUTTON, true, nullptr},
        {true, 4, EFFECT_MUSIC_WIN, true, "sound/win.mp3"},
        {true, 4, EFFECT_MUSIC_LOSE, true, "sound/loss.mp3"},
        {true, 4, EFFECT_MUSIC_MOVE, true, "sound/makemove.mp3"},
        {true, 0, 7, true, nullptr},
        {true, 0, -1, true, nullptr},
        {false, 0, EFFECT_MUSIC_BUTTON, false, nullptr},
        {false, 2, EFFECT_MUSIC_WIN, false, nullptr},
        {false, 0, EFFECT_MUSIC_MOVE, false, nullptr},
        {false, 0, 7, false, nullptr},
    };
    for (const Case& c : cases) {
        QorMusicUtil::setEffect(c.effects);
        QorMusicUtil::setButtnEffect(c.buttonChoice);
        EXPECT_EQ(QorMusicUtil::doPlayeEffectMusic(c.type), c.result)
            << c.effects << " " << c.buttonChoice << " " << c.type;
        const std::vector<std::string> expected =
            c.path != nullptr ? std::vector<std::string>{c.path} : std::vector<std::string>{};
        EXPECT_EQ(played(), expected) << c.effects << " " << c.buttonChoice << " " << c.type;
    }
}

TEST_F(MusicUtilTest, AnInvalidButtonChoiceChangesNothing) {
    launchWith("");
    QorMusicUtil::setButtnEffect(1);
    // 5 and -1 lie just outside the valid choices 0 to 4. Both are ignored rather than clamped, so
    // the earlier choice 1 stays and click_btn2.mp3 is played.
    QorMusicUtil::setButtnEffect(5);
    QorMusicUtil::setButtnEffect(-1);
    EXPECT_EQ(QorMusicUtil::getButtnEffect(), 1);
    QorMusicUtil::doPlayeEffectMusic(EFFECT_MUSIC_BUTTON);
    EXPECT_EQ(played(), std::vector<std::string>{"sound/click_btn2.mp3"});
}

TEST_F(MusicUtilTest, TheSettingsReadFromTheFile) {
    struct Case {
        const char* group;
        bool loaded;
        bool effects;
        int buttonChoice;
        const char* buttonPath;
    };
    // Without a group the load fails and the defaults hold: effects on, choice 0. A group that
    // lacks n_ButtonEffect also answers false, yet its effect switch is taken over. Choices out of
    // range, 9 and -2, become 0 and still count as loaded, while 4 is valid and silent.
    const std::vector<Case> cases = {
        {"", false, true, 0, "sound/click_btn.mp3"},
        {"<CMD_SS b_OpenEffectMusic=\"0\"/>", false, false, 0, "sound/click_btn.mp3"},
        {"<CMD_SS b_OpenEffectMusic=\"1\" n_ButtonEffect=\"9\"/>", true, true, 0,
         "sound/click_btn.mp3"},
        {"<CMD_SS b_OpenEffectMusic=\"1\" n_ButtonEffect=\"-2\"/>", true, true, 0,
         "sound/click_btn.mp3"},
        {"<CMD_SS b_OpenEffectMusic=\"1\" n_ButtonEffect=\"3\"/>", true, true, 3,
         "sound/click_btn4.mp3"},
        {"<CMD_SS b_OpenEffectMusic=\"1\" n_ButtonEffect=\"4\"/>", true, true, 4, nullptr},
    };
    for (const Case& c : cases) {
        launchWith(c.group);
        EXPECT_EQ(QorMusicUtil::doLoadMusicSetting(), c.loaded) << c.group;
        EXPECT_EQ(QorMusicUtil::getEffect(), c.effects) << c.group;
        EXPECT_EQ(QorMusicUtil::getButtnEffect(), c.buttonChoice) << c.group;
        // Effects are switched on here because the second row turns them off, and then no button
        // sound could show which choice is in force.
        QorMusicUtil::setEffect(true);
        QorMusicUtil::doPlayeEffectMusic(EFFECT_MUSIC_BUTTON);
        const std::vector<std::string> expected = c.buttonPath != nullptr
                                                      ? std::vector<std::string>{c.buttonPath}
                                                      : std::vector<std::string>{};
        EXPECT_EQ(played(), expected) << c.group;
    }
}

TEST_F(MusicUtilTest, SilentButtonsSurviveASaveAndTheNextLaunch) {
    launchWith("");
    QorMusicUtil::setEffect(true);
    QorMusicUtil::setButtnEffect(4);
    EXPECT_TRUE(QorMusicUtil::doExportMusicSetting());
    EXPECT_NE(readFile("qor.xml").find("<CMD_SS b_OpenEffectMusic=\"1\" n_ButtonEffect=\"4\"/>"),
              std::string::npos);

    ASSERT_TRUE(QorXmlUtil::getInstance()->createXmlFile());
    // Sets another choice in memory first, so that the 4 expected below can only have been read
    // back from the file by doInit.
    QorMusicUtil::setButtnEffect(0);
    QorMusicUtil::doInit();
    AudioEngine::instance().clearRecord();
    EXPECT_EQ(QorMusicUtil::getButtnEffect(), 4);
    QorMusicUtil::doPlayeEffectMusic(EFFECT_MUSIC_BUTTON);
    QorMusicUtil::doPlayeEffectMusic(EFFECT_MUSIC_MOVE);
    // Two sounds were asked for, but only the move is recorded: the silent choice survived and
    // affects buttons alone.
    EXPECT_EQ(played(), std::vector<std::string>{"sound/makemove.mp3"});
}

TEST_F(MusicUtilTest, TheSettingPagePlaysTheButtonSoundItNames) {
    launchWith("");
    // The stored choice is the silent one, so any sound heard below must come from the number
    // passed in and not from the setting.
    QorMusicUtil::setButtnEffect(4);
    struct Case {
        bool effects;
        int n;
        bool result;
        const char* path;  // null: nothing played
    };
    const std::vector<Case> cases = {
        {true, 0, true, "sound/click_btn.mp3"},
        {true, 1, true, "sound/click_btn2.mp3"},
        {true, 2, true, "sound/click_btn3.mp3"},
        {true, 3, true, "sound/click_btn4.mp3"},
        {true, 4, true, nullptr},
        {true, -1, true, nullptr},
        {false, 2, false, nullptr},
    };
    for (const Case& c : cases) {
        QorMusicUtil::setEffect(c.effects);
        EXPECT_EQ(QorMusicUtil::doPlayeEffectMusicOnSetting(c.n), c.result) << c.n;
        const std::vector<std::string> expected =
            c.path != nullptr ? std::vector<std::string>{c.path} : std::vector<std::string>{};
        EXPECT_EQ(played(), expected) << "effects " << c.effects << ", sound " << c.n;
    }
    // Trying out sounds on the page must not alter what the player has chosen.
    EXPECT_EQ(QorMusicUtil::getButtnEffect(), 4) << "the button choice stays";
}

TEST_F(MusicUtilTest, TheBackgroundMusicCallsDoNothing) {
    launchWith("");
    QorMusicUtil::doPreLoadBackgroundMusic();
    // Both calls answer false, and the empty record shows that not even a preload reached the
    // engine.
    EXPECT_FALSE(QorMusicUtil::doPlayeBackgroundMusic(0, true));
    EXPECT_FALSE(QorMusicUtil::doPlayeBackgroundMusic(1, false));
    EXPECT_TRUE(AudioEngine::instance().getRecord().empty());
}

TEST_F(MusicUtilTest, TheEndWritesBothSoundSettings) {
    launchWith("");
    QorMusicUtil::setEffect(false);
    QorMusicUtil::setButtnEffect(2);
    // Nothing is exported by hand here, so doEnd alone must write the group. The button choice is
    // written even though effects are off.
    QorMusicUtil::doEnd();
    EXPECT_NE(readFile("qor.xml").find("<CMD_SS b_OpenEffectMusic=\"0\" n_ButtonEffect=\"2\"/>"),
              std::string::npos)
        << readFile("qor.xml");
}

}  // namespace
