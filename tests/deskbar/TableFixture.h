#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "Classes/Component/Http/QorNetDataManager.h"
#include "Classes/Component/Http/QorTableInfo.h"
#include "Classes/Component/Http/QorUserInfo.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "engine/event/EventDispatcher.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/testing/EventRecorder.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetFinder.h"
#include "tests/support/SceneHelpers.h"

inline void* data(intptr_t value) {
    return reinterpret_cast<void*>(value);
}

// The game's real assets on a headless engine with a table scene running: its root layer
// carries the five z-order layers, panel animation is off and the local file is open.
class TableFixture : public ::testing::Test {
protected:
    explicit TableFixture(const engine::Size& window = engine::Size(640, 960))
        : m_app(std::make_unique<engine::testing::HeadlessApp>(window)) {
        qor::testing::useGameAssets();
        qor::testing::startUpTo(qor::testing::StartUp::Sounds);
        QorGlobalDefine::shared()->setGameSceneType(SCENE_ONLINE_GAME);
        QorGlobalDefine::shared()->setAllowRunAction(false);
        qor::testing::runSceneWithZorderLayers();
        app().advanceFrames(1);
    }

    engine::testing::HeadlessApp& app() { return *m_app; }
    static engine::EventDispatcher& dispatcher() {
        return engine::Director::instance().getEventDispatcher();
    }
    static engine::LayerColor* layer(int z) { return qor::testing::zorderLayer(z); }
    // The first child of z-order layer `z` that is a T; null when none.
    template <class T>
    static T* viewOn(int z) {
        for (engine::Node* child : layer(z)->getChildren()) {
            if (T* view = dynamic_cast<T*>(child)) {
                return view;
            }
        }
        return nullptr;
    }
    static engine::ui::Button* button(engine::Node* view, const std::string& name) {
        return dynamic_cast<engine::ui::Button*>(
            engine::ui::WidgetFinder::seekWidgetByName(view, name));
    }
    static QorTableInfo* table() { return QorNetDataManager::getInstance()->getMyTableInfo(); }
    static QorUserInfo* me() { return QorNetDataManager::getInstance()->getMyUserInfo(); }
    static QorUserInfo* oppo() { return table()->pOppoInfo; }

    void press(engine::Node* widget) {
        app().tap(engine::testing::HeadlessApp::worldCentre(widget));
        app().advanceFrames(1);
    }
    // Begins a touch on `widget`, drags it well off and releases it there.
    void dragOff(engine::Node* widget) {
        const engine::Vec2 start = engine::testing::HeadlessApp::worldCentre(widget);
        const engine::Vec2 away(start.x, start.y > 480 ? 5 : 955);
        app().touchBegan(start);
        app().touchMoved(away);
        app().touchEnded(away);
        app().advanceFrames(1);
    }

    // The sounds played since the last clearSounds.
    static size_t clicks() { return qor::testing::playedSounds().size(); }
    static void clearSounds() { engine::AudioEngine::instance().clearRecord(); }

    // Whether a label below `node` shows `text`.
    static bool showsText(const engine::Node* node, const std::string& text) {
        for (const engine::Node* child : node->getChildren()) {
            const engine::Label* label = dynamic_cast<const engine::Label*>(child);
            if ((label != nullptr && label->getString() == text) || showsText(child, text)) {
                return true;
            }
        }
        return false;
    }

private:
    std::unique_ptr<engine::testing::HeadlessApp> m_app;
};
