/*
 * Holds the panel of chat phrases on the pop-up layer and shows the player's chosen phrase as a
 * toast. The constructor already creates the panel and destroy() takes it down; showItem works
 * through the shared tip controller and does not need the panel.
 */
#include "Classes/Controller/QorOnlineChatPanelController.h"

#include "Classes/App/QorWindowUtil.h"
#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Controller/QorTipPanelController.h"
#include "Classes/Data/QorPreLoadingWord.h"
#include "Classes/View/panel/QorOnlineChatPanel.h"
#include "engine/scene/LayerColor.h"

namespace {

// The built-in text of phrase 0; phrase i follows at this key + i.
const int kFirstPhraseKey = 11;
// How far below the window's centre the player's own phrase stands, in design units.
const float kOwnPhraseDrop = 350;

}  // namespace

QorOnlineChatPanelController::QorOnlineChatPanelController() : m_pChatPanel(nullptr) {
    createOnlineChatPanel();
}

QorOnlineChatPanelController* QorOnlineChatPanelController::create() {
    return new QorOnlineChatPanelController();
}

void QorOnlineChatPanelController::createOnlineChatPanel() {
    engine::LayerColor* layer = QorZorderLayerManager::getInstance()->m_pZorderLayer3;
    QorOnlineChatPanel* panel = QorOnlineChatPanel::create();
    // Leaves m_pChatPanel null, which destroyOnlineChatPanel accepts.
    if (panel == nullptr || layer == nullptr) {
        return;
    }
    layer->addChild(panel);
    m_pChatPanel = panel;
}

void QorOnlineChatPanelController::destroyOnlineChatPanel() {
    if (m_pChatPanel != nullptr) {
        m_pChatPanel->removeFromParentAndCleanup(true);
        m_pChatPanel = nullptr;
    }
}

void QorOnlineChatPanelController::destroy() {
    destroyOnlineChatPanel();
}

void QorOnlineChatPanelController::showItem(int index) {
    QorTipPanelController* tips = QorTipPanelController::getInstance();
    // Phrase 2, for example, has key 11 + 2 = 13. The index is used as it comes, so the caller
    // must pass an existing phrase.
    tips->showBlackPanel(QorPreLoadingWord::getInstance()->getWord(kFirstPhraseKey + index), 1.0f);
    // Moves the toast just shown, so it has to follow showBlackPanel. At a scale of 0.5 the offset
    // is -175.
    tips->setPanelPosition(engine::Vec2(0, -kOwnPhraseDrop * QorWindowUtil::button_scale));
}
