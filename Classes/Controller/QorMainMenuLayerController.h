#pragma once

#include "engine/base/Ref.h"

namespace engine {
class EventListenerCustom;
class Layer;
}  // namespace engine

// The main menu: made once at start-up and kept for the whole run, with its one root layer that
// every return to the menu shows again, and the listeners that leave it for a game or for the
// online client.
class QorMainMenuLayerController : public engine::Ref {
public:
    static QorMainMenuLayerController* getInstance();

    // The menu's root layer, made (with its z-order layers) on the first call; null when it
    // cannot be made, in which case the next call tries again.
    engine::Layer* getMainMenuLayer();

    void addEventListener();
    void removeEventListener();

private:
    QorMainMenuLayerController();
    // The online button: straight to the hall with automatic login, else to the login scene.
    void onOnline();

    engine::EventListenerCustom* m_pHumanHumanListener = nullptr;
    engine::EventListenerCustom* m_pHumanComputerListener = nullptr;
    engine::EventListenerCustom* m_pOnlineListener = nullptr;
    engine::Layer* m_pMainMenuLayer = nullptr;  // retained for the run
};
