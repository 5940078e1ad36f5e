/*
 * Keeps working copies of three settings, changes them as the pop-up and its level chooser report
 * presses, and writes them back through saveData(). Both panels report by event, with a number in
 * the user data: onGameSet() takes the pop-up's button index and onLevel() the chosen level. The
 * copies are loaded while the pop-up is made, before the listeners are registered, so no press can
 * act on unloaded values.
 */
#include "Classes/Controller/QorSetPanelController.h"

#include <cstdint>

#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Controller/QorPopUpView.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Game/GameController.h"
#include "Classes/View/panel/QorAiLevelPanel.h"
#include "Classes/View/panel/QorSetPanel.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace {

const char* const kPressEvent = "EVENT_CLICK_GAMESET";
const char* const kLevelAnswerEvent = "EVENT_CLICK_HUMAN_COMPUTER_SCENE_NEWGAME_LEVEL";
const char* const kShowNumEvent = "EVENT_CLICK_GAMESET_SHOWNUM";
const char* const kLevelEvent = "EVENT_CLICK_GAMESET_LEVEL";
const char* const kConfirmEvent = "EVENT_CLICK_GAMESET_CONFIRM";
const char* const kSaveEvent = "EVENT_CLICK_HUMAN_COMPUTER_SCENE_SAVE_DATA";
// The level chooser's answer for a touch beside its buttons.
const int kNoLevel = 7;

// Packs the number into the user data pointer; valueOf() is the matching way to read it back.
void post(const char* name, intptr_t value) {
    engine::Director::instance().getEventDispatcher().dispatchCustomEvent(
        name, reinterpret_cast<void*>(value));
}

int valueOf(engine::EventCustom* event) {
    return static_cast<int>(reinterpret_cast<intptr_t>(event->getUserData()));
}

}  // namespace

QorSetPanelController* QorSetPanelController::create() {
    return new QorSetPanelController();
}

QorSetPanelController::QorSetPanelController()
    : m_pGameSetListener(nullptr),
      m_pSetPanel(nullptr),
      m_pAiLevelPanel(nullptr),
      m_nBackground(0),
      m_bShowStepNumber(false),
      m_nTipLevel(0),
      m_pLevelListener(nullptr) {
    createPanel();
    addEventListener();
}

// Panels still shown belong to their layer; the holders give up only this controller's hold.
QorSetPanelController::~QorSetPanelController() = default;

void QorSetPanelController::createPanel() {
    QorGlobalDefine* settings = QorGlobalDefine::shared();
    QorSetPanel* panel = QorSetPanel::create();
    // The copies are loaded even if the pop-up could not be made, so a later saveData() writes
    // back the stored values and not the constructor's zeros.
    m_nBackground = settings->getBackground();
    m_bShowStepNumber = settings->getIsShowStepNumber();
    m_nTipLevel = settings->getTipLevel();
    // A missing pop-up is passed on to show() below, which logs it and leaves the slot empty.
    if (panel != nullptr) {
        panel->settingButton(m_nBackground, m_bShowStepNumber ? 1 : 0, m_nTipLevel);
    }
    QorPopUpView::show(m_pSetPanel, panel, QorZorderLayerManager::getInstance()->m_pZorderLayer3,
                       "game settings pop-up");
}

void QorSetPanelController::addEventListener() {
    m_listeners.add(&m_pGameSetListener, kPressEvent,
                    [this](engine::EventCustom* event) { onGameSet(valueOf(event)); });
    m_listeners.add(&m_pLevelListener, kLevelAnswerEvent,
                    [this](engine::EventCustom* event) { onLevel(valueOf(event)); });
}

void QorSetPanelController::removeEventListener() {
    m_listeners.clear();
}

// The listeners go first, so that no press is handled once the pop-up is gone.
void QorSetPanelController::destroy() {
    removeEventListener();
    destroyPanel();
}

void QorSetPanelController::destroyPanel() {
    QorPopUpView::remove(m_pSetPanel);
}

QorSetPanel* QorSetPanelController::getPanel() {
    return m_pSetPanel.get();
}

void QorSetPanelController::createAILevelPanel() {
    // A second press while the chooser is open must not stack another one on the layer, where the
    // first would lose its holder.
    if (m_pAiLevelPanel != nullptr) {
        return;
    }
    QorPopUpView::show(m_pAiLevelPanel, QorAiLevelPanel::create(m_nTipLevel),
                       QorZorderLayerManager::getInstance()->m_pZorderLayer3,
                       "game settings level chooser");
}

void QorSetPanelController::destroyAILevelPanel() {
    QorPopUpView::remove(m_pAiLevelPanel);
}

// The store has to be filled before the event goes out, because the scene is asked to save what is
// in it. The background is written back as it was loaded, since nothing here changes it.
void QorSetPanelController::saveData() {
    QorGlobalDefine* settings = QorGlobalDefine::shared();
    settings->setBackground(m_nBackground);
    settings->setIsShowStepNumber(m_bShowStepNumber);
    settings->setTipLevel(m_nTipLevel);
    engine::Director::instance().getEventDispatcher().dispatchCustomEvent(kSaveEvent);
}

void QorSetPanelController::onGameSet(int index) {
    switch (index) {
        case 0:
            // If the numbers were hidden, this press makes the flag true, sets the button text and
            // the event value to 1, shows the numbers on the board and then reaches the save after
            // the switch.
            m_bShowStepNumber = !m_bShowStepNumber;
            if (m_pSetPanel != nullptr) {
                m_pSetPanel->setButtonText(0, m_bShowStepNumber ? 1 : 0);
            }
            post(kShowNumEvent, m_bShowStepNumber ? 1 : 0);
            GameController::getInstance()->setPieceNumVisible(m_bShowStepNumber);
            break;
        case 1:
            createAILevelPanel();
            break;
        // Button 2 answers 1 and button 3 answers 0; both save first, because the members may no
        // longer exist after the answer. Returning also skips the shared save below.
        case 2:
        case 3:
            saveData();
            // The owner frees this controller while it hears the answer: nothing may follow.
            post(kConfirmEvent, index == 2 ? 1 : 0);
            return;
        default:
            break;
    }
    // Also reached from the button that opens the chooser, when the level is still the old one,
    // and from an index that matches no case.
    saveData();
}

void QorSetPanelController::onLevel(int level) {
    // An answer is ignored unless this pop-up is held and visible, so one that arrives without it
    // changes nothing.
    if (m_pSetPanel == nullptr || !m_pSetPanel->isVisible()) {
        return;
    }
    // A level of 3 becomes the working level, goes onto button row 1 and is announced; 7 skips all
    // that and just closes the chooser.
    if (level != kNoLevel) {
        // Only the working copy changes here; the store receives it with the next saveData().
        m_nTipLevel = level;
        m_pSetPanel->setButtonText(1, level);
        post(kLevelEvent, level);
    }
    destroyAILevelPanel();
}
