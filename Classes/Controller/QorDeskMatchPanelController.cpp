/*
 * Shows the desk bar and translates its single button event into one of three events for the table
 * scene. The constructor builds the bar and then listens, so a new controller is ready at once.
 * destroy undoes both, listeners first, so no press is forwarded while the bar is being removed.
 */
#include "Classes/Controller/QorDeskMatchPanelController.h"

#include "Classes/App/QorWindowUtil.h"
#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Controller/QorInfoPressRouter.h"
#include "Classes/View/panel/QorDeskMatchPanel.h"
#include "engine/scene/LayerColor.h"

namespace {

// The table scene's events, by the index of the pressed button.
const char* const kChoiceEvents[QorDeskMatchPanel::BUTTON_COUNT] = {
    "EVENT_CLICK_DESK_MATCH_READY",
    "EVENT_CLICK_DESK_MATCH_CHANGE",
    "EVENT_CLICK_DESK_MATCH_LEAVE",
};

}  // namespace

// The panel pointer starts as null because createDeskMatchPanel may return without setting it.
QorDeskMatchPanelController::QorDeskMatchPanelController()
    : m_pListener(nullptr), m_pDeskMatchPanel(nullptr) {
    createDeskMatchPanel();
    addEventListener();
}

QorDeskMatchPanelController* QorDeskMatchPanelController::create() {
    return new QorDeskMatchPanelController();
}

void QorDeskMatchPanelController::createDeskMatchPanel() {
    engine::LayerColor* layer = QorZorderLayerManager::getInstance()->m_pZorderLayer2;
    QorDeskMatchPanel* panel = QorDeskMatchPanel::create();
    // Without a panel or a layer no bar is shown and the member stays null, which
    // destroyDeskMatchPanel checks for; the controller listens all the same.
    if (panel == nullptr || layer == nullptr) {
        return;
    }
    const float scale = QorWindowUtil::button_scale;
    // With the anchor at the lower left corner, the position below is that corner of the panel.
    panel->setAnchorPoint(engine::Vec2(0, 0));
    panel->setScale(scale);
    // Centres a 640 by 960 area after scaling: at a width of 1000 and a scale of 1, x is (1000 -
    // 640) / 2 = 180. An area larger than the window gives a negative offset and overlaps both
    // sides equally.
    panel->setPosition(engine::Vec2((QorWindowUtil::width - 640 * scale) / 2,
                                    (QorWindowUtil::height - 960 * scale) / 2));
    layer->addChild(panel);
    m_pDeskMatchPanel = panel;
}

void QorDeskMatchPanelController::addEventListener() {
    m_listeners.add(&m_pListener, "EVENT_CLICK_DESK_MATCH_BUTTON",
                    [this](engine::EventCustom* event) { onDeskMatchButton(event); });
}

void QorDeskMatchPanelController::removeEventListener() {
    m_listeners.clear();
}

void QorDeskMatchPanelController::destroy() {
    removeEventListener();
    destroyDeskMatchPanel();
}

void QorDeskMatchPanelController::destroyDeskMatchPanel() {
    if (m_pDeskMatchPanel != nullptr) {
        m_pDeskMatchPanel->removeFromParentAndCleanup(true);
        // Cleared so that a second call does nothing.
        m_pDeskMatchPanel = nullptr;
    }
}

void QorDeskMatchPanelController::onDeskMatchButton(engine::EventCustom* event) {
    // The table scene may destroy this controller while it handles the post: nothing follows.
    QorInfoPressRouter::forward(event, kChoiceEvents, QorDeskMatchPanel::BUTTON_COUNT);
}
