#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "Classes/App/QorLoadingUIResource.h"
#include "Classes/App/QorWindowUtil.h"
#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Data/QorMusicUtil.h"
#include "Classes/Data/QorPreLoadingWord.h"
#include "Classes/Data/QorXmlUtil.h"
#include "engine/base/FileUtils.h"
#include "engine/event/EventDispatcher.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/testing/EventRecorder.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetFinder.h"

// A running table-like scene: a root carrying the five z-order layers, on the game's assets,
// with the local file, the sound settings and the built-in texts loaded as at start-up.
class TablePanelsFixture : public ::testing::Test {
protected:
    explicit TablePanelsFixture(const engine::Size& window = engine::Size(640, 960))
        : m_app(std::make_unique<engine::testing::HeadlessApp>(window)) {
        engine::FileUtils::instance().setSearchPaths({std::string(QOR_SOURCE_DIR) + "/Resources"});
        QorWindowUtil::DoInit();
        QorLoadingUIResource::LoadUIResource();
        QorXmlUtil::getInstance()->createXmlFile();
        QorMusicUtil::doInit();
        QorGlobalDefine::shared()->loadCommonData();
        QorPreLoadingWord::getInstance()->PreLoadingWord();
        engine::Scene* scene = engine::Scene::create();
        engine::Layer* root = engine::Layer::create();
        QorZorderLayerManager::getInstance()->resetZorderLayers(root);
        scene->addChild(root);
        engine::Director::instance().runWithScene(scene);
        m_app->advanceFrames(1);
    }

    engine::testing::HeadlessApp& app() { return *m_app; }

    // Reads layouts from the test's copies without a container first.
    static void useLayoutsWithoutContainer() {
        engine::FileUtils::instance().setSearchPaths(
            {std::string(QOR_TEST_DATA_DIR) + "/no_container",
             std::string(QOR_SOURCE_DIR) + "/Resources"});
    }

    static engine::LayerColor* layer(int z) {
        QorZorderLayerManager* layers = QorZorderLayerManager::getInstance();
        engine::LayerColor* all[] = {layers->m_pZorderLayer1, layers->m_pZorderLayer2,
                                     layers->m_pZorderLayer3, layers->m_pZorderLayer4,
                                     layers->m_pZorderLayer5};
        return all[z - 1];
    }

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

    void press(const engine::Node* node) {
        const engine::Vec2 centre = engine::testing::HeadlessApp::worldCentre(node);
        app().touchBegan(centre);
        app().touchEnded(centre);
    }

    // A press that slides off `node` and ends elsewhere.
    void slideOff(const engine::Node* node) {
        app().touchBegan(engine::testing::HeadlessApp::worldCentre(node));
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

    static void post(const std::string& name, intptr_t data = 0) {
        engine::Director::instance().getEventDispatcher().dispatchCustomEvent(
            name, reinterpret_cast<void*>(data));
    }

    static size_t listeners(const std::string& name) {
        return engine::Director::instance().getEventDispatcher().countCustomEventListeners(name);
    }

    static void* data(intptr_t value) { return reinterpret_cast<void*>(value); }

private:
    std::unique_ptr<engine::testing::HeadlessApp> m_app;
};
