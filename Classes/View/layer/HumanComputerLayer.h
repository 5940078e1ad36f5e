#pragma once

#include "Classes/App/QorEventHolder.h"
#include "Classes/View/layer/GameLayer.h"
#include "engine/event/EventListenerSet.h"

// The root layer of the stand-alone game scene. While on stage it turns the end of the game
// ("GAME_RESULT") into the request for the result pop-up ("EVENT_POPUP_RESULT_PANEL" with the
// code itself as user data); a game that had already ended when the layer came on stage asks
// for it at once.
class HumanComputerLayer : public GameLayer {
public:
    // A new, autoreleased layer; null when it cannot be set up.
    static HumanComputerLayer* create();
    HumanComputerLayer();
    ~HumanComputerLayer() override;

    void onEnter() override;
    void onExit() override;

    // Asks for the result pop-up of an emGameResultCode.
    void doGameResult(int code);

private:
    engine::EventListenerCustom* m_pResultListener = nullptr;
    engine::EventListenerSet m_listeners;
    // The layer comes on stage while the scene fades in, when the dispatcher is off: the request
    // for a game that ended before waits for the fade's end.
    QorEventHolder m_popupHolder;
};
