#include "Classes/Controller/QorTipPanelController.h"

#include <algorithm>
#include <utility>

#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/View/panel/QorBlackPanel.h"
#include "Classes/View/panel/QorTipPanel.h"
#include "engine/base/Log.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"

namespace {

const char* const kButtonEvent = "EVENT_CLICK_TIPPANEL_BUTTON";
const char* const kReplySuffix = "_TIPPANEL_CONFIRM";

}  // namespace

QorTipPanelController* QorTipPanelController::getInstance() {
    static QorTipPanelController* sm_pInstance = new QorTipPanelController();
    return sm_pInstance;
}

QorTipPanelController::QorTipPanelController() {
    addEventListener();
}

void QorTipPanelController::addEventListener() {
    m_pListener = engine::Director::instance().getEventDispatcher().addCustomEventListener(
        kButtonEvent, [this](engine::EventCustom* event) { onButtonEvent(event); });
}

void QorTipPanelController::showPanel(std::string text, int type, std::string callerEvent) {
    engine::LayerColor* layer = QorZorderLayerManager::getInstance()->m_pZorderLayer5;
    if (layer == nullptr) {
        engine::Log::format("tip dialog for %s dropped: no scene layer to show it on",
                            callerEvent.c_str());
        return;
    }
    QorTipPanel* dialog = QorTipPanel::create(std::move(text), type);
    if (dialog == nullptr) {
        engine::Log::format("tip dialog for %s could not be built", callerEvent.c_str());
        return;
    }
    forgetDetachedDialogs();
    dialog->setReplyEvent(callerEvent + kReplySuffix);
    dialog->retain();
    m_pTipPanels.push_back(dialog);
    layer->addChild(dialog);
}

void QorTipPanelController::onButtonEvent(engine::EventCustom* event) {
    QorTipPanel* dialog = topDialog();
    if (dialog == nullptr) {
        return;
    }
    // The dialog goes before its asker hears the answer, so a dialog the asker opens in reply
    // stays up.
    const std::string reply = dialog->getReplyEvent();
    removeDialog(dialog);
    engine::Director::instance().getEventDispatcher().dispatchCustomEvent(reply,
                                                                          event->getUserData());
}

void QorTipPanelController::destroyTipPanel() {
    if (QorTipPanel* dialog = topDialog()) {
        removeDialog(dialog);
    }
}

QorTipPanel* QorTipPanelController::topDialog() const {
    for (auto it = m_pTipPanels.rbegin(); it != m_pTipPanels.rend(); ++it) {
        if ((*it)->isRunning()) {
            return *it;
        }
    }
    return nullptr;
}

void QorTipPanelController::removeDialog(QorTipPanel* dialog) {
    m_pTipPanels.erase(std::find(m_pTipPanels.begin(), m_pTipPanels.end(), dialog));
    dialog->removeFromParentAndCleanup(true);
    dialog->release();
}

void QorTipPanelController::forgetDetachedDialogs() {
    auto detached = std::stable_partition(m_pTipPanels.begin(), m_pTipPanels.end(),
                                          [](QorTipPanel* dialog) { return dialog->getParent(); });
    for (auto it = detached; it != m_pTipPanels.end(); ++it) {
        (*it)->release();
    }
    m_pTipPanels.erase(detached, m_pTipPanels.end());
}

void QorTipPanelController::showBlackPanel(std::string text, float seconds) {
    engine::LayerColor* layer = QorZorderLayerManager::getInstance()->m_pZorderLayer5;
    if (layer == nullptr) {
        engine::Log::write("toast dropped: no scene layer to show it on");
        return;
    }
    QorBlackPanel* toast = QorBlackPanel::create(std::move(text));
    if (toast == nullptr) {
        engine::Log::write("toast could not be built");
        return;
    }
    toast->retain();
    if (m_pBlackPanel != nullptr) {
        m_pBlackPanel->release();
    }
    m_pBlackPanel = toast;
    toast->runOfAction(seconds);
    layer->addChild(toast);
}

void QorTipPanelController::setPanelPosition(const engine::Vec2& position) {
    if (m_pBlackPanel != nullptr) {
        m_pBlackPanel->setPosition(position);
    }
}
