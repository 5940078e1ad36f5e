/*
 * Runs the whole game headless, works the sound and graphics settings pages by tapping their
 * buttons, and checks what reaches qor.xml in the app's writable folder. The fixture's constructor
 * takes the game to the computer-game scene; a test then creates a page, lets 0.7 seconds pass and
 * presses buttons by name. The file is loaded from disk again at each check, so a choice that was
 * only made can be told from one that was confirmed.
 */
#include <gtest/gtest.h>

#include <tinyxml2.h>

#include <memory>
#include <string>

#include "Classes/App/QorSceneController.h"
#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Controller/QorGraphicSetPanelController.h"
#include "Classes/Controller/QorSoundSetPanelController.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Data/QorMusicUtil.h"
#include "Classes/Data/QorXmlUtil.h"
#include "engine/base/Application.h"
#include "engine/base/FileUtils.h"
#include "engine/base/HostEntry.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/LayerColor.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Button.h"

namespace {

// The real game started and taken into the computer game, where the settings pages save.
class StandAloneSaveTest : public ::testing::Test {
protected:
    // The search path is set before the launch so that resources can be found, and the scene
    // change needs the launched application. The two seconds give that change time to run before a
    // page is opened.
    StandAloneSaveTest() {
        engine::FileUtils::instance().setSearchPaths({std::string(QOR_SOURCE_DIR) + "/Resources"});
        engineHostLoad(&m_hostHandle);
        engineApplicationInit();
        m_app.launch(*engine::Application::getInstance());
        QorSceneController::getInstance()->gotoSceneByType(SCENE_HUMAN_COMPUTER);
        m_app.advanceSeconds(2);
    }

    // A whole press of the button `name` of the page on top of the pop-up layer.
    void press(const char* name) {
        // back() needs at least one child, so a page must already be open on the layer.
        engine::Node* page =
            QorZorderLayerManager::getInstance()->m_pZorderLayer3->getChildren().back();
        engine::Node* button = page->getDescendantByName(name);
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_NE(button, nullptr) << name;
        m_app.tap(engine::testing::HeadlessApp::worldCentre(button));
    }

    // The attribute `key` of the group `group` in the local file as it is on disk now.
    std::string fileValue(const char* group, const char* key) const {
        // An unreadable file and an absent group or key each give a word of their own, so neither
        // can pass for a saved number.
        tinyxml2::XMLDocument file;
        if (file.LoadFile((m_app.writablePath() + "qor.xml").c_str()) != tinyxml2::XML_SUCCESS) {
            return "no file";
        }
        const tinyxml2::XMLElement* element = file.FirstChildElement("LocalData");
        element = element ? element->FirstChildElement(group) : nullptr;
        const char* value = element ? element->Attribute(key) : nullptr;
        return value ? value : "missing";
    }

    engine::testing::HeadlessApp m_app;
    int m_hostHandle = 0;
};

// Lets unique_ptr end a page: destroy() comes first, while the reference is still held, and
// release() then gives it up. The pages are locals of the test body, so they go before the
// fixture's m_app.
template <class Controller>
struct Closer {
    void operator()(Controller* controller) const {
        controller->destroy();
        controller->release();
    }
};

TEST_F(StandAloneSaveTest, SilentButtonsConfirmedOnTheSoundPageAreWrittenAndKeptAtTheNextStart) {
    std::unique_ptr<QorSoundSetPanelController, Closer<QorSoundSetPanelController>> page(
        QorSoundSetPanelController::create());
    m_app.advanceSeconds(0.7);
    for (int i = 0; i < 4; ++i) {
        press("Button_2");
    }
    // Four presses have chosen effect 4, but the file must not show it yet. An absent key passes
    // as well, since "missing" is not "4".
    EXPECT_NE(fileValue("CMD_SS", "n_ButtonEffect"), "4");
    press("Button_3");
    EXPECT_EQ(fileValue("CMD_SS", "n_ButtonEffect"), "4");
    EXPECT_EQ(fileValue("CMD_SS", "b_OpenEffectMusic"), "1");
    page.reset();

    // The next start reads the file again: buttons stay silent.
    QorMusicUtil::setButtnEffect(0);
    // The value in memory is back at 0, so a 4 found after this load can only come from the file.
    ASSERT_TRUE(QorXmlUtil::getInstance()->createXmlFile());
    ASSERT_TRUE(QorMusicUtil::doLoadMusicSetting());
    EXPECT_EQ(QorMusicUtil::getButtnEffect(), 4);
    // Sounds from the earlier taps must not count. A silent effect still reports success, so the
    // empty record is what proves the silence.
    engine::AudioEngine::instance().clearRecord();
    EXPECT_TRUE(QorMusicUtil::doPlayeEffectMusic(EFFECT_MUSIC_BUTTON));
    EXPECT_TRUE(engine::AudioEngine::instance().getRecord().empty());
}

TEST_F(StandAloneSaveTest, GraphicsChoicesConfirmedAreWrittenAtOnce) {
    std::unique_ptr<QorGraphicSetPanelController, Closer<QorGraphicSetPanelController>> page(
        QorGraphicSetPanelController::create());
    m_app.advanceSeconds(0.7);
    press("btn_1");
    press("btn_2");
    press("btn_3");
    EXPECT_NE(fileValue("CMD_CM", "b_IsRunAction"), "0");
    press("btn_4");
    EXPECT_EQ(fileValue("CMD_CM", "n_FlushRate"), "1");
    EXPECT_EQ(fileValue("CMD_CM", "b_IsRunAction"), "0");
    EXPECT_EQ(fileValue("CMD_CM", "n_ShowScale"), "1");
}

}  // namespace
