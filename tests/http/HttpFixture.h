#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Classes/App/QorLoadingUIResource.h"
#include "Classes/App/QorWindowUtil.h"
#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Component/Http/RuvHttpCommand.h"
#include "engine/base/FileUtils.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessApp.h"
#include "tests/support/AccountServerDouble.h"

// Receives account-server replies for a test.
class ReplyCatcher : public engine::Ref {
public:
    struct Reply {
        Ruv_HTTP_ERROR code;
        std::string body;
    };

    void onReply(Ruv_HTTP_ERROR code, std::string body) {
        replies.push_back({code, body});
        if (onEach)
            onEach(code);
    }

    std::vector<Reply> replies;
    std::function<void(Ruv_HTTP_ERROR)> onEach;
};

// A headless engine on the game's assets, a running scene with the z-order layers, and the
// account-server double on loopback, named as the client's account server.
class HttpFixture : public ::testing::Test {
protected:
    HttpFixture() {
        engine::FileUtils::instance().setSearchPaths({std::string(QOR_SOURCE_DIR) + "/Resources"});
        QorWindowUtil::DoInit();
        QorLoadingUIResource::LoadUIResource();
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

    // A command to `path` whose reply goes to `catcher`; the caller sends it.
    static RuvHttpCommand* makeCommand(const std::string& path, ReplyCatcher* catcher,
                                       bool isPost = true) {
        RuvHttpCommand* command = new RuvHttpCommand();
        command->setCmdUrl(path);
        command->setCmdTag("排行榜");
        command->setIsPost(isPost);
        command->setCallBack(catcher, &ReplyCatcher::onReply);
        return command;
    }

    // Sends a command and drops the maker's reference, as requesters do.
    static void send(RuvHttpCommand* command) {
        command->send();
        command->release();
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

    // Waits until the request carrying `command` is gone, i.e. its response has been handled;
    // `others` is the number of references held apart from the request's.
    static bool waitForReplyHandled(RuvHttpCommand* command, unsigned others) {
        return pumpUntil([&] { return command->getReferenceCount() == others; });
    }

    // The texts of the toasts on the top z-order layer.
    static std::vector<std::string> toastTexts() {
        std::vector<std::string> texts;
        collectLabels(QorZorderLayerManager::getInstance()->m_pZorderLayer5, &texts);
        return texts;
    }

    // Whether the loading overlay is on its layer.
    static bool overlayShown() {
        return !QorZorderLayerManager::getInstance()->m_pZorderLayer4->getChildren().empty();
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
