#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/testing/EventRecorder.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Widget.h"
#include "tests/support/AccountServerDouble.h"
#include "tests/support/MainThreadPump.h"
#include "tests/support/SceneHelpers.h"

// A headless hall-like scene with its z-order layers, panel animation off (so a panel stands in
// its place at once), and the account-server double on loopback as the client's account server.
class FormsFixture : public ::testing::Test {
protected:
    using Reply = qor::testing::AccountServerDouble::Reply;

    FormsFixture() {
        qor::testing::useGameAssets();
        qor::testing::startUpTo(qor::testing::StartUp::Frames);
        QorGlobalDefine::shared()->setAllowRunAction(false);
        qor::testing::runSceneWithZorderLayers();
        m_app.advanceFrames(1);
    }

    void SetUp() override { ASSERT_GT(m_server.startAsAccountServer(), 0); }

    // Answers the next request on `path` with `body`; `held` keeps it until releaseHeld().
    void scriptCode(const std::string& path, int code, bool held = false) {
        m_server.scriptReply(path, Reply{200, "{\"code\":" + std::to_string(code) + "}", held});
    }

    static bool pumpUntil(const std::function<bool()>& done) {
        return qor::testing::pumpUntil(done);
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
        return qor::testing::labelTexts(QorZorderLayerManager::getInstance()->m_pZorderLayer5);
    }

    static bool overlayShown() {
        return !QorZorderLayerManager::getInstance()->m_pZorderLayer4->getChildren().empty();
    }

    static size_t popupCount() {
        return QorZorderLayerManager::getInstance()->m_pZorderLayer3->getChildren().size();
    }

    engine::testing::HeadlessApp m_app;
    qor::testing::AccountServerDouble m_server;
};
