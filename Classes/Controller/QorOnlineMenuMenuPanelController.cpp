/*
 * Shows the in-game menu and turns the number carried by a menu press into a question or an event.
 * Numbers 0 to 2 index a table of confirmations and open the tip panel, 3 and 4 post their event
 * at once, and any other number does nothing. The constructor shows the menu and then listens;
 * destroy() undoes both in the opposite order.
 */
#include "Classes/Controller/QorOnlineMenuMenuPanelController.h"

#include <cstdint>

#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Controller/QorTipPanelController.h"
#include "Classes/View/panel/QorOnlineMenuMenuPanel.h"
#include "Classes/View/panel/QorTipPanel.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"

namespace {

// The three choices that ask first: the question and the base name of its answer.
struct Confirmation {
    const char* text;
    const char* baseName;
};

// A row's position is its choice number: 0 takes back, 1 gives up, 2 offers a draw. Reordering the
// rows changes what each number asks.
const Confirmation kConfirmations[] = {
    {"确定悔棋吗？", "EVENT_CLICK_ONLINE_MENU_REGRET"},
    {"确定认输吗？", "EVENT_CLICK_ONLINE_MENU_GIVEUP"},
    {"确定提和吗？", "EVENT_CLICK_ONLINE_MENU_DRAW"},
};
// Follows the table, now 3 rows. A fourth row would take number 3 away from kChoiceFunctionSet,
// because onMenuChoice() tests the table first.
const uintptr_t kConfirmationCount = sizeof(kConfirmations) / sizeof(*kConfirmations);

const uintptr_t kChoiceFunctionSet = 3;
const uintptr_t kChoiceClose = 4;

}  // namespace

QorOnlineMenuMenuPanelController::QorOnlineMenuMenuPanelController()
    : m_pListener(nullptr), m_pMenuPanel(nullptr) {
    createOnlineMenuMenuPanel();
    addEventListener();
}

QorOnlineMenuMenuPanelController* QorOnlineMenuMenuPanelController::create() {
    return new QorOnlineMenuMenuPanelController();
}

void QorOnlineMenuMenuPanelController::createOnlineMenuMenuPanel() {
    engine::LayerColor* layer = QorZorderLayerManager::getInstance()->m_pZorderLayer3;
    QorOnlineMenuMenuPanel* panel = QorOnlineMenuMenuPanel::create();
    if (panel == nullptr || layer == nullptr) {
        return;
    }
    layer->addChild(panel);
    m_pMenuPanel = panel;
}

void QorOnlineMenuMenuPanelController::addEventListener() {
    m_listeners.add(&m_pListener, "EVENT_CLICK_ONLINE_MENU_MENU",
                    [this](engine::EventCustom* event) { onMenuChoice(event); });
}

void QorOnlineMenuMenuPanelController::removeEventListener() {
    m_listeners.clear();
}

void QorOnlineMenuMenuPanelController::destroy() {
    // Listening ends first, so no press is answered once the menu is gone.
    removeEventListener();
    destroyOnlineMenuMenuPanel();
}

void QorOnlineMenuMenuPanelController::destroyOnlineMenuMenuPanel() {
    if (m_pMenuPanel != nullptr) {
        m_pMenuPanel->removeFromParentAndCleanup(true);
        m_pMenuPanel = nullptr;
    }
}

// The user data is the number itself held in the pointer, not an address, so it is never
// dereferenced and null means choice 0. For example, 1 asks about giving up, 4 posts the close
// event, and -1 turns into a huge value that matches no branch.
void QorOnlineMenuMenuPanelController::onMenuChoice(engine::EventCustom* event) {
    // Read as unsigned, so a negative value is out of range like any value above the last.
    const uintptr_t choice = reinterpret_cast<uintptr_t>(event->getUserData());
    engine::EventDispatcher& dispatcher = engine::Director::instance().getEventDispatcher();
    if (choice < kConfirmationCount) {
        QorTipPanelController::getInstance()->showPanel(
            kConfirmations[choice].text, TIPPANEL_TYPE_OK_CANCEL, kConfirmations[choice].baseName);
    } else if (choice == kChoiceFunctionSet) {
        dispatcher.dispatchCustomEvent("EVENT_CLICK_ONLINE_MENU_FUNCTION_SET");
    } else if (choice == kChoiceClose) {
        dispatcher.dispatchCustomEvent("EVENT_CLICK_ONLINE_MENU_CLOSE");
    }
}
