#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Component/Http/QorNetDataManager.h"
#include "Classes/Component/Http/QorUserInfo.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/testing/EventRecorder.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetFinder.h"
#include "tests/support/SceneHelpers.h"

// A running hall-like scene: a root carrying the five z-order layers, on the game's assets,
// with the local file and the sound settings loaded as at start-up, and the player's own
// record at hand.
class HallInfoFixture : public ::testing::Test {
protected:
    explicit HallInfoFixture(const engine::Size& window = engine::Size(640, 960))
        : m_app(std::make_unique<engine::testing::HeadlessApp>(window)) {
        qor::testing::useGameAssets();
        qor::testing::startUpTo(qor::testing::StartUp::Settings);
        qor::testing::runSceneWithZorderLayers();
        m_app->advanceFrames(1);
    }

    engine::testing::HeadlessApp& app() { return *m_app; }

    // Reads layouts from the test's broken copies first.
    static void useLayoutsWithoutContainer() { qor::testing::useGameAssets("no_container"); }

    static QorUserInfo* me() { return QorNetDataManager::getInstance()->getMyUserInfo(); }

    static engine::LayerColor* popUpLayer() {
        return QorZorderLayerManager::getInstance()->m_pZorderLayer3;
    }

    // The one view on the pop-up layer; null when there is not exactly one.
    static engine::Node* shownView() {
        return popUpLayer()->getChildrenCount() == 1 ? popUpLayer()->getChildren()[0] : nullptr;
    }

    static engine::ui::Button* button(const engine::Node* view, const std::string& name) {
        return dynamic_cast<engine::ui::Button*>(
            engine::ui::WidgetFinder::seekWidgetByName(view, name));
    }

    // The value line hanging on the layout's place widget `placeName`.
    static engine::Label* lineAt(const engine::Node* view, const std::string& placeName) {
        engine::Node* place = engine::ui::WidgetFinder::seekWidgetByName(view, placeName);
        if (place == nullptr || place->getChildrenCount() != 1) {
            return nullptr;
        }
        return dynamic_cast<engine::Label*>(place->getChildren()[0]);
    }

    // The texts of the value lines on "Label_1" to "Label_<count>".
    static std::vector<std::string> lines(const engine::Node* view, int count) {
        std::vector<std::string> texts;
        for (int i = 1; i <= count; ++i) {
            engine::Label* line = lineAt(view, "Label_" + std::to_string(i));
            texts.push_back(line != nullptr ? line->getString() : "<missing>");
        }
        return texts;
    }

    void press(const engine::Node* node) { qor::testing::press(app(), node); }
    void slideOff(const engine::Node* node) { qor::testing::slideOff(app(), node); }
    static int clicks() { return qor::testing::buttonClicks(); }

    static void post(const std::string& name, intptr_t data) {
        qor::testing::post(name, reinterpret_cast<void*>(data));
    }
    static size_t listeners(const std::string& name) { return qor::testing::listeners(name); }

    static void* data(intptr_t value) { return reinterpret_cast<void*>(value); }

private:
    std::unique_ptr<engine::testing::HeadlessApp> m_app;
};
