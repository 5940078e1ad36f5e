/*
 * Makes the about panel, gives it the version text and adds it to the pop-up layer, all within
 * create(). The panel pointer is set only when both panel and layer exist, and destroyPanel()
 * clears it again.
 */
#include "Classes/Controller/QorSoftInfoPanelController.h"

#include <utility>

#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/View/panel/QorSoftInfoPanel.h"
#include "engine/base/Log.h"
#include "engine/scene/LayerColor.h"

QorSoftInfoPanelController::QorSoftInfoPanelController() : m_pSoftInfoPanel(nullptr) {}

// The text is taken by value and moved from step to step, so a caller's temporary string is not
// copied on the way.
QorSoftInfoPanelController* QorSoftInfoPanelController::create(std::string version) {
    QorSoftInfoPanelController* controller = new QorSoftInfoPanelController();
    controller->createPanel(std::move(version));
    return controller;
}

void QorSoftInfoPanelController::createPanel(std::string version) {
    engine::LayerColor* layer = QorZorderLayerManager::getInstance()->m_pZorderLayer3;
    QorSoftInfoPanel* panel = QorSoftInfoPanel::create();
    if (panel == nullptr || layer == nullptr) {
        engine::Log::write("about panel not shown");
        return;
    }
    m_pSoftInfoPanel = panel;
    // The version goes in before the panel joins the layer, so the panel is never on display
    // without it.
    m_pSoftInfoPanel->addVersion(std::move(version));
    layer->addChild(m_pSoftInfoPanel);
}

// There is no listener to remove first, so taking the panel down is the whole teardown.
void QorSoftInfoPanelController::destroy() {
    destroyPanel();
}

void QorSoftInfoPanelController::destroyPanel() {
    // The null test covers both a panel that was never shown and a repeated call.
    if (m_pSoftInfoPanel != nullptr) {
        // Its own layer: the layer manager may name a newer one by now.
        m_pSoftInfoPanel->removeFromParentAndCleanup(true);
        m_pSoftInfoPanel = nullptr;
    }
}
