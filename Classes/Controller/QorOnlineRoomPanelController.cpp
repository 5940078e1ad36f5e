/*
 * Shows the hall's room bar and translates its presses. The bar posts one shared button event with
 * the pressed index, and the router posts the matching entry of kPressEvents for the hall. The
 * constructor shows the bar before it listens; destroy() stops listening before it removes the
 * bar.
 */
#include "Classes/Controller/QorOnlineRoomPanelController.h"

#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Controller/QorInfoPressRouter.h"
#include "Classes/View/panel/QorOnlineRoomPanel.h"
#include "engine/scene/LayerColor.h"

namespace {

const int kPressCount = 3;
// The position is the pressed index: 0 posts the ARDER event, 1 MASTER, 2 RANKMENU. The order must
// match the bar's buttons, and kPressCount must grow with the list, since a count above the number
// of names would leave null entries.
const char* const kPressEvents[kPressCount] = {"EVENT_CLICK_ONLINE_ROOM_ARDER",
                                               "EVENT_CLICK_ONLINE_ROOM_MASTER",
                                               "EVENT_CLICK_ONLINE_ROOM_RANKMENU"};

}  // namespace

QorOnlineRoomPanelController* QorOnlineRoomPanelController::create() {
    return new QorOnlineRoomPanelController();
}

QorOnlineRoomPanelController::QorOnlineRoomPanelController()
    : m_pListener(nullptr), m_pRoomPanel(nullptr) {
    createOnlineRoomLayer();
    addEventListener();
}

void QorOnlineRoomPanelController::createOnlineRoomLayer() {
    engine::LayerColor* layer = QorZorderLayerManager::getInstance()->m_pZorderLayer3;
    QorOnlineRoomPanel* panel = QorOnlineRoomPanel::create();
    // A bar whose layout failed, or no scene to show it in: nothing is placed.
    if (panel == nullptr || layer == nullptr) {
        return;
    }
    m_pRoomPanel = panel;
    // Positioned before it is added, so the bar joins the layer at its final place.
    m_pRoomPanel->placeOnPage();
    layer->addChild(m_pRoomPanel);
}

void QorOnlineRoomPanelController::destroyOnlineRoomLayer() {
    if (m_pRoomPanel != nullptr) {
        m_pRoomPanel->removeFromParentAndCleanup(true);
        m_pRoomPanel = nullptr;
    }
}

void QorOnlineRoomPanelController::addEventListener() {
    m_listeners.add(&m_pListener, "EVENT_CLICK_ONLINE_ROOM_BUTTON",
                    [this](engine::EventCustom* event) { onRoomButton(event); });
}

void QorOnlineRoomPanelController::removeEventListener() {
    // Drops the callback, which captures this and must not run on a freed controller.
    m_listeners.clear();
}

void QorOnlineRoomPanelController::destroy() {
    removeEventListener();
    destroyOnlineRoomLayer();
}

void QorOnlineRoomPanelController::onRoomButton(engine::EventCustom* event) {
    // The hall may destroy this controller while handling the event, so nothing follows it.
    QorInfoPressRouter::forward(event, kPressEvents, kPressCount);
}
