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

void QorLoadingPanelController::show(float timeOut, QorLoadingTimeOutItem::SEL_CallFunc callback,
                                     engine::Ref* target) {
    createPanel();
    if (timeOut > 0 && m_pTimeOutItem == nullptr) {
        engine::Director::instance().getScheduler().schedule(
            this, &QorLoadingPanelController::onTimeOut, timeOut, false);
        m_pTimeOutItem = new QorLoadingTimeOutItem(target, callback);
    }
}

void QorLoadingPanelController::createPanel() {
    if (m_pLoadingLayer != nullptr && m_pLoadingLayer->getParent() == nullptr) {
        destroyPanel();  // its scene is gone
    }
    if (m_pLoadingLayer != nullptr) {
        return;
    }
    engine::LayerColor* layer = QorZorderLayerManager::getInstance()->m_pZorderLayer4;
    if (layer == nullptr) {
        engine::Log::write("loading overlay not shown: no scene layer to show it on");
        return;
    }
    m_pLoadingLayer = QorLoadingLayer::create();
    if (m_pLoadingLayer == nullptr) {
        return;
    }
    m_pLoadingLayer->retain();
    layer->addChild(m_pLoadingLayer);
}

void QorLoadingPanelController::onTimeOut(float) {
    unschedule();
    // The item is taken out before the call, so a call-back that clears or shows again finds
    // no time-out pending.
    QorLoadingTimeOutItem* item = m_pTimeOutItem;
    m_pTimeOutItem = nullptr;
    if (item != nullptr) {
        item->call();
        item->release();
    }
}

void QorLoadingPanelController::clear() {
    unschedule();
    destroyTOItem();
    destroyPanel();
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
}

void QorLoadingPanelController::destroyPanel() {
    QorPopUpView::remove(m_pLoadingLayer);
}
