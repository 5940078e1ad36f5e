#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/testing/EventRecorder.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetFinder.h"
#include "tests/support/SceneHelpers.h"

// A headless engine on the game's real assets with a running scene whose root layer carries the
// five z-order layers, as a scene controller sets it up. Panel animation is off unless a test
// turns it on, so panels sit in their place at once and can be pressed.
class SettingsFixture : public ::testing::Test {
protected:
    SettingsFixture() : m_app(std::make_unique<engine::testing::HeadlessApp>()) {
        qor::testing::useGameAssets();
        qor::testing::startUpTo(qor::testing::StartUp::Frames);
        QorGlobalDefine::shared()->setAllowRunAction(false);
        m_pRoot = qor::testing::runSceneWithZorderLayers();
        app().advanceFrames(1);
    }

    engine::testing::HeadlessApp& app() { return *m_app; }
    static engine::LayerColor* popupLayer() {
        return QorZorderLayerManager::getInstance()->m_pZorderLayer3;
    }
    static QorGlobalDefine* settings() { return QorGlobalDefine::shared(); }
    static void* data(intptr_t value) { return reinterpret_cast<void*>(value); }
    static void post(const std::string& name, void* userData = nullptr) {
        qor::testing::post(name, userData);
    }
    static size_t listeners(const std::string& name) { return qor::testing::listeners(name); }

    // The button named `name` in `panel`'s layout.
    static engine::ui::Button* button(const engine::Node* panel, const std::string& name) {
        return dynamic_cast<engine::ui::Button*>(
            engine::ui::WidgetFinder::seekWidgetByName(panel, name));
    }
    // The panels of class `Panel` on the pop-up layer, oldest first.
    template <class Panel>
    static std::vector<Panel*> popups() {
        return qor::testing::childrenOf<Panel>(popupLayer());
    }
    // The label that code put on `button` (not its own title); null when there is none.
    static engine::Label* codeLabel(const engine::ui::Button* button) {
        for (engine::Node* child : button->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if (label != nullptr && label != button->getTitleLabel()) {
                return label;
            }
        }
        return nullptr;
    }
    // The text of that label; empty when there is none.
    static std::string buttonLabel(const engine::ui::Button* button) {
        engine::Label* label = codeLabel(button);
        return label != nullptr ? label->getString() : std::string();
    }
    // Taps the centre of `node`.
    void press(const engine::Node* node) {
        app().tap(engine::testing::HeadlessApp::worldCentre(node));
    }
    // How many button clicks were played since the last call.
    static size_t takeClicks() {
        const size_t clicks = qor::testing::buttonClicks();
        engine::AudioEngine::instance().clearRecord();
        return clicks;
    }

    engine::Layer* m_pRoot = nullptr;

private:
    std::unique_ptr<engine::testing::HeadlessApp> m_app;
};
