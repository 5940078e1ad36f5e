/*
 * Puts the help panel on the pop-up layer and takes it off again. The constructor already shows
 * it, and destroy() ends its use.
 */
#include "Classes/Controller/QorOnlineHelpPanelController.h"

#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/View/panel/QorOnlineHelpPanel.h"
#include "engine/scene/LayerColor.h"

QorOnlineHelpPanelController::QorOnlineHelpPanelController(const std::string& text)
    : m_pHelpPanel(nullptr) {
    createPanel(text);
}

QorOnlineHelpPanelController* QorOnlineHelpPanelController::create(const std::string& text) {
    return new QorOnlineHelpPanelController(text);
}

void QorOnlineHelpPanelController::createPanel(const std::string& text) {
    engine::LayerColor* layer = QorZorderLayerManager::getInstance()->m_pZorderLayer3;
    QorOnlineHelpPanel* panel = QorOnlineHelpPanel::create(text);
    // With either one missing the member stays null, and destroyPanel() later finds nothing to
    // remove.
    if (panel == nullptr || layer == nullptr) {
        return;
    }
    layer->addChild(panel);
    m_pHelpPanel = panel;
}

void QorOnlineHelpPanelController::destroy() {
    destroyPanel();
}

void QorOnlineHelpPanelController::destroyPanel() {
    if (m_pHelpPanel != nullptr) {
        m_pHelpPanel->removeFromParentAndCleanup(true);
        // Cleared so that a second call does nothing.
        m_pHelpPanel = nullptr;
    }
}
