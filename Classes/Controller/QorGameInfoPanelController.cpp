/*
 * Keeps one player's strip in step with the online records through a plain panel pointer that is
 * set only once the panel sits on a layer. The record comes from a function given to the
 * constructor and is fetched afresh at each refresh. updateInfo() fills the whole strip, the
 * setters replace single parts of it, and the game-begin event renews only the flag. Without a
 * panel these calls do nothing, so they may come before the strip exists or after it is gone.
 */
#include "Classes/Controller/QorGameInfoPanelController.h"

#include "Classes/App/QorWindowUtil.h"
#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Component/Http/QorNetDataManager.h"
#include "Classes/Component/Http/QorTableInfo.h"
#include "Classes/Component/Http/QorUserInfo.h"
#include "Classes/Data/QorTextUtil.h"
#include "Classes/Data/QorTimeUtil.h"
#include "Classes/Data/Tool.h"
#include "Classes/Filter/QorWordFilterUtil.h"
#include "Classes/View/panel/QorGameInfoPanel.h"
#include "engine/scene/LayerColor.h"

namespace {

// The widest nickname shown whole, in display units.
const int kNickWidth = 24;

// A nickname that passes the length check for 0 to 24 comes back unchanged; any other is shortened
// by getUsefulString() with the same limit.
std::string shownNick(const std::string& nick) {
    if (QorWordFilterUtil::getInstance()->checkWordLength(nick, 0, kNickWidth)) {
        return nick;
    }
    return QorTextUtil::getInstance()->getUsefulString(nick, kNickWidth);
}

}  // namespace

// Only stores the source. The derived constructors create the panel and add the listener
// afterwards, when the members here are ready.
QorGameInfoPanelController::QorGameInfoPanelController(UserSource user)
    : m_userSource(user), m_pListener(nullptr), m_pPanel(nullptr) {}

void QorGameInfoPanelController::createPanel(QorGameInfoPanel* panel,
                                             const engine::Vec2& position) {
    engine::LayerColor* layer = QorZorderLayerManager::getInstance()->m_pZorderLayer2;
    // Leaving early keeps m_pPanel null, which turns the later calls into no-ops.
    if (panel == nullptr || layer == nullptr) {
        return;
    }
    // An anchor at the lower left makes `position` that corner, whatever the scale.
    panel->setAnchorPoint(engine::Vec2(0, 0));
    panel->setScale(QorWindowUtil::button_scale);
    panel->setPosition(position);
    // The layer keeps the panel alive from here on. m_pPanel takes no reference, so destroyPanel()
    // must null it when it removes the panel.
    layer->addChild(panel);
    m_pPanel = panel;
    updateInfo();
}

void QorGameInfoPanelController::destroyPanel() {
    if (m_pPanel != nullptr) {
        m_pPanel->removeFromParentAndCleanup(true);
        m_pPanel = nullptr;
    }
}

void QorGameInfoPanelController::addEventListener() {
    m_listeners.add(&m_pListener, "NET_EVENT_BEGIN",
                    [this](engine::EventCustom*) { onGameBegin(); });
}

void QorGameInfoPanelController::removeEventListener() {
    m_listeners.clear();
}

void QorGameInfoPanelController::destroy() {
    removeEventListener();
    destroyPanel();
}

void QorGameInfoPanelController::updateInfo() {
    if (m_pPanel == nullptr) {
        return;
    }
    // Both records have to be present while a strip is shown.
    const QorTableInfo* table = QorNetDataManager::getInstance()->getMyTableInfo();
    const QorUserInfo* user = m_userSource();
    // A score of 0 is shown as an empty text, not as "0".
    const std::string score = user->nScore == 0 ? std::string() : Tool::int2str(user->nScore);
    // The round time is multiplied by 60 because getTimeBySec() takes seconds: 10 becomes 600. The
    // action time is passed on as it is.
    m_pPanel->setLabelString(shownNick(user->strNick), score,
                             QorTimeUtil::getTimeBySec(table->nRoundTime * 60),
                             QorTimeUtil::getTimeBySec(table->nActionTime));
    m_pPanel->setTurnFlag(user->nColor);
}

// The colour is read again here, as it may differ from the one updateInfo() saw.
void QorGameInfoPanelController::onGameBegin() {
    if (m_pPanel != nullptr) {
        m_pPanel->setTurnFlag(m_userSource()->nColor);
    }
}

void QorGameInfoPanelController::setRoundTime(const std::string& text) {
    if (m_pPanel != nullptr) {
        m_pPanel->setGameTime(text);
    }
}

void QorGameInfoPanelController::setActionTime(const std::string& text) {
    if (m_pPanel != nullptr) {
        m_pPanel->setStepTime(text);
    }
}

void QorGameInfoPanelController::showReady() {
    if (m_pPanel != nullptr) {
        m_pPanel->showReady();
    }
}

void QorGameInfoPanelController::showCountDown(int seconds) {
    if (m_pPanel != nullptr) {
        m_pPanel->showCountDown(seconds);
    }
}

void QorGameInfoPanelController::hideCountDown() {
    if (m_pPanel != nullptr) {
        m_pPanel->hideCountDown();
    }
}

void QorGameInfoPanelController::hideBubble() {
    if (m_pPanel != nullptr) {
        m_pPanel->hideReady();
    }
}

void QorGameInfoPanelController::setBtnEnable(bool enabled) {
    if (m_pPanel != nullptr) {
        m_pPanel->setBtnEnable(enabled);
    }
}
