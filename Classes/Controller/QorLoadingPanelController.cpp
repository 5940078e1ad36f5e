/*
 * Keeps one shared overlay and at most one armed time-out, and records by ticket which show each
 * belongs to. Every show() takes over the overlay, but a time-out already pending stays with the
 * show that armed it, so the two tickets can differ. clear(ticket) compares against both to decide
 * how much to take down.
 */
#include "Classes/Controller/QorLoadingPanelController.h"

#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Controller/QorPopUpView.h"
#include "Classes/View/panel/QorLoadingLayer.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scheduler.h"

QorLoadingPanelController* QorLoadingPanelController::getInstance() {
    static QorLoadingPanelController* sm_pInstance = new QorLoadingPanelController();
    return sm_pInstance;
}

QorLoadingPanelController::Ticket QorLoadingPanelController::show(
    float timeOut, QorLoadingTimeOutItem::SEL_CallFunc callback, engine::Ref* target) {
    if (++m_nLastTicket == 0) {
        ++m_nLastTicket;  // 0 names no show
    }
    m_nOwner = m_nLastTicket;
    createPanel();
    // If show 1 armed a time-out and show 2 follows, the owner is 2 and the time-out ticket stays
    // 1; the second call's time and call-back are dropped. clear(1) then cancels only the
    // time-out, while clear(2) removes everything.
    if (timeOut > 0 && m_pTimeOutItem == nullptr) {
        engine::Director::instance().getScheduler().schedule(
            this, &QorLoadingPanelController::onTimeOut, timeOut, false);
        m_pTimeOutItem = new QorLoadingTimeOutItem(target, callback);
        m_nTimeOutTicket = m_nOwner;
    }
    return m_nOwner;
}

void QorLoadingPanelController::createPanel() {
    if (m_pLoadingLayer != nullptr && m_pLoadingLayer->getParent() == nullptr) {
        destroyPanel();  // its scene is gone
    }
    if (m_pLoadingLayer != nullptr) {
        return;
    }
    engine::LayerColor* layer = QorZorderLayerManager::getInstance()->m_pZorderLayer4;
    // show() goes on regardless: the ticket is handed out and the time-out armed even without an
    // overlay.
    if (layer == nullptr) {
        engine::Log::write("loading overlay not shown: no scene layer to show it on");
        return;
    }
    m_pLoadingLayer = QorLoadingLayer::create();
    if (m_pLoadingLayer == nullptr) {
        return;
    }
    layer->addChild(m_pLoadingLayer.get());
}

// Leaves the overlay and its owner untouched, so taking it down is up to the call-back or a later
// clear.
void QorLoadingPanelController::onTimeOut(float) {
    unschedule();
    // The item is taken out before the call, so a call-back that clears or shows again finds
    // no time-out pending.
    QorLoadingTimeOutItem* item = m_pTimeOutItem;
    m_pTimeOutItem = nullptr;
    m_nTimeOutTicket = 0;
    if (item != nullptr) {
        // The item holds its target, so it is released only after the call returns.
        item->call();
        item->release();
    }
}

void QorLoadingPanelController::clear() {
    unschedule();
    destroyTOItem();
    destroyPanel();
    m_nOwner = 0;
}

void QorLoadingPanelController::clear(Ticket ticket) {
    // Both ticket fields are 0 when idle, so a 0 let through would match the owner and clear
    // everything.
    if (ticket == 0) {
        return;
    }
    if (ticket == m_nOwner) {
        clear();
    } else if (ticket == m_nTimeOutTicket) {
        unschedule();
        destroyTOItem();
    }
}

void QorLoadingPanelController::unschedule() {
    engine::Director::instance().getScheduler().unschedule(this,
                                                           &QorLoadingPanelController::onTimeOut);
}

void QorLoadingPanelController::destroyTOItem() {
    if (m_pTimeOutItem != nullptr) {
        m_pTimeOutItem->release();
        m_pTimeOutItem = nullptr;
    }
    m_nTimeOutTicket = 0;
}

void QorLoadingPanelController::destroyPanel() {
    QorPopUpView::remove(m_pLoadingLayer);
}
