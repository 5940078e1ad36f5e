/*
 * Shows dialogs and toasts on one z-order layer and routes each dialog's answer back as a custom
 * event. showPanel stores the reply name in the dialog, hooks its press to onDialogPressed and
 * lists it; a press takes it off the list and dispatches that name. The list holds references, so
 * a dialog can outlive its place in a scene, and each new dialog first prunes such leftovers. For
 * toasts just the latest is remembered.
 */
#include "Classes/Controller/QorTipPanelController.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/View/panel/QorBlackPanel.h"
#include "Classes/View/panel/QorTipPanel.h"
#include "engine/base/Log.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"

namespace {

const char* const kReplySuffix = "_TIPPANEL_CONFIRM";

}  // namespace

QorTipPanelController* QorTipPanelController::getInstance() {
    static QorTipPanelController* sm_pInstance = new QorTipPanelController();
    return sm_pInstance;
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
    // Pruning has to come before the new dialog is listed: it has no parent until addChild, so a
    // later pruning would drop it too.
    forgetDetachedDialogs();
    dialog->setReplyEvent(callerEvent + kReplySuffix);
    dialog->setCallBack(this, &QorTipPanelController::onDialogPressed);
    m_pTipPanels.push_back(dialog);
    layer->addChild(dialog);
}

void QorTipPanelController::onDialogPressed(QorTipPanel* dialog, int index) {
    // A press from a dialog that is no longer listed gets no answer. The test also ensures that
    // removeDialog finds its entry.
    if (std::find(m_pTipPanels.begin(), m_pTipPanels.end(), dialog) == m_pTipPanels.end()) {
        return;
    }
    // The dialog goes before its asker hears the answer, so a dialog the asker opens in reply
    // stays up.
    const std::string reply = dialog->getReplyEvent();
    // The reply name was copied first because this call can free the dialog; the pointer must not
    // be used afterwards.
    removeDialog(dialog);
    // The button index travels as the pointer value itself, so index 1 arrives as pointer value 1
    // and the listener casts it back.
    engine::Director::instance().getEventDispatcher().dispatchCustomEvent(
        reply, reinterpret_cast<void*>(static_cast<intptr_t>(index)));
}

void QorTipPanelController::destroyTipPanel() {
    if (QorTipPanel* dialog = topDialog()) {
        removeDialog(dialog);
    }
}

QorTipPanel* QorTipPanelController::topDialog() const {
    // The search runs from the newest entry back and passes over dialogs that are listed but not
    // running.
    for (auto it = m_pTipPanels.rbegin(); it != m_pTipPanels.rend(); ++it) {
        if ((*it)->isRunning()) {
            return it->get();
        }
    }
    return nullptr;
}

void QorTipPanelController::removeDialog(QorTipPanel* dialog) {
    auto it = std::find(m_pTipPanels.begin(), m_pTipPanels.end(), dialog);
    // The dialog must be in the list, since the iterator is used unchecked. Moving the reference
    // out keeps the dialog alive through erase and until removeFromParentAndCleanup has returned.
    engine::RefPtr<QorTipPanel> held = std::move(*it);
    m_pTipPanels.erase(it);
    dialog->removeFromParentAndCleanup(true);
}

void QorTipPanelController::forgetDetachedDialogs() {
    // The stable form keeps the remaining dialogs oldest first, which topDialog depends on. With
    // A, B and C listed and B without a parent, A and C stay in that order and B is erased.
    auto detached = std::stable_partition(
        m_pTipPanels.begin(), m_pTipPanels.end(),
        [](const engine::RefPtr<QorTipPanel>& dialog) { return dialog->getParent() != nullptr; });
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
    // The held reference keeps the toast valid for setPanelPosition even after it has left its
    // layer. An earlier toast is no longer reachable from here.
    m_pBlackPanel = toast;
    toast->runOfAction(seconds);
    layer->addChild(toast);
}

void QorTipPanelController::setPanelPosition(const engine::Vec2& position) {
    if (m_pBlackPanel != nullptr) {
        m_pBlackPanel->setPosition(position);
    }
}
