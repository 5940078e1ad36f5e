#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Controller/QorNewGameController.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Button.h"
#include "tests/support/SceneHelpers.h"

inline void* data(intptr_t value) {
    return reinterpret_cast<void*>(value);
}

// The game's real assets on a headless engine, with an offline scene running whose root layer
// carries the five z-order layers, panel animation off and the local file open.
class NewGameFixture : public ::testing::Test {
protected:
    NewGameFixture() : m_app(std::make_unique<engine::testing::HeadlessApp>()) {
        qor::testing::useGameAssets();
        qor::testing::startUpTo(qor::testing::StartUp::Sounds);
        store()->setGameSceneType(SCENE_HUMAN_COMPUTER);
        store()->setAllowRunAction(false);
        qor::testing::runSceneWithZorderLayers();
    }

    ~NewGameFixture() override { closeController(); }

    engine::testing::HeadlessApp& app() { return *m_app; }
    static QorGlobalDefine* store() { return QorGlobalDefine::shared(); }
    static engine::EventDispatcher& dispatcher() {
        return engine::Director::instance().getEventDispatcher();
    }
    static engine::LayerColor* popupLayer() {
        return QorZorderLayerManager::getInstance()->m_pZorderLayer3;
    }

    // Opens the chooser the way the button bar does, with an owner that destroys and frees it
    // inside the dispatch of its closing event.
    QorNewGameController* openController() {
        m_controller = QorNewGameController::create();
        m_owner = dispatcher().addCustomEventListener(
            "EVENT_CLICK_HUMAN_COMPUTER_SCENE_NEWGAME",
            [this](engine::EventCustom*) { closeController(); });
        return m_controller;
    }

    void closeController() {
        qor::testing::closeController(m_controller);
        dispatcher().removeEventListener(m_owner);
        m_owner = nullptr;
    }

    QorNewGameController* controller() const { return m_controller; }

    // The panels of class T on the pop-up layer, oldest first.
    template <class T>
    static std::vector<T*> panels() {
        return qor::testing::childrenOf<T>(popupLayer());
    }

    // The button `name` in the frame `container` of `panel`.
    static engine::ui::Button* button(engine::Node* panel, const char* container,
                                      const char* name) {
        return dynamic_cast<engine::ui::Button*>(
            panel->getDescendantByName(container)->getChildByName(name));
    }

    // The text label that code put on `button` (not its own title).
    static engine::Label* valueLabel(engine::ui::Button* button) {
        for (engine::Node* child : button->getChildren()) {
            auto label = dynamic_cast<engine::Label*>(child);
            if (label != nullptr && label != button->getTitleLabel()) {
                return label;
            }
        }
        return nullptr;
    }

    static std::string valueText(engine::ui::Button* button) {
        engine::Label* label = valueLabel(button);
        return label != nullptr ? label->getString() : std::string();
    }

    void press(engine::ui::Button* button) {
        app().tap(engine::testing::HeadlessApp::worldCentre(button));
    }

    // The sounds played since the last clearSounds.
    static size_t clicks() { return qor::testing::playedSounds().size(); }
    static void clearSounds() { engine::AudioEngine::instance().clearRecord(); }

private:
    std::unique_ptr<engine::testing::HeadlessApp> m_app;
    QorNewGameController* m_controller = nullptr;
    engine::EventListenerCustom* m_owner = nullptr;
};
