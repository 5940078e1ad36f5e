#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/App/QorAppLauncher.h"
#include "Classes/App/QorZorderLayerManager.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/LayerColor.h"
#include "engine/testing/HeadlessApp.h"
#include "tests/support/SceneHelpers.h"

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
        qor::testing::startUpTo(qor::testing::StartUp::LocalFile);
        return qor::testing::runSceneWithZorderLayers();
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
    void press(const engine::Node* node) { qor::testing::press(app(), node); }
    // A press that slides off `node` before it ends.
    void slideOff(const engine::Node* node) { qor::testing::slideOff(app(), node); }

    static int clicks() { return qor::testing::buttonClicks(); }
    static void post(const std::string& name, void* data = nullptr) {
        qor::testing::post(name, data);
    }
    static size_t listeners(const std::string& name) { return qor::testing::listeners(name); }

private:
    std::unique_ptr<engine::testing::HeadlessApp> m_app;
    QorAppLauncher* m_launcher = nullptr;
};
