#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <memory>
#include <string>

#include "Classes/App/QorAppLauncher.h"
#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Data/QorMusicUtil.h"
#include "Classes/View/panel/QorFunctionSetPanel.h"
#include "Classes/View/panel/QorSetPanel.h"
#include "engine/base/FileUtils.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetFinder.h"

namespace {

// The real game, entered into its game against the computer, with panel animation off; the
// settings are reached through the scene's own button bar and menu.
class SettingsInSceneTest : public ::testing::Test {
protected:
    SettingsInSceneTest() : m_app(std::make_unique<engine::testing::HeadlessApp>()) {
        engine::FileUtils::instance().setSearchPaths({std::string(QOR_SOURCE_DIR) + "/Resources"});
        m_app->launch(m_launcher);
        m_app->advanceFrames(1);
        QorGlobalDefine::shared()->setAllowRunAction(false);
        engine::Director::instance().getEventDispatcher().dispatchCustomEvent(
            "EVENT_MAIN_MENU_HUMAN_COMPUTER");
        m_app->advanceSeconds(1.6);
    }

    static engine::Node* layer(int z) {
        QorZorderLayerManager* layers = QorZorderLayerManager::getInstance();
        return z == 2 ? layers->m_pZorderLayer2 : layers->m_pZorderLayer3;
    }
    // The button of `z`'s layer whose title is `title` (either layout's spelling).
    static engine::ui::Button* titled(int z, const std::string& title) {
        const std::string upright = title.substr(0, 3) + "\n" + title.substr(3);
        for (int i = 1; i <= 6; ++i) {
            const std::string name = "btn_" + std::to_string(i);
            auto* button = dynamic_cast<engine::ui::Button*>(
                engine::ui::WidgetFinder::seekWidgetByName(layer(z), name));
            if (button != nullptr &&
                (button->getTitleText() == title || button->getTitleText() == upright)) {
                return button;
            }
        }
        return nullptr;
    }
    static engine::Node* widget(const std::string& name) {
        return engine::ui::WidgetFinder::seekWidgetByName(layer(3), name);
    }
    void press(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        m_app->tap(engine::testing::HeadlessApp::worldCentre(node));
    }
    // Attribute `key` of group `group` as the local file holds it now; empty when missing.
    std::string stored(const char* group, const char* key) const {
        tinyxml2::XMLDocument file;
        if (file.LoadFile((m_app->writablePath() + "qor.xml").c_str()) != tinyxml2::XML_SUCCESS) {
            return std::string();
        }
        const tinyxml2::XMLElement* data = file.RootElement();
        if (data != nullptr && std::string(data->Name()) != "LocalData") {
            data = data->FirstChildElement("LocalData");
        }
        const tinyxml2::XMLElement* element =
            data != nullptr ? data->FirstChildElement(group) : nullptr;
        const char* value = element != nullptr ? element->Attribute(key) : nullptr;
        return value != nullptr ? value : std::string();
    }
    template <class Panel>
    static size_t popups() {
        size_t count = 0;
        for (engine::Node* child : layer(3)->getChildren()) {
            count += dynamic_cast<Panel*>(child) != nullptr;
        }
        return count;
    }

    std::unique_ptr<engine::testing::HeadlessApp> m_app;

private:
    QorAppLauncher m_launcher;
};

TEST_F(SettingsInSceneTest, EveryPressOnTheGameSettingsWritesTheCommonAndSoundGroups) {
    QorGlobalDefine::shared()->setIsShowStepNumber(true);
    QorGlobalDefine::shared()->setTipLevel(3);
    ASSERT_TRUE(QorGlobalDefine::shared()->exportCommonData());
    ASSERT_EQ(stored("CMD_CM", "b_IsShowStepNumber"), "1");
    QorMusicUtil::setButtnEffect(2);  // changed in memory only
    press(titled(2, "设置"));
    ASSERT_EQ(popups<QorSetPanel>(), 1u);

    press(widget("Button_1"));
    EXPECT_EQ(stored("CMD_CM", "b_IsShowStepNumber"), "0");
    EXPECT_EQ(stored("CMD_SS", "n_ButtonEffect"), "2");

    press(widget("Button_2"));
    press(widget("btn_5"));  // "高级" on the level chooser
    EXPECT_EQ(stored("CMD_CM", "n_TipLevel"), "3");
    press(widget("Button_4"));  // "取消" keeps what was chosen
    EXPECT_EQ(stored("CMD_CM", "n_TipLevel"), "4");
    EXPECT_EQ(stored("CMD_CM", "b_IsShowStepNumber"), "0");
    EXPECT_EQ(layer(3)->getChildrenCount(), 0u);

    // The bar opens the settings again once the first ones are gone.
    press(titled(2, "设置"));
    EXPECT_EQ(popups<QorSetPanel>(), 1u);
}

TEST_F(SettingsInSceneTest, TheMenusSettingsChainEndsWithOnePressOnAPage) {
    QorMusicUtil::setButtnEffect(3);  // changed in memory only
    press(titled(2, "菜单"));
    press(widget("btn_2"));  // the menu's settings entry
    ASSERT_EQ(popups<QorFunctionSetPanel>(), 1u);
    press(widget("Button_2"));  // "声音设置"
    press(widget("Button_3"));  // the sound page's "确定"
    EXPECT_EQ(layer(3)->getChildrenCount(), 0u);
    EXPECT_EQ(stored("CMD_SS", "n_ButtonEffect"), "3");

    // Touching beside the chooser twice ends the chain too, and the bar answers again.
    press(titled(2, "菜单"));
    press(widget("btn_2"));
    m_app->tap(engine::Vec2(5, 5));
    m_app->tap(engine::Vec2(5, 5));
    EXPECT_EQ(layer(3)->getChildrenCount(), 0u);
    press(titled(2, "菜单"));
    EXPECT_EQ(layer(3)->getChildrenCount(), 1u);
}

}  // namespace
