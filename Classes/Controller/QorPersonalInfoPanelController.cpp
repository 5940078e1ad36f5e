/*
 * Shows the personal page and translates its presses into the hall's events. Unlike a constructor
 * that does everything, create() makes an empty controller, then shows the page for the given id
 * and then listens. The shared press event carries the button's index, which selects an entry of
 * kButtonEvents.
 */
#include "Classes/Controller/QorPersonalInfoPanelController.h"

#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Controller/QorInfoPressRouter.h"
#include "Classes/View/panel/QorPersonalInfoPanel.h"
#include "engine/base/Log.h"
#include "engine/scene/LayerColor.h"

namespace {

const char* const kPressEvent = "EVENT_CLICK_PERSONAL_INFO_BUTTON";
// Indexed by button: 0 modifies the name, 1 opens help, 2 goes back. The order must match the
// page's buttons.
const char* const kButtonEvents[QorPersonalInfoPanel::BUTTON_COUNT] = {
    "EVENT_CLICK_PERSONAL_INFO_MODIFY_NAME",
    "EVENT_CLICK_PERSONAL_INFO_HELP",
    "EVENT_CLICK_PERSONAL_INFO_BACK",
};

}  // namespace

QorPersonalInfoPanelController::QorPersonalInfoPanelController()
    : m_pListener(nullptr), m_pPersonalInfoPanel(nullptr) {}

QorPersonalInfoPanelController::~QorPersonalInfoPanelController() = default;

QorPersonalInfoPanelController* QorPersonalInfoPanelController::create(int id) {
    QorPersonalInfoPanelController* controller = new QorPersonalInfoPanelController();
    controller->createPersonalInfoPanel(id);
    controller->addEventListener();
    return controller;
}

void QorPersonalInfoPanelController::createPersonalInfoPanel(int id) {
    engine::LayerColor* layer = QorZorderLayerManager::getInstance()->m_pZorderLayer3;
    QorPersonalInfoPanel* panel = QorPersonalInfoPanel::create(id);
    // Only logged: create() still registers the listener and returns a controller, whose page
    // pointer stays null.
    if (panel == nullptr || layer == nullptr) {
        engine::Log::write("personal page not shown");
        return;
    }
    m_pPersonalInfoPanel = panel;
    layer->addChild(m_pPersonalInfoPanel);
}

void QorPersonalInfoPanelController::addEventListener() {
    // Captures nothing, so forwarding uses no member of the controller, which the hall may destroy
    // while it handles the event.
    m_listeners.add(&m_pListener, kPressEvent, [](engine::EventCustom* event) {
        QorInfoPressRouter::forward(event, kButtonEvents, QorPersonalInfoPanel::BUTTON_COUNT);
    });
}

void QorPersonalInfoPanelController::removeEventListener() {
    m_listeners.clear();
}

void QorPersonalInfoPanelController::destroy() {
    removeEventListener();
    destroyPersonalInfoPanel();
}

void QorPersonalInfoPanelController::destroyPersonalInfoPanel() {
    if (m_pPersonalInfoPanel != nullptr) {
        // Its own parent: the layer manager may name a newer layer by now.
        m_pPersonalInfoPanel->removeFromParentAndCleanup(true);
        // Lets destroy() be called again without touching the removed page.
        m_pPersonalInfoPanel = nullptr;
    }
}
