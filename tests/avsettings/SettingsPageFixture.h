#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/App/QorZorderLayerManager.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/testing/EventRecorder.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Button.h"
#include "tests/support/SceneHelpers.h"

// A running scene whose root carries the five z-order layers, on the game's real assets, with
// the local file and the sound settings loaded as at start-up.
class SettingsPageFixture : public ::testing::Test {
protected:
    SettingsPageFixture() {
        qor::testing::useGameAssets();
        qor::testing::startUpTo(qor::testing::StartUp::Settings);
        qor::testing::runSceneWithZorderLayers();
        m_app.advanceFrames(1);
    }

    engine::testing::HeadlessApp& app() { return m_app; }

    static engine::LayerColor* popUpLayer() {
        return QorZorderLayerManager::getInstance()->m_pZorderLayer3;
    }

    // The button named `name` of the page shown on the pop-up layer.
    static engine::ui::Button* button(const char* name) {
        engine::Node* page = popUpLayer()->getChildren().back();
        return dynamic_cast<engine::ui::Button*>(page->getDescendantByName(name));
    }

    // The text the code put on `button` besides its own title; empty when none.
    static std::string optionText(const engine::ui::Button* button) {
        std::string text;
        for (engine::Node* child : button->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if (label != nullptr && label != button->getTitleLabel()) {
                text = label->getString();
            }
        }
        return text;
    }

    // A whole press (down and up inside) of the button `name`, after the page has slid in.
    void press(const char* name) { qor::testing::press(app(), button(name)); }

    // The paths of the sounds played since the last clear.
    static std::vector<std::string> playedSounds() { return qor::testing::playedSounds(); }

    // The bytes of the local file now.
    std::string localFile() const {
        std::ifstream in(m_app.writablePath() + "qor.xml");
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    static void* data(intptr_t value) { return reinterpret_cast<void*>(value); }

private:
    engine::testing::HeadlessApp m_app;
};
