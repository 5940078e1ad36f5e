#pragma once

#include <gtest/gtest.h>

#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessApp.h"
#include "tests/support/EngineSuiteTest.h"

// A headless engine with one running scene.
class EngineTest : public qor::testing::EngineSuiteTest {
protected:
    EngineTest() : scene(engine::Scene::create()) { director().runWithScene(scene); }

    static engine::Director& director() { return engine::Director::instance(); }
    static engine::EventDispatcher& dispatcher() { return director().getEventDispatcher(); }

    engine::testing::HeadlessApp app;
    engine::Scene* scene;
};

// A node that reports when it is freed.
class TrackedNode : public engine::Node {
public:
    explicit TrackedNode(bool* freed) : m_freed(freed) {}
    ~TrackedNode() override { *m_freed = true; }

    // A new, autoreleased node of `size` at `position` (anchor bottom-left).
    static TrackedNode* create(bool* freed, const engine::Rect& frame = engine::Rect()) {
        auto* node = new TrackedNode(freed);
        node->setPosition(frame.origin);
        node->setContentSize(frame.size);
        node->autorelease();
        return node;
    }

private:
    bool* m_freed;
};
