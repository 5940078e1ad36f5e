#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Classes/App/QorLoadingUIResource.h"
#include "Classes/App/QorWindowUtil.h"
#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Controller/QorNewGameController.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Data/QorMusicUtil.h"
#include "Classes/Data/QorXmlUtil.h"
#include "engine/base/FileUtils.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Button.h"

inline void* data(intptr_t value) {
    return reinterpret_cast<void*>(value);
}

// The game's real assets on a headless engine, with an offline scene running whose root layer
// carries the five z-order layers, panel animation off and the local file open.
class NewGameFixture : public ::testing::Test {
protected:
    NewGameFixture() : m_app(std::make_unique<engine::testing::HeadlessApp>()) {
        engine::FileUtils::instance().setSearchPaths({std::string(QOR_SOURCE_DIR) + "/Resources"});
        QorWindowUtil::DoInit();
        QorLoadingUIResource::LoadUIResource();
        QorXmlUtil::getInstance()->createXmlFile();
        QorMusicUtil::doInit();
        store()->setGameSceneType(SCENE_HUMAN_COMPUTER);
        store()->setAllowRunAction(false);
        engine::Scene* scene = engine::Scene::create();
        engine::Layer* root = engine::Layer::create();
        QorZorderLayerManager::getInstance()->resetZorderLayers(root);
        scene->addChild(root);
        engine::Director::instance().runWithScene(scene);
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
        if (m_controller != nullptr) {
            m_controller->destroy();
            m_controller->release();
            m_controller = nullptr;
        }
        dispatcher().removeEventListener(m_owner);
        m_owner = nullptr;
    }

    QorNewGameController* controller() const { return m_controller; }

    // The panels of class T on the pop-up layer, oldest first.
    template <class T>
    static std::vector<T*> panels() {
        std::vector<T*> found;
        for (engine::Node* child : popupLayer()->getChildren()) {
            if (auto panel = dynamic_cast<T*>(child)) {
                found.push_back(panel);
            }
        }
        return found;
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
    static size_t clicks() {
        size_t plays = 0;
        for (const engine::AudioCall& call : engine::AudioEngine::instance().getRecord()) {
            plays += call.kind == engine::AudioCall::Kind::Play ? 1 : 0;
        }
        return plays;
    }
    static void clearSounds() { engine::AudioEngine::instance().clearRecord(); }

private:
    std::unique_ptr<engine::testing::HeadlessApp> m_app;
    QorNewGameController* m_controller = nullptr;
    engine::EventListenerCustom* m_owner = nullptr;
};
