#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/testing/EventRecorder.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetFinder.h"
#include "tests/support/SceneHelpers.h"

// A running table-like scene: a root carrying the five z-order layers, on the game's assets,
// with the local file, the sound settings and the built-in texts loaded as at start-up.
class TablePanelsFixture : public ::testing::Test {
protected:
    explicit TablePanelsFixture(const engine::Size& window = engine::Size(640, 960))
        : m_app(std::make_unique<engine::testing::HeadlessApp>(window)) {
        qor::testing::useGameAssets();
        qor::testing::startUpTo(qor::testing::StartUp::Texts);
        qor::testing::runSceneWithZorderLayers();
        m_app->advanceFrames(1);
    }

    engine::testing::HeadlessApp& app() { return *m_app; }

    // Reads layouts from the test's copies without a container first.
    static void useLayoutsWithoutContainer() { qor::testing::useGameAssets("no_container"); }

    static engine::LayerColor* layer(int z) { return qor::testing::zorderLayer(z); }

    // The one view on layer `z`; null when there is not exactly one.
    static engine::Node* shownView(int z) {
        return layer(z)->getChildrenCount() == 1 ? layer(z)->getChildren()[0] : nullptr;
    }

    static engine::Node* widget(const engine::Node* view, const std::string& name) {
        return engine::ui::WidgetFinder::seekWidgetByName(view, name);
    }

    static engine::ui::Button* button(const engine::Node* view, const std::string& name) {
        return dynamic_cast<engine::ui::Button*>(widget(view, name));
    }

    // The label the view hung on the layout widget `slotName`.
    static engine::Label* labelOn(const engine::Node* view, const std::string& slotName) {
        engine::Node* slot = widget(view, slotName);
        if (slot == nullptr || slot->getChildrenCount() != 1) {
            return nullptr;
        }
        return dynamic_cast<engine::Label*>(slot->getChildren()[0]);
    }

    static std::string textOn(const engine::Node* view, const std::string& slotName) {
        engine::Label* label = labelOn(view, slotName);
        return label != nullptr ? label->getString() : "<missing>";
    }

    void press(const engine::Node* node) { qor::testing::press(app(), node); }
    void slideOff(const engine::Node* node) { qor::testing::slideOff(app(), node); }
    static int clicks() { return qor::testing::buttonClicks(); }

    static void post(const std::string& name, intptr_t data = 0) {
        qor::testing::post(name, reinterpret_cast<void*>(data));
    }
    static size_t listeners(const std::string& name) { return qor::testing::listeners(name); }

    // Puts below the panels a node that counts the touches reaching it in `*touches`.
    static void countTouchesBelow(int* touches) {
        qor::testing::addTouchCounter(layer(2), touches);
    }

    static void* data(intptr_t value) { return reinterpret_cast<void*>(value); }

private:
    std::unique_ptr<engine::testing::HeadlessApp> m_app;
};
