#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Classes/App/QorSceneController.h"
#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Button.h"
#include "tests/mainmenu/ScreenFixture.h"
#include "tests/support/SceneHelpers.h"

inline void* intData(intptr_t value) {
    return reinterpret_cast<void*>(value);
}

// The game started as the host starts it, with helpers to enter the online hall by one of its
// roads and to read what the hall shows on its z-order layers.
class HallFixture : public ScreenFixture {
protected:
    explicit HallFixture(const engine::Size& window = engine::Size(640, 960))
        : ScreenFixture(window) {}

    // Starts the game, then enters the hall through the fade; `fromMainMenu` is the main menu's
    // request for an automatic login.
    void enterHall(bool fromMainMenu = false) {
        launchGame();
        engine::UserDefault::instance().setBoolForKey("IsFromMainMenuLayer", fromMainMenu);
        QorSceneController::getInstance()->gotoSceneByType(SCENE_ONLINE_HALL);
        app().advanceSeconds(1.6);
    }

    static emGameSceneType sceneType() { return QorGlobalDefine::shared()->getGameSceneType(); }

    // The first child of the pop-up layer that is a T; null when none is.
    template <class T>
    static T* shown() {
        for (engine::Node* child : popupLayer()->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) {
                return found;
            }
        }
        return nullptr;
    }
    static size_t popupCount() { return popupLayer()->getChildren().size(); }

    // Whether the loading overlay is shown.
    static bool overlayShown() {
        engine::LayerColor* layer = QorZorderLayerManager::getInstance()->m_pZorderLayer4;
        return layer != nullptr && !layer->getChildren().empty();
    }
    // Every text on the top layer (toasts and dialogs).
    static std::vector<std::string> topTexts() {
        return qor::testing::labelTexts(QorZorderLayerManager::getInstance()->m_pZorderLayer5);
    }
    static bool topShows(const std::string& text) {
        for (const std::string& shownText : topTexts()) {
            if (shownText == text) {
                return true;
            }
        }
        return false;
    }

    // Runs frames (0.1 s each) until `done` holds or ten seconds of real time pass.
    bool runUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            app().advanceSeconds(0.1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
};
