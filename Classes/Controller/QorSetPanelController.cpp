#include "Classes/Controller/QorSetPanelController.h"

#include <cstdint>

#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Game/GameController.h"
#include "Classes/View/panel/QorAiLevelPanel.h"
#include "Classes/View/panel/QorSetPanel.h"
#include "engine/base/Log.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"

namespace {

const char* const kPressEvent = "EVENT_CLICK_GAMESET";
const char* const kLevelAnswerEvent = "EVENT_CLICK_HUMAN_COMPUTER_SCENE_NEWGAME_LEVEL";
const char* const kShowNumEvent = "EVENT_CLICK_GAMESET_SHOWNUM";
const char* const kLevelEvent = "EVENT_CLICK_GAMESET_LEVEL";
const char* const kConfirmEvent = "EVENT_CLICK_GAMESET_CONFIRM";
const char* const kSaveEvent = "EVENT_CLICK_HUMAN_COMPUTER_SCENE_SAVE_DATA";
// The level chooser's answer for a touch beside its buttons.
const int kNoLevel = 7;

engine::EventDispatcher& dispatcher() {
    return engine::Director::instance().getEventDispatcher();
}

void post(const char* name, intptr_t value) {
    dispatcher().dispatchCustomEvent(name, reinterpret_cast<void*>(value));
}

int valueOf(engine::EventCustom* event) {
    return static_cast<int>(reinterpret_cast<intptr_t>(event->getUserData()));
}

// Puts `panel` on the pop-up layer and keeps it; false (logged) when there is no such layer.
bool showOnPopupLayer(engine::Node* panel) {
    engine::LayerColor* layer = QorZorderLayerManager::getInstance()->m_pZorderLayer3;
    if (layer == nullptr) {
        engine::Log::write("game settings: no pop-up layer to show a panel on");
        return false;
    }
    panel->retain();
    layer->addChild(panel);
    return true;
}

// Takes `panel` off the layer it was put on and lets it go.
void removeFromPopupLayer(engine::Node* panel) {
    panel->removeFromParentAndCleanup(true);
    panel->release();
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

QorSetPanelController::~QorSetPanelController() {
    // Panels still shown belong to their layer; only this controller's hold is given up.
    if (m_pSetPanel != nullptr) {
        m_pSetPanel->release();
    }
    if (m_pAiLevelPanel != nullptr) {
        m_pAiLevelPanel->release();
    }
}

void QorSetPanelController::createPanel() {
    QorGlobalDefine* settings = QorGlobalDefine::shared();
    QorSetPanel* panel = QorSetPanel::create();
    m_nBackground = settings->getBackground();
    m_bShowStepNumber = settings->getIsShowStepNumber();
    m_nTipLevel = settings->getTipLevel();
    if (panel == nullptr) {
        engine::Log::write("game settings: the pop-up could not be built");
        return;
    }
    panel->settingButton(m_nBackground, m_bShowStepNumber ? 1 : 0, m_nTipLevel);
    if (showOnPopupLayer(panel)) {
        m_pSetPanel = panel;
    }
}

void QorSetPanelController::addEventListener() {
    m_pGameSetListener = dispatcher().addCustomEventListener(
        kPressEvent, [this](engine::EventCustom* event) { onGameSet(valueOf(event)); });
    m_pLevelListener = dispatcher().addCustomEventListener(
        kLevelAnswerEvent, [this](engine::EventCustom* event) { onLevel(valueOf(event)); });
}

void QorSetPanelController::removeEventListener() {
    dispatcher().removeEventListener(m_pGameSetListener);
    m_pGameSetListener = nullptr;
    dispatcher().removeEventListener(m_pLevelListener);
    m_pLevelListener = nullptr;
}

void QorSetPanelController::destroy() {
    removeEventListener();
    destroyPanel();
}

void QorSetPanelController::destroyPanel() {
    if (m_pSetPanel != nullptr) {
        removeFromPopupLayer(m_pSetPanel);
        m_pSetPanel = nullptr;
    }
}

QorSetPanel* QorSetPanelController::getPanel() {
    return m_pSetPanel;
}

void QorSetPanelController::createAILevelPanel() {
    if (m_pAiLevelPanel != nullptr) {
        return;
    }
    QorAiLevelPanel* chooser = QorAiLevelPanel::create(m_nTipLevel);
    if (chooser == nullptr) {
        engine::Log::write("game settings: the level chooser could not be built");
        return;
    }
    if (showOnPopupLayer(chooser)) {
        m_pAiLevelPanel = chooser;
    }
}

void QorSetPanelController::destroyAILevelPanel() {
    if (m_pAiLevelPanel != nullptr) {
        removeFromPopupLayer(m_pAiLevelPanel);
        m_pAiLevelPanel = nullptr;
    }
}

void QorSetPanelController::saveData() {
    QorGlobalDefine* settings = QorGlobalDefine::shared();
    settings->setBackground(m_nBackground);
    settings->setIsShowStepNumber(m_bShowStepNumber);
    settings->setTipLevel(m_nTipLevel);
    dispatcher().dispatchCustomEvent(kSaveEvent);
}

void QorSetPanelController::onGameSet(int index) {
    switch (index) {
        case 0:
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
        case 2:
        case 3:
            saveData();
            // The owner frees this controller while it hears the answer: nothing may follow.
            post(kConfirmEvent, index == 2 ? 1 : 0);
            return;
        default:
            break;
    }
    saveData();
}

void QorSetPanelController::onLevel(int level) {
    if (m_pSetPanel == nullptr || !m_pSetPanel->isVisible()) {
        return;
    }
    if (level != kNoLevel) {
        m_nTipLevel = level;
        m_pSetPanel->setButtonText(1, level);
        post(kLevelEvent, level);
    }
    destroyAILevelPanel();
}
