#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Classes/App/QorLoadingUIResource.h"
#include "Classes/App/QorWindowUtil.h"
#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/testing/EventRecorder.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Widget.h"
#include "tests/support/AccountServerDouble.h"

// A headless hall-like scene with its z-order layers, panel animation off (so a panel stands in
// its place at once), and the account-server double on loopback as the client's account server.
class FormsFixture : public ::testing::Test {
protected:
    using Reply = qor::testing::AccountServerDouble::Reply;

    FormsFixture() {
        engine::FileUtils::instance().setSearchPaths({std::string(QOR_SOURCE_DIR) + "/Resources"});
        QorWindowUtil::DoInit();
        QorLoadingUIResource::LoadUIResource();
        QorGlobalDefine::shared()->setAllowRunAction(false);
        engine::Scene* scene = engine::Scene::create();
        engine::Layer* root = engine::Layer::create();
        QorZorderLayerManager::getInstance()->resetZorderLayers(root);
        scene->addChild(root);
        engine::Director::instance().runWithScene(scene);
        m_app.advanceFrames(1);
    }

    void SetUp() override {
        ASSERT_GT(m_server.start(), 0);
        setenv("QOR_ACCOUNT_URL", m_server.baseUrl().c_str(), 1);
    }

    // Answers the next request on `path` with `body`; `held` keeps it until releaseHeld().
    void scriptCode(const std::string& path, int code, bool held = false) {
        m_server.scriptReply(path, Reply{200, "{\"code\":" + std::to_string(code) + "}", held});
    }

    // Runs the main thread's queued work (HTTP replies) without moving the clock until `done`
    // holds or two seconds of real time pass.
    static bool pumpUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < deadline) {
            engine::MainThreadQueue::instance().drain();
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    // Waits until `object` is held `count` times: the request and the overlay's time-out hold
    // their requester until they are done with it.
    static bool waitForReferences(const engine::Ref* object, unsigned count) {
        return pumpUntil([&] { return object->getReferenceCount() == count; });
    }

    // A press and release on `widget`, as a finger gives it.
    void press(const engine::ui::Widget* widget) {
        m_app.tap(engine::testing::HeadlessApp::worldCentre(widget));
    }

    // The texts of the toasts shown so far, oldest first.
    static std::vector<std::string> toastTexts() {
        std::vector<std::string> texts;
        collectLabels(QorZorderLayerManager::getInstance()->m_pZorderLayer5, &texts);
        return texts;
    }

    static bool overlayShown() {
        return !QorZorderLayerManager::getInstance()->m_pZorderLayer4->getChildren().empty();
    }

    static size_t popupCount() {
        return QorZorderLayerManager::getInstance()->m_pZorderLayer3->getChildren().size();
    }

    engine::testing::HeadlessApp m_app;
    qor::testing::AccountServerDouble m_server;

private:
    static void collectLabels(engine::Node* node, std::vector<std::string>* texts) {
        if (node == nullptr)
            return;
        if (auto* label = dynamic_cast<engine::Label*>(node))
            texts->push_back(label->getString());
        for (engine::Node* child : node->getChildren())
            collectLabels(child, texts);
    }
};
