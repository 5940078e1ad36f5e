#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Component/Http/RuvHttpCommand.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/testing/HeadlessApp.h"
#include "tests/support/AccountServerDouble.h"
#include "tests/support/MainThreadPump.h"
#include "tests/support/SceneHelpers.h"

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
        qor::testing::useGameAssets();
        qor::testing::startUpTo(qor::testing::StartUp::Frames);
        qor::testing::runSceneWithZorderLayers();
        m_app.advanceFrames(1);
    }

    void SetUp() override { ASSERT_GT(m_server.startAsAccountServer(), 0); }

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

    static bool pumpUntil(const std::function<bool()>& done) {
        return qor::testing::pumpUntil(done);
    }

    // Waits until the request carrying `command` is gone, i.e. its response has been handled;
    // `others` is the number of references held apart from the request's.
    static bool waitForReplyHandled(RuvHttpCommand* command, unsigned others) {
        return pumpUntil([&] { return command->getReferenceCount() == others; });
    }

    // The texts of the toasts on the top z-order layer.
    static std::vector<std::string> toastTexts() {
        return qor::testing::labelTexts(QorZorderLayerManager::getInstance()->m_pZorderLayer5);
    }

    // Whether the loading overlay is on its layer.
    static bool overlayShown() {
        return !QorZorderLayerManager::getInstance()->m_pZorderLayer4->getChildren().empty();
    }

    engine::testing::HeadlessApp m_app;
    qor::testing::AccountServerDouble m_server;
};
