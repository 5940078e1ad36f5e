/*
 * Shows the hall's rank bar and removes it again, with no listener of its own. The constructor
 * shows the bar, so create() returns a controller that has already tried to do so.
 */
#include "Classes/Controller/QorOnlineRankMiddleController.h"

#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/View/panel/QorOnlineRankMiddlePanel.h"
#include "engine/scene/LayerColor.h"

QorOnlineRankMiddleController* QorOnlineRankMiddleController::create() {
    return new QorOnlineRankMiddleController();
}

QorOnlineRankMiddleController::QorOnlineRankMiddleController() : m_pRankMiddlePanel(nullptr) {
    createOnlineRankMiddleLayer();
}

void QorOnlineRankMiddleController::createOnlineRankMiddleLayer() {
    engine::LayerColor* layer = QorZorderLayerManager::getInstance()->m_pZorderLayer3;
    QorOnlineRankMiddlePanel* panel = QorOnlineRankMiddlePanel::create();
    // A bar whose layout failed, or no scene to show it in: nothing is placed.
    if (panel == nullptr || layer == nullptr) {
        return;
    }
    // Stays null when nothing was placed, which is also what getRankMiddlePanel() then returns.
    m_pRankMiddlePanel = panel;
    // Positioned before it is added, so the bar joins the layer at its final place.
    m_pRankMiddlePanel->placeOnPage();
    layer->addChild(m_pRankMiddlePanel);
}

void QorOnlineRankMiddleController::destroyOnlineRankMiddleLayer() {
    if (m_pRankMiddlePanel != nullptr) {
        m_pRankMiddlePanel->removeFromParentAndCleanup(true);
        m_pRankMiddlePanel = nullptr;
    }
}

void QorOnlineRankMiddleController::destroy() {
    destroyOnlineRankMiddleLayer();
}
