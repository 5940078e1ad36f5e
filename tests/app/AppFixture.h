#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/LayerColor.h"
#include "engine/testing/HeadlessApp.h"
#include "tests/support/SceneHelpers.h"

// A headless engine on the game's real assets, with the window metrics set for its size.
class AppFixture : public ::testing::Test {
protected:
    explicit AppFixture(const engine::Size& window = engine::Size(640, 960))
        : m_app(std::make_unique<engine::testing::HeadlessApp>(window)) {
        qor::testing::useGameAssets();
        qor::testing::startUpTo(qor::testing::StartUp::Frames);
    }

    engine::testing::HeadlessApp& app() { return *m_app; }

    // Runs a scene whose root layer carries the five z-order layers, as a scene controller's
    // does; returns the root.
    static engine::Layer* runSceneWithZorderLayers() {
        return qor::testing::runSceneWithZorderLayers();
    }

    static engine::LayerColor* layer(int z) { return qor::testing::zorderLayer(z); }

private:
    std::unique_ptr<engine::testing::HeadlessApp> m_app;
};
