/*
 * Edits three graphics options as pending numbers and writes them to the settings store only on
 * confirmation. Creation copies the store into the fields, shows the page and starts listening.
 * Every press arrives through one event that carries the button's index: the first three step an
 * option, show it and announce it, the last two close the page with or without saving. Closing
 * means posting the confirm event; the page itself goes in destroy().
 */
#include "Classes/Controller/QorGraphicSetPanelController.h"

#include <cstdint>

#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Controller/QorPopUpView.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/View/panel/QorGraphicSetPanel.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace {

const char* const kFlushRateEvent = "EVENT_CLICK_GRAPHICSET_FLUSHRATE";
const char* const kAnimateEvent = "EVENT_CLICK_GRAPHICSET_ANIMATE";
const char* const kShowScaleEvent = "EVENT_CLICK_GRAPHICSET_SHOWSCALE";
const char* const kSaveDataEvent = "EVENT_CLICK_HUMAN_COMPUTER_SCENE_SAVE_DATA";

// The number travels in the pointer value itself, so a receiver casts it back and must not
// dereference it. A value of 0 arrives as null.
void post(const char* name, intptr_t value) {
    engine::Director::instance().getEventDispatcher().dispatchCustomEvent(
        name, reinterpret_cast<void*>(value));
}

}  // namespace

QorGraphicSetPanelController* QorGraphicSetPanelController::create() {
    return new QorGraphicSetPanelController();
}

QorGraphicSetPanelController::QorGraphicSetPanelController() {
    createPanel();
    addEventListener();
}

QorGraphicSetPanelController::~QorGraphicSetPanelController() {
    // The listener's closure names this controller, so it must not outlive it.
    destroy();
}

void QorGraphicSetPanelController::createPanel() {
    // The choices are loaded before the page is made, because settingButton() below needs them for
    // the first display.
    QorGlobalDefine* settings = QorGlobalDefine::shared();
    m_nFlushRate = settings->getFlushRate();
    // The field is the inverse of the store's flag: allowed gives 0, forbidden gives 1. saveData()
    // turns it back with == 0, so the two lines must stay in step.
    m_nAnimate = settings->getAllowRunAction() ? 0 : 1;
    m_nShowScale = settings->getShowScale();

    QorPopUpView::show(m_pGraphicSetPanel, QorGraphicSetPanel::create(),
                       QorZorderLayerManager::getInstance()->m_pZorderLayer3, "graphics page");
    if (m_pGraphicSetPanel != nullptr) {
        m_pGraphicSetPanel->settingButton(m_nFlushRate, m_nAnimate, m_nShowScale);
    }
}

void QorGraphicSetPanelController::addEventListener() {
    m_listeners.add(&m_pGraphicSetListener, EVENT_CLICK_GRAPHICSET,
                    [this](engine::EventCustom* event) { onGraphicSet(event); });
}

void QorGraphicSetPanelController::removeEventListener() {
    m_listeners.clear();
}

// Runs from the destructor too, so it must tolerate a second call.
void QorGraphicSetPanelController::destroy() {
    removeEventListener();
    destroyPanel();
}

void QorGraphicSetPanelController::destroyPanel() {
    QorPopUpView::remove(m_pGraphicSetPanel);
}

void QorGraphicSetPanelController::saveData() {
    QorGlobalDefine* settings = QorGlobalDefine::shared();
    settings->setFlushRate(m_nFlushRate);
    settings->setAllowRunAction(m_nAnimate == 0);
    settings->setShowScale(m_nShowScale);
    // Posted after all three writes, so a listener that reads the store finds the complete new
    // set.
    post(kSaveDataEvent, 0);
}

void QorGraphicSetPanelController::onGraphicSet(engine::EventCustom* event) {
    const intptr_t index = reinterpret_cast<intptr_t>(event->getUserData());
    // Each posted event is the last step of its case: the confirm answer may free this controller.
    switch (index) {
        case 0:
            // Steps between two choices: 0 to 1, then 1 back to 0. The store is not touched yet.
            m_nFlushRate = (m_nFlushRate + 1) % 2;
            showChoice(0, m_nFlushRate);
            post(kFlushRateEvent, m_nFlushRate);
            break;
        case 1:
            m_nAnimate = (m_nAnimate + 1) % 2;
            showChoice(1, m_nAnimate);
            post(kAnimateEvent, m_nAnimate);
            break;
        case 2:
            // This option has three choices, so presses run 0, 1, 2 and back to 0.
            m_nShowScale = (m_nShowScale + 1) % 3;
            showChoice(2, m_nShowScale);
            post(kShowScaleEvent, m_nShowScale);
            break;
        case 3:
            // Saving comes before the confirm post, since it reads fields that are gone once this
            // controller is freed.
            saveData();
            post(EVENT_CLICK_GRAPHICSET_CONFIRM, 1);
            break;
        case 4:
            // The pending numbers are simply left behind; the store still holds the old ones.
            post(EVENT_CLICK_GRAPHICSET_CONFIRM, 0);
            break;
        default:
            break;
    }
}

// The field has changed already, so without a page only the display is skipped.
void QorGraphicSetPanelController::showChoice(int row, int index) {
    if (m_pGraphicSetPanel != nullptr) {
        m_pGraphicSetPanel->setButtonText(row, index);
    }
}
