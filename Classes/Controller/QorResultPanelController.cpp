/*
 * Makes the result pop-up on construction and takes it down on destruction or earlier through
 * destroyPanel(), with a retained pointer as the single record of it.
 */
#include "Classes/Controller/QorResultPanelController.h"

#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Controller/QorPopUpView.h"
#include "Classes/View/panel/QorResultPanel.h"
#include "engine/scene/LayerColor.h"

QorResultPanelController* QorResultPanelController::create(int result) {
    return new QorResultPanelController(result);
}

QorResultPanelController::QorResultPanelController(int result) : m_nResult(result) {
    createPanel();
}

QorResultPanelController::~QorResultPanelController() {
    destroyPanel();
}

void QorResultPanelController::createPanel() {
    m_pResultPanel = QorResultPanel::create();
    if (m_pResultPanel == nullptr) {
        return;
    }
    m_pResultPanel->setResultLabel(m_nResult);
    // Without a layer the pop-up is still held and getResultPanel() returns it, though it is not
    // on display.
    if (engine::LayerColor* layer = QorZorderLayerManager::getInstance()->m_pZorderLayer5) {
        layer->addChild(m_pResultPanel.get());
    }
}

// The slot is emptied by the removal, so the destructor's call after an earlier destroy() does
// nothing.
void QorResultPanelController::destroyPanel() {
    QorPopUpView::remove(m_pResultPanel);
}
