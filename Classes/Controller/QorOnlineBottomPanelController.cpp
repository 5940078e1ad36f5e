/*
 * Puts the bottom bar on the pop-up layer and passes its presses on under one event name per
 * button. create() shows the bar and then registers the press listener; setLabelText may rewrite
 * the bar's text at any time in between, and destroy() undoes both steps in reverse order. Text
 * updates and removal do nothing when there is no bar.
 */
#include "Classes/Controller/QorOnlineBottomPanelController.h"

#include "Classes/App/QorWindowUtil.h"
#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Controller/QorInfoPressRouter.h"
#include "Classes/View/panel/QorOnlineBottomPanel.h"
#include "engine/base/Log.h"
#include "engine/scene/LayerColor.h"

namespace {

const char* const kPressEvent = "EVENT_CLICK_ONLINE_BOTTOMMENU_BUTTON";
// More names than BUTTON_COUNT would not compile, but fewer would leave null entries at the end,
// so a new button needs its name added here.
const char* const kButtonEvents[QorOnlineBottomPanel::BUTTON_COUNT] = {
    "EVENT_CLICK_ONLINE_BOTTOMMENU_USER_BUTTON",
    "EVENT_CLICK_ONLINE_BOTTOMMENU_DETAILS_BUTTON",
    "EVENT_CLICK_ONLINE_BOTTOMMENU_EXIT_BUTTON",
};

}  // namespace

QorOnlineBottomPanelController::QorOnlineBottomPanelController()
    : m_pListener(nullptr), m_pBottomPanel(nullptr) {}

QorOnlineBottomPanelController* QorOnlineBottomPanelController::create() {
    QorOnlineBottomPanelController* controller = new QorOnlineBottomPanelController();
    controller->createOnlineBottomLayer();
    controller->addEventListener();
    return controller;
}

void QorOnlineBottomPanelController::createOnlineBottomLayer() {
    engine::LayerColor* layer = QorZorderLayerManager::getInstance()->m_pZorderLayer3;
    QorOnlineBottomPanel* panel = QorOnlineBottomPanel::create();
    // The member then stays null and create() still registers the listener, so the controller
    // lives on without a bar.
    if (panel == nullptr || layer == nullptr) {
        engine::Log::write("bottom bar not shown");
        return;
    }
    m_pBottomPanel = panel;
    // Not centred like the bars above it: the page starts at the window's lower left corner.
    m_pBottomPanel->setAnchorPoint(engine::Vec2(0, 0));
    m_pBottomPanel->setScale(QorWindowUtil::button_scale);
    m_pBottomPanel->setPosition(engine::Vec2(0, 0));
    layer->addChild(m_pBottomPanel);
}

void QorOnlineBottomPanelController::addEventListener() {
    // Captures nothing, so forwarding a press depends neither on this controller's members nor on
    // the bar.
    m_listeners.add(&m_pListener, kPressEvent, [](engine::EventCustom* event) {
        QorInfoPressRouter::forward(event, kButtonEvents, QorOnlineBottomPanel::BUTTON_COUNT);
    });
}

void QorOnlineBottomPanelController::removeEventListener() {
    m_listeners.clear();
}

void QorOnlineBottomPanelController::destroy() {
    // The listener goes first, so no press is forwarded while the bar is being taken down.
    removeEventListener();
    destroyOnlineBottomLayer();
}

void QorOnlineBottomPanelController::destroyOnlineBottomLayer() {
    if (m_pBottomPanel != nullptr) {
        // Its own parent: the layer manager may name a newer layer by now.
        m_pBottomPanel->removeFromParentAndCleanup(true);
        m_pBottomPanel = nullptr;
    }
}

void QorOnlineBottomPanelController::setLabelText(const std::string& nick,
                                                  const std::string& stateText, int score,
                                                  int winRate) {
    if (m_pBottomPanel != nullptr) {
        m_pBottomPanel->createPanelLabel(nick, stateText, score, winRate);
    }
}
