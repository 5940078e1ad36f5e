#include "Classes/View/layer/HumanComputerLayer.h"

#include <cstdint>

#include "Classes/Game/GameController.h"
#include "Classes/Game/QorGameEventDefine.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/event/EventCustom.h"

namespace {

const char* const kPopupResultEvent = "EVENT_POPUP_RESULT_PANEL";
// Held requests go out at the first frame the dispatcher is on again.
const float kHeldEventRetry = 0;

}  // namespace

HumanComputerLayer* HumanComputerLayer::create() {
    engine::Log::format("Debug info: %s,%d", __FILE__, __LINE__);
    return engine::createAutoreleased<HumanComputerLayer>(&HumanComputerLayer::init);
}

HumanComputerLayer::HumanComputerLayer() : m_popupHolder(kHeldEventRetry) {}

HumanComputerLayer::~HumanComputerLayer() = default;

void HumanComputerLayer::onEnter() {
    GameLayer::onEnter();
    m_listeners.add(&m_pResultListener, EVENT_GAME_RESULT, [this](engine::EventCustom* event) {
        doGameResult(*static_cast<int*>(event->getUserData()));
    });
    // A resumed game may have ended during its replay, before this layer listened.
    GameController* game = GameController::getInstance();
    if (game->isGameOver()) {
        doGameResult(game->getResultCode());
    }
}

void HumanComputerLayer::onExit() {
    GameLayer::onExit();
    m_listeners.clear();
    // A request still held belongs to this scene, not to the next one.
    m_popupHolder.clearWait();
}

void HumanComputerLayer::doGameResult(int code) {
    m_popupHolder.dispatchEvent(kPopupResultEvent, reinterpret_cast<void*>(intptr_t{code}));
}
