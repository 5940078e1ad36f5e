/*
 * Puts the account page on the pop-up layer and passes its presses on under an event name per
 * button. create() builds the page before it registers the listener, and destroy() undoes the two
 * in the opposite order. The page pointer is null whenever no page was added, and the removal code
 * relies on that.
 */
#include "Classes/Controller/QorPlayerInfoPanelController.h"

#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Controller/QorInfoPressRouter.h"
#include "Classes/View/panel/QorPlayerInfoPanel.h"
#include "engine/base/Log.h"
#include "engine/scene/LayerColor.h"

namespace {

const char* const kPressEvent = "EVENT_CLICK_PLAYERINFO_BUTTON";
// The router gets this table with BUTTON_COUNT as its length, so a shorter initialiser list would
// compile and leave null names at its end.
const char* const kButtonEvents[QorPlayerInfoPanel::BUTTON_COUNT] = {
    "EVENT_CLICK_PLAYERINFO_MODIFY_PWD",
    "EVENT_CLICK_PLAYERINFO_LOGOUT",
    "EVENT_CLICK_PLAYERINFO_BACK",
};

}  // namespace

QorPlayerInfoPanelController::QorPlayerInfoPanelController()
    : m_pListener(nullptr), m_pPlayerInfoPanel(nullptr) {}

QorPlayerInfoPanelController::~QorPlayerInfoPanelController() = default;

QorPlayerInfoPanelController* QorPlayerInfoPanelController::create() {
    QorPlayerInfoPanelController* controller = new QorPlayerInfoPanelController();
    controller->createPlayerInfoPanel();
    controller->addEventListener();
    return controller;
}

void QorPlayerInfoPanelController::createPlayerInfoPanel() {
    engine::LayerColor* layer = QorZorderLayerManager::getInstance()->m_pZorderLayer3;
    QorPlayerInfoPanel* panel = QorPlayerInfoPanel::create();
    // Returning here leaves the member null, so a later destroy() finds no page to remove;
    // create() still registers the listener.
    if (panel == nullptr || layer == nullptr) {
        engine::Log::write("account page not shown");
        return;
    }
    m_pPlayerInfoPanel = panel;
    layer->addChild(m_pPlayerInfoPanel);
}

void QorPlayerInfoPanelController::addEventListener() {
    // The lambda captures nothing, so forwarding a press reads no member of this controller.
    m_listeners.add(&m_pListener, kPressEvent, [](engine::EventCustom* event) {
        QorInfoPressRouter::forward(event, kButtonEvents, QorPlayerInfoPanel::BUTTON_COUNT);
    });
}

void QorPlayerInfoPanelController::removeEventListener() {
    m_listeners.clear();
}

void QorPlayerInfoPanelController::destroy() {
    removeEventListener();
    destroyPlayerInfoPanel();
}

void QorPlayerInfoPanelController::destroyPlayerInfoPanel() {
    if (m_pPlayerInfoPanel != nullptr) {
        // Its own parent: the layer manager may name a newer layer by now.
        m_pPlayerInfoPanel->removeFromParentAndCleanup(true);
        m_pPlayerInfoPanel = nullptr;
    }
}
