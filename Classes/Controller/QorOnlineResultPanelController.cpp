/*
 * Shows an online game's result panel and passes the texts on to it. The constructor shows the
 * panel empty; the setters then fill it while it exists, and destroy() takes it off.
 */
#include "Classes/Controller/QorOnlineResultPanelController.h"

#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/View/panel/QorOnlineResultPanel.h"
#include "engine/scene/LayerColor.h"

QorOnlineResultPanelController::QorOnlineResultPanelController() : m_pResultPanel(nullptr) {
    createPanel();
}

QorOnlineResultPanelController::~QorOnlineResultPanelController() = default;

QorOnlineResultPanelController* QorOnlineResultPanelController::create() {
    return new QorOnlineResultPanelController();
}

void QorOnlineResultPanelController::createPanel() {
    engine::LayerColor* layer = QorZorderLayerManager::getInstance()->m_pZorderLayer3;
    QorOnlineResultPanel* panel = QorOnlineResultPanel::create();
    if (panel == nullptr || layer == nullptr) {
        return;
    }
    layer->addChild(panel);
    // Set only once the panel is on the layer, so a non-null pointer means a panel that can be
    // filled and removed.
    m_pResultPanel = panel;
}

// Without a panel the title is dropped, not kept for a later one; the two player setters below
// behave the same way.
void QorOnlineResultPanelController::setResultInfo(const std::string& title) {
    if (m_pResultPanel != nullptr) {
        m_pResultPanel->setResultLabel(title);
    }
}

void QorOnlineResultPanelController::setDisplayPlayerInfo(const std::string& name, int64_t score,
                                                          int change) {
    if (m_pResultPanel != nullptr) {
        m_pResultPanel->InitDisplayPlayerInfo(name, score, change);
    }
}

void QorOnlineResultPanelController::setDisplayOppoerInfo(const std::string& name, int64_t score,
                                                          int change) {
    if (m_pResultPanel != nullptr) {
        m_pResultPanel->InitDisplayOppoerInfo(name, score, change);
    }
}

void QorOnlineResultPanelController::destroy() {
    destroyPanel();
}

void QorOnlineResultPanelController::destroyPanel() {
    if (m_pResultPanel != nullptr) {
        m_pResultPanel->removeFromParentAndCleanup(true);
        // Null again, so setters called after the removal do nothing.
        m_pResultPanel = nullptr;
    }
}
