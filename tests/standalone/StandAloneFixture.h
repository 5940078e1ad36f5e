#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/App/QorAppLauncher.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Data/QorMusicUtil.h"
#include "Classes/Data/QorXmlUtil.h"
#include "Classes/Game/Board.h"
#include "Classes/Game/GameController.h"
#include "Classes/Game/QorGameDefine.h"
#include "Classes/Game/QorGameEventDefine.h"
#include "Classes/View/layer/HumanComputerLayer.h"
#include "Classes/View/panel/QorResultPanel.h"
#include "Classes/View/panel/UIButtonPanel.h"
#include "engine/event/EventDispatcher.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Button.h"
#include "tests/support/SceneHelpers.h"

inline void* intData(intptr_t value) {
    return reinterpret_cast<void*>(value);
}

// The real game started on a headless engine with its shipped assets, panel animation off,
// showing the main menu; tests enter the stand-alone scene through the menu's events.
class StandAloneFixture : public ::testing::Test {
protected:
    explicit StandAloneFixture(const engine::Size& window = engine::Size(640, 960))
        : m_app(std::make_unique<engine::testing::HeadlessApp>(window)) {
        qor::testing::useGameAssets();
        m_launcher = new QorAppLauncher();
        m_app->launch(*m_launcher);
        m_app->advanceFrames(1);
        store()->setAllowRunAction(false);
    }

    engine::testing::HeadlessApp& app() { return *m_app; }
    static QorGlobalDefine* store() { return QorGlobalDefine::shared(); }
    static engine::EventDispatcher& dispatcher() {
        return engine::Director::instance().getEventDispatcher();
    }
    static void post(const std::string& name, void* data = nullptr) {
        dispatcher().dispatchCustomEvent(name, data);
    }
    static size_t listeners(const std::string& name) {
        return dispatcher().countCustomEventListeners(name);
    }
    static engine::LayerColor* layer(int z) { return qor::testing::zorderLayer(z); }

    // Enters the scene of `type` from the main menu and lets the fade run out.
    void enterScene(emGameSceneType type) {
        post(type == SCENE_HUMAN_HUMAN ? "EVENT_MAIN_MENU_HUMAN_HUMAN"
                                       : "EVENT_MAIN_MENU_HUMAN_COMPUTER");
        app().advanceSeconds(1.6);
    }
    // Presses the bar's "返回" as the player does and lets the fade run out.
    void leaveScene() {
        post("EVENT_CLICK_HUMAN_COMPUTER_SCENE_BACK");
        app().advanceSeconds(1.6);
    }

    static HumanComputerLayer* gameLayer() {
        engine::Scene* scene = engine::Director::instance().getRunningScene();
        return dynamic_cast<HumanComputerLayer*>(scene->getChildren().at(0));
    }
    template <class T>
    static std::vector<T*> onLayer(int z) {
        return qor::testing::childrenOf<T>(layer(z));
    }
    static UIButtonPanel* bar() {
        std::vector<UIButtonPanel*> bars = onLayer<UIButtonPanel>(2);
        return bars.size() == 1 ? bars[0] : nullptr;
    }
    static std::vector<QorResultPanel*> resultPanels() { return onLayer<QorResultPanel>(5); }

    // Touches the widget down and lifts it inside (a press) or off it (a slide-off).
    void press(engine::Node* widget, bool releaseInside = true) {
        const engine::Vec2 centre = engine::testing::HeadlessApp::worldCentre(widget);
        app().touchBegan(centre);
        if (releaseInside) {
            app().touchEnded(centre);
        } else {
            const engine::Vec2 outside(centre.x, centre.y + widget->getContentSize().height * 4);
            app().touchMoved(outside);
            app().touchEnded(outside);
        }
    }

    // Hands the game flow a placing tap at intersection (x, y).
    static void place(int x, int y) {
        engine::Vec2 point(static_cast<float>(x), static_cast<float>(y));
        post(EVENT_BOARD_TOUCHENDED, &point);
    }

    // The sounds played since the last call, by file.
    static std::vector<std::string> playedSounds() {
        std::vector<std::string> played = qor::testing::playedSounds();
        engine::AudioEngine::instance().clearRecord();
        return played;
    }

    // The text of the local data file as it is on disk now.
    std::string savedFile() const {
        std::ifstream in(m_app->writablePath() + "qor.xml");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::unique_ptr<engine::testing::HeadlessApp> m_app;
    QorAppLauncher* m_launcher;  // kept by the engine for the process
};
