#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Widget.h"
#include "tests/support/EngineSuiteTest.h"

// A running scene on a 640 x 960 window, the fixture folder as the search path, and the
// frames "button_down.png" (64 x 64) and "logo.png" (40 x 30) cut from "sheet.png".
class UiTest : public qor::testing::EngineSuiteTest {
protected:
    using TouchType = engine::ui::Widget::TouchEventType;

    void SetUp() override {
        engine::FileUtils::instance().setSearchPaths({QOR_TEST_DATA_DIR});
        std::string sheet = engine::FileUtils::instance().fullPathForFilename("sheet.png");
        addFrame(sheet, "button_down.png", engine::Rect(0, 0, 64, 64));
        addFrame(sheet, "logo.png", engine::Rect(64, 0, 40, 30));
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
    }

    static void addFrame(const std::string& sheet, const std::string& name,
                         const engine::Rect& rect) {
        engine::SpriteFrameCache::instance().addSpriteFrame(
            engine::SpriteFrame::create(sheet, rect, false, engine::Vec2(), rect.size), name);
    }

    // Records the phases a widget reports.
    static void record(engine::ui::Widget* widget, std::vector<TouchType>* phases) {
        widget->addTouchEventListener(
            [phases](engine::Ref*, TouchType type) { phases->push_back(type); });
    }

    engine::testing::HeadlessApp app;
    engine::Scene* scene = nullptr;
};
