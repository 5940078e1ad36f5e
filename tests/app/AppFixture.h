#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Classes/App/QorLoadingUIResource.h"
#include "Classes/App/QorWindowUtil.h"
#include "Classes/App/QorZorderLayerManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessApp.h"

// A headless engine on the game's real assets, with the window metrics set for its size.
class AppFixture : public ::testing::Test {
protected:
    explicit AppFixture(const engine::Size& window = engine::Size(640, 960))
        : m_app(std::make_unique<engine::testing::HeadlessApp>(window)) {
        engine::FileUtils::instance().setSearchPaths({std::string(QOR_SOURCE_DIR) + "/Resources"});
        QorWindowUtil::DoInit();
        QorLoadingUIResource::LoadUIResource();
    }

    engine::testing::HeadlessApp& app() { return *m_app; }

    // Runs a scene whose root layer carries the five z-order layers, as a scene controller's
    // does; returns the root.
    engine::Layer* runSceneWithZorderLayers() {
        engine::Scene* scene = engine::Scene::create();
        engine::Layer* root = engine::Layer::create();
        QorZorderLayerManager::getInstance()->resetZorderLayers(root);
        scene->addChild(root);
        engine::Director::instance().runWithScene(scene);
        return root;
    }

    static engine::LayerColor* layer(int z) {
        QorZorderLayerManager* manager = QorZorderLayerManager::getInstance();
        engine::LayerColor* layers[] = {manager->m_pZorderLayer1, manager->m_pZorderLayer2,
                                        manager->m_pZorderLayer3, manager->m_pZorderLayer4,
                                        manager->m_pZorderLayer5};
        return layers[z - 1];
    }

private:
    std::unique_ptr<engine::testing::HeadlessApp> m_app;
};
