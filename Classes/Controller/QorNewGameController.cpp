/*
 * Runs the new-game pop-up on working copies of three settings: who opens, the computer's level
 * and the board-size index. Construction shows the panel, loads the copies from the settings store
 * and then registers listeners for the panel's buttons and for the answers of the two choosers. A
 * row press changes a copy or opens a chooser; the chooser's answer comes back as an event,
 * updates the copy and the row's text, and closes the chooser. OK writes the copies to the store,
 * Cancel drops them, and both end by posting the event on which the owner frees the controller.
 */
#include "Classes/Controller/QorNewGameController.h"

#include <cstdint>

#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/View/panel/QorAiLevelPanel.h"
#include "Classes/View/panel/QorPadSizePanel.h"
#include "Classes/View/panel/UINewGamePanel.h"
#include "engine/base/Log.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"

namespace {

const char* const kMenuEvent = "EVENT_CLICK_HUMAN_COMPUTER_SCENE_NEWGAME_MENU";
const char* const kSizeEvent = "EVENT_CLICK_HUMAN_COMPUTER_SCENE_NEWGAME_SIZE";
const char* const kLevelEvent = "EVENT_CLICK_HUMAN_COMPUTER_SCENE_NEWGAME_LEVEL";
const char* const kLevelChosenEvent = "EVENT_CLICK_HUMAN_COMPUTER_SCENE_NEWGAME_LEVEL_LEVEL";
const char* const kSizeChosenEvent = "EVENT_CLICK_HUMAN_COMPUTER_SCENE_NEWGAME_SIZE_SIZE";
const char* const kSaveDataEvent = "EVENT_CLICK_HUMAN_COMPUTER_SCENE_SAVE_DATA";
const char* const kNewGameEvent = "EVENT_CLICK_HUMAN_COMPUTER_SCENE_NEWGAME";

// The buttons of the panel.
enum { ROW_FIRST_PLAYER = 0, ROW_LEVEL = 1, ROW_SIZE = 2, BUTTON_OK = 3, BUTTON_CANCEL = 4 };

// The choosers' answer for a touch beside their buttons.
const int kNoLevel = 7;
// One past the last index of kGridNums: answers 0 to 3 name a size, and 4 leaves the working index
// alone.
const int kNoSize = 4;

// Board-size index -> line count.
const emGridNumType kGridNums[] = {GRID_NUM_13, GRID_NUM_15, GRID_NUM_17, GRID_NUM_19};

// The number travels in the pointer's own value and is never dereferenced. Null reads as 0, which
// for the menu event is ROW_FIRST_PLAYER.
int userInt(engine::EventCustom* event) {
    return static_cast<int>(reinterpret_cast<intptr_t>(event->getUserData()));
}

// The reverse of userInt: the value is packed into the user-data pointer, so 0 goes out as null.
void post(const char* eventName, intptr_t value) {
    engine::Director::instance().getEventDispatcher().dispatchCustomEvent(
        eventName, reinterpret_cast<void*>(value));
}

}  // namespace

QorNewGameController* QorNewGameController::create() {
    return new QorNewGameController();
}

QorNewGameController::QorNewGameController()
    : m_pNewGamePanel(nullptr),
      m_pPadSizePanel(nullptr),
      m_pAiLevelPanel(nullptr),
      m_pMenuListener(nullptr),
      m_pSizeListener(nullptr),
      m_pLevelListener(nullptr),
      m_nComputerLevel(0),
      m_nGridIndex(1),
      m_nFirstPlayer(FIRST_PLAYER_HUMAN) {
    // The working values set above are replaced here from the store, even when no panel could be
    // shown. Listeners follow, so a press finds the loaded values.
    createLayer();
    addEventListener();
}

QorNewGameController::~QorNewGameController() = default;

bool QorNewGameController::showOnPopupLayer(engine::Node* panel) {
    engine::LayerColor* layer = QorZorderLayerManager::getInstance()->m_pZorderLayer3;
    // On false the panel has no parent and the callers leave their member null, so later code
    // treats it as not open.
    if (layer == nullptr) {
        engine::Log::write("new game: no pop-up layer to show the panel on");
        return false;
    }
    layer->addChild(panel);
    return true;
}

template <class Panel>
void QorNewGameController::removePanel(Panel*& panel) {
    // The pointer comes in by reference so that it can be nulled for the caller; a second call, or
    // one for a panel that never showed, does nothing.
    if (panel != nullptr) {
        panel->removeFromParentAndCleanup(true);
        panel = nullptr;
    }
}

void QorNewGameController::createLayer() {
    UINewGamePanel* panel = UINewGamePanel::create();
    if (panel != nullptr && showOnPopupLayer(panel)) {
        m_pNewGamePanel = panel;
    }
    QorGlobalDefine* store = QorGlobalDefine::shared();
    m_nFirstPlayer = store->getFirstPlayer();
    m_nComputerLevel = store->getComputerLevel();
    // Called for its side effect: it sets m_nGridIndex, which settingButton takes below.
    getGridNum();
    if (m_pNewGamePanel != nullptr) {
        m_pNewGamePanel->settingButton(m_nFirstPlayer, m_nComputerLevel, m_nGridIndex);
    }
}

void QorNewGameController::destroyLayer() {
    removePanel(m_pNewGamePanel);
}

void QorNewGameController::addEventListener() {
    // The callbacks hold a plain pointer to this controller, so they may run only while it lives;
    // destroy() clears them.
    m_listeners.add(&m_pMenuListener, kMenuEvent,
                    [this](engine::EventCustom* event) { onMenuPress(event); });
    m_listeners.add(&m_pSizeListener, kSizeEvent,
                    [this](engine::EventCustom* event) { onSizeAnswer(event); });
    m_listeners.add(&m_pLevelListener, kLevelEvent,
                    [this](engine::EventCustom* event) { onLevelAnswer(event); });
}

void QorNewGameController::removeEventListener() {
    m_listeners.clear();
}

int QorNewGameController::getGridNum() {
    // The inverse of kGridNums. An unknown type gives 0 just as 13 lines does, so pressing OK
    // after that stores GRID_NUM_13.
    switch (QorGlobalDefine::shared()->getGridNumType()) {
        case GRID_NUM_15:
            m_nGridIndex = 1;
            break;
        case GRID_NUM_17:
            m_nGridIndex = 2;
            break;
        case GRID_NUM_19:
            m_nGridIndex = 3;
            break;
        default:
            m_nGridIndex = 0;
            break;
    }
    return m_nGridIndex;
}

void QorNewGameController::setGridNum(int index) {
    // The bounds are those of the four entries in kGridNums; index 4 would read past its end.
    if (index < 0 || index > 3) {
        return;
    }
    QorGlobalDefine::shared()->setGridNumType(kGridNums[index]);
}

void QorNewGameController::saveData() {
    setGridNum(m_nGridIndex);
    QorGlobalDefine::shared()->setComputerLevel(m_nComputerLevel);
    QorGlobalDefine::shared()->setFirstPlayer(m_nFirstPlayer);
    // Posted after the three stores, so a handler of this event finds the new values in place.
    post(kSaveDataEvent, 0);
}

void QorNewGameController::createAILevelPanel() {
    // A second chooser would overwrite the only pointer to the first, which removePanel could then
    // no longer take down.
    if (m_pAiLevelPanel != nullptr) {
        return;
    }
    QorAiLevelPanel* panel = QorAiLevelPanel::create(m_nComputerLevel);
    if (panel != nullptr && showOnPopupLayer(panel)) {
        m_pAiLevelPanel = panel;
    }
}

void QorNewGameController::destroyAILevelPanel() {
    removePanel(m_pAiLevelPanel);
}

void QorNewGameController::createPadSizePanel() {
    if (m_pPadSizePanel != nullptr) {
        return;
    }
    // Given the working index, not the stored size: reopening after a choice starts from that
    // choice although nothing is saved yet.
    QorPadSizePanel* panel = QorPadSizePanel::create(m_nGridIndex);
    if (panel != nullptr && showOnPopupLayer(panel)) {
        m_pPadSizePanel = panel;
    }
}

void QorNewGameController::destroyPadSizePanel() {
    removePanel(m_pPadSizePanel);
}

void QorNewGameController::destroy() {
    destroyLayer();
    destroyAILevelPanel();
    destroyPadSizePanel();
    removeEventListener();
}

void QorNewGameController::onMenuPress(engine::EventCustom* event) {
    switch (userInt(event)) {
        case ROW_FIRST_PLAYER:
            // Switches between the values 0 and 1: (0 + 1) % 2 is 1 and (1 + 1) % 2 is 0.
            m_nFirstPlayer = static_cast<emFirstPlayer>((m_nFirstPlayer + 1) % 2);
            if (m_pNewGamePanel != nullptr) {
                m_pNewGamePanel->setButtonText(ROW_FIRST_PLAYER, m_nFirstPlayer);
            }
            break;
        case ROW_LEVEL:
            createAILevelPanel();
            break;
        case ROW_SIZE:
            createPadSizePanel();
            break;
        case BUTTON_OK:
            // Must come before the post, since the members are gone once the post returns.
            saveData();
            post(kNewGameEvent, 1);  // the owner frees this controller inside the post
            break;
        case BUTTON_CANCEL:
            post(kNewGameEvent, 0);  // the owner frees this controller inside the post
            break;
        default:
            break;
    }
}

void QorNewGameController::onLevelAnswer(engine::EventCustom* event) {
    const int level = userInt(event);
    // A touch beside the buttons answers 7: level and row text stay as they were, but the chooser
    // still closes below.
    if (level != kNoLevel) {
        m_nComputerLevel = level;
        if (m_pNewGamePanel != nullptr) {
            m_pNewGamePanel->setButtonText(ROW_LEVEL, level);
        }
        post(kLevelChosenEvent, level);
    }
    destroyAILevelPanel();
}

void QorNewGameController::onSizeAnswer(engine::EventCustom* event) {
    const int index = userInt(event);
    if (index != kNoSize) {
        if (m_pNewGamePanel != nullptr) {
            m_pNewGamePanel->setButtonText(ROW_SIZE, index);
        }
        // Still only a working value; it reaches the store through setGridNum when OK is pressed.
        m_nGridIndex = index;
        post(kSizeChosenEvent, index);
    }
    destroyPadSizePanel();
}
