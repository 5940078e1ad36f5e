#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/App/QorAppLauncher.h"
#include "Classes/App/QorLoadingUIResource.h"
#include "Classes/App/QorWindowUtil.h"
#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Data/QorXmlUtil.h"
#include "engine/base/FileUtils.h"
#include "engine/event/EventDispatcher.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessApp.h"

// A headless engine on the game's shipped assets, with helpers to press widgets, count button
// clicks and post events, for the screens of the offline game.
class ScreenFixture : public ::testing::Test {
protected:
    explicit ScreenFixture(const engine::Size& window = engine::Size(640, 960))
        : m_app(std::make_unique<engine::testing::HeadlessApp>(window)) {
        useSearchPaths({resources()});
    }

    engine::testing::HeadlessApp& app() { return *m_app; }

    static std::string resources() { return std::string(QOR_SOURCE_DIR) + "/Resources"; }
    static void useSearchPaths(const std::vector<std::string>& paths) {
        engine::FileUtils::instance().setSearchPaths(paths);
    }

    // Starts the whole game as the host does; the main menu runs afterwards.
    void launchGame() {
        m_launcher = new QorAppLauncher();  // kept by the engine for the process
        app().launch(*m_launcher);
    }

    // Runs a scene whose root layer carries the five z-order layers, as a scene controller's
    // does, on the metrics, frames and local file that start-up prepares.
    engine::Layer* runSceneWithZorderLayers() {
        QorWindowUtil::DoInit();
        QorLoadingUIResource::LoadUIResource();
        QorXmlUtil::getInstance()->createXmlFile();
        engine::Scene* scene = engine::Scene::create();
        engine::Layer* root = engine::Layer::create();
        QorZorderLayerManager::getInstance()->resetZorderLayers(root);
        scene->addChild(root);
        engine::Director::instance().runWithScene(scene);
        return root;
    }

    static engine::LayerColor* popupLayer() {
        return QorZorderLayerManager::getInstance()->m_pZorderLayer3;
    }

    // Touch-down on `node`'s centre.
    void pressDown(const engine::Node* node) {
        app().touchBegan(engine::testing::HeadlessApp::worldCentre(node));
    }
    // Touch-up where the touch began.
    void releaseOn(const engine::Node* node) {
        app().touchEnded(engine::testing::HeadlessApp::worldCentre(node));
    }
    // A whole press on `node`.
    void press(const engine::Node* node) {
        pressDown(node);
        releaseOn(node);
    }
    // A press that slides off `node` before it ends.
    void slideOff(const engine::Node* node) {
        pressDown(node);
        const engine::Vec2 away(-100, -100);
        app().touchMoved(away);
        app().touchEnded(away);
    }

    // How many button clicks have been played.
    static int clicks() {
        int count = 0;
        for (const engine::AudioCall& call : engine::AudioEngine::instance().getRecord()) {
            count += call.kind == engine::AudioCall::Kind::Play &&
                             call.path.rfind("sound/click_btn", 0) == 0
                         ? 1
                         : 0;
        }
        return count;
    }

    static void post(const std::string& name, void* data = nullptr) {
        engine::Director::instance().getEventDispatcher().dispatchCustomEvent(name, data);
    }
    static size_t listeners(const std::string& name) {
        return engine::Director::instance().getEventDispatcher().countCustomEventListeners(name);
    }

private:
    std::unique_ptr<engine::testing::HeadlessApp> m_app;
    QorAppLauncher* m_launcher = nullptr;
};
