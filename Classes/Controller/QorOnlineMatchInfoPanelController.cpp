/*
 * Shows one player's record as a card and refills it on each table update. The constructor builds
 * the card first and then registers two listeners, one that refills it and one that removes it.
 * Both go through m_pMatchInfoPanel, where null means that no card is shown and turns either call
 * into a no-op.
 */
#include "Classes/Controller/QorOnlineMatchInfoPanelController.h"

#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Component/Http/QorNetDataManager.h"
#include "Classes/Component/Http/QorTableInfo.h"
#include "Classes/Component/Http/QorUserInfo.h"
#include "Classes/Data/QorGetLevel.h"
#include "Classes/Data/Tool.h"
#include "Classes/View/panel/QorOnlineMatchInfoPanel.h"
#include "Classes/View/panel/USERINFO.h"
#include "engine/scene/LayerColor.h"

namespace {

const int kWhoOpponent = 0;

// Looked up at each fill and not kept, so a refill reads the record the data manager holds at that
// moment.
const QorUserInfo* chosenUser(int who) {
    QorNetDataManager* data = QorNetDataManager::getInstance();
    return who == kWhoOpponent ? data->getMyTableInfo()->pOppoInfo : data->getMyUserInfo();
}

}  // namespace

QorOnlineMatchInfoPanelController::QorOnlineMatchInfoPanelController(int who)
    : m_pUpdateListener(nullptr),
      m_pUndisplayListener(nullptr),
      m_pMatchInfoPanel(nullptr),
      m_nWho(who) {
    createPanel();
    addEventListener();
}

QorOnlineMatchInfoPanelController* QorOnlineMatchInfoPanelController::create(int who) {
    return new QorOnlineMatchInfoPanelController(who);
}

void QorOnlineMatchInfoPanelController::createPanel() {
    engine::LayerColor* layer = QorZorderLayerManager::getInstance()->m_pZorderLayer5;
    QorOnlineMatchInfoPanel* panel = QorOnlineMatchInfoPanel::create(m_nWho);
    // Without a card (its layout failed) there is nothing to fill or place.
    if (panel == nullptr || layer == nullptr) {
        return;
    }
    // Set before the fill, because updatePanelInfo() returns at once while this pointer is null.
    // The card is thus filled before it joins the layer.
    m_pMatchInfoPanel = panel;
    updatePanelInfo();
    layer->addChild(panel);
}

void QorOnlineMatchInfoPanelController::updatePanelInfo() {
    // An update can arrive after the card was closed, since closing leaves the listeners
    // registered.
    if (m_pMatchInfoPanel == nullptr) {
        return;
    }
    const QorUserInfo* user = chosenUser(m_nWho);
    USERINFO info;
    info.strUserId = Tool::int2str(user->nUserId);
    info.strNick = user->strNick;
    info.strScore = Tool::int2str(user->nScore);
    // 12 wins, 5 losses and 3 draws read "12胜5负3平".
    info.strRecord = Tool::int2str(user->nWin) + "胜" + Tool::int2str(user->nLose) + "负" +
                     Tool::int2str(user->nDraw) + "平";
    info.strWinning = Tool::int2str(user->getWinning()) + "%";
    info.strBreaking = Tool::int2str(user->getbreaking()) + "%";
    // Derived from the score at each fill, so level and score on the card agree.
    info.strLevel = QorGetLevel::getInstance()->getLevel(user->nScore);
    m_pMatchInfoPanel->updatePanelLabel(info);
}

void QorOnlineMatchInfoPanelController::addEventListener() {
    // Both callbacks capture this, so they must not outlive the controller; destroy() clears them.
    m_listeners.add(&m_pUpdateListener, "NET_EVENT_UPDATE_TABLE_INFO",
                    [this](engine::EventCustom*) { updatePanelInfo(); });
    m_listeners.add(&m_pUndisplayListener, "EVENT_CLICK_ONLINE_MATCH_PANEL_UNDISPLAY",
                    [this](engine::EventCustom*) { destroyPanel(); });
}

void QorOnlineMatchInfoPanelController::removeEventListener() {
    m_listeners.clear();
}

void QorOnlineMatchInfoPanelController::destroyPanel() {
    if (m_pMatchInfoPanel != nullptr) {
        m_pMatchInfoPanel->removeFromParentAndCleanup(true);
        m_pMatchInfoPanel = nullptr;
    }
}

void QorOnlineMatchInfoPanelController::destroy() {
    destroyPanel();
    removeEventListener();
}
