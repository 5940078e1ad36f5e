#pragma once

#include "Classes/View/layer/MainMenuLayer.h"
#include "engine/base/Ref.h"
#include "engine/event/EventListenerSet.h"

// The main menu: made once at start-up and kept for the whole run, with its one root layer that
// every return to the menu shows again, and the listeners that leave it for a game or for the
// online client.
class QorMainMenuLayerController : public engine::Ref {
public:
    static QorMainMenuLayerController* getInstance();

    // The menu's root layer, made (with its z-order layers) on the first call; null when it
    // cannot be made, in which case the next call tries again.
    MainMenuLayer* getMainMenuLayer();

    void addEventListener();
    void removeEventListener();

private:
    QorMainMenuLayerController();
    // The online button: straight to the hall with automatic login, else to the login scene.
    void onOnline();

    static QorMainMenuLayerController* sm_pMainMenuController;

    engine::EventListenerSet m_listeners;
    engine::EventListenerCustom* m_pHumanHumanListener;
    engine::EventListenerCustom* m_pHumanComputerListener;
    engine::EventListenerCustom* m_pOnlineListener;
    MainMenuLayer* m_pMainMenuLayer;  // holds its creation reference for the run
};
