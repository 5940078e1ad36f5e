/*
 * Turns presses on the button bar into game calls, panels or a request to leave the scene.
 * setAdaptation builds and scales the bar, labels its buttons for the current layout and then
 * starts listening. A press is resolved through the button's title; new game, menu and settings
 * fill a controller slot, and a later custom event from the dispatcher empties it again. A filled
 * slot therefore means that the panel is open. Leaving goes through the back event, which can free
 * this controller, so it comes last wherever members are involved.
 */
#include "Classes/Controller/QorButtonPanelController.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "Classes/App/QorWindowUtil.h"
#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Controller/QorControllerSlot.h"
#include "Classes/Controller/QorMenuController.h"
#include "Classes/Controller/QorNewGameController.h"
#include "Classes/Controller/QorPopUpView.h"
#include "Classes/Controller/QorSetPanelController.h"
#include "Classes/Game/GameController.h"
#include "Classes/View/panel/QorPanelButtons.h"
#include "Classes/View/panel/UIButtonPanel.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Button.h"

namespace {

// The back event is the one posted here; the other four are listened for. The dispatcher finds
// listeners by these names, so a changed text must change on both sides.
const char* const kBackEvent = "EVENT_CLICK_HUMAN_COMPUTER_SCENE_BACK";
const char* const kMenuEvent = "EVENT_CLICK_HUMAN_COMPUTER_SCENE_MENU";
const char* const kNewGameEvent = "EVENT_CLICK_HUMAN_COMPUTER_SCENE_NEWGAME";
const char* const kGameSetConfirmEvent = "EVENT_CLICK_GAMESET_CONFIRM";
const char* const kMenuCloseEvent = "EVENT_CLICK_HUMAN_COMPUTER_MENU_CLOSE";

// The titles of buttons 0..5 in the across layout and in the upright one, where each title is
// its two characters stacked. The two layouts order the functions differently.
const char* const kAcrossTitles[UIButtonPanel::BUTTON_COUNT] = {"新局", "菜单", "设置",
                                                                "返回", "提示", "悔棋"};
// Button 2 is settings in the across layout but take-back here, so an index alone does not tell
// what a button does.
const char* const kUprightTitles[UIButtonPanel::BUTTON_COUNT] = {"新\n局", "菜\n单", "悔\n棋",
                                                                 "提\n示", "设\n置", "返\n回"};

// What a press does, found by the button's title in either form.
enum class BarAction { NEW_GAME, REGRET, TIP, MENU, SETTINGS, BACK };

struct TitledAction {
    const char* across;
    const char* upright;
    BarAction action;
};

// Each title of both layouts needs its exact text here, line break included; a press on a title
// without an entry is ignored.
const TitledAction kActions[] = {
    {"新局", "新\n局", BarAction::NEW_GAME}, {"悔棋", "悔\n棋", BarAction::REGRET},
    {"提示", "提\n示", BarAction::TIP},      {"菜单", "菜\n单", BarAction::MENU},
    {"设置", "设\n置", BarAction::SETTINGS}, {"返回", "返\n回", BarAction::BACK},
};

// The user data pointer carries the number itself, not the address of one, so it must not be
// dereferenced. Null reads as 0, which means back for the menu and cancel for the new-game
// chooser.
int intOf(engine::EventCustom* event) {
    return static_cast<int>(reinterpret_cast<intptr_t>(event->getUserData()));
}

}  // namespace

QorButtonPanelController* QorButtonPanelController::create() {
    return new QorButtonPanelController();
}

// The listeners capture this controller, so they have to be gone before its memory is; destroy
// sees to that even when the owner has not called it.
QorButtonPanelController::~QorButtonPanelController() {
    destroy();
}

void QorButtonPanelController::setAdaptation(tagUIPARAM param) {
    createLayer(param);
    addEventListener();
}

void QorButtonPanelController::createLayer(tagUIPARAM param) {
    m_pButtonPanel = UIButtonPanel::create();
    if (m_pButtonPanel == nullptr) {
        return;
    }
    // Without a strip layer the bar is still scaled and given its buttons; it merely has no parent
    // and is kept by m_pButtonPanel.
    if (engine::LayerColor* strip = QorZorderLayerManager::getInstance()->m_pZorderLayer2) {
        strip->addChild(m_pButtonPanel.get());
    }
    const engine::Size size = m_pButtonPanel->getBtnPanelSize();
    // The smaller ratio keeps the whole bar inside the area without distortion. A bar of 320 by
    // 100 in an area of 640 by 100 gives the ratios 2 and 1, so the scale is 1 and the bar starts
    // at x = (640 - 320) * 0.5 = 160, on the bottom edge.
    const float scale =
        std::min(param.fBtnPanelWidth / size.width, param.fBtnPanelHeight / size.height);
    m_pButtonPanel->setBtnPanelScale(scale, scale);
    m_pButtonPanel->setPosition((param.fBtnPanelWidth - size.width * scale) * 0.5f, 0);
    settingButton();
}

void QorButtonPanelController::settingButton() {
    // The wide window takes the upright titles, the other one the across titles.
    const char* const* titles = QorWindowUtil::isWide ? kUprightTitles : kAcrossTitles;
    for (int i = 0; i < UIButtonPanel::BUTTON_COUNT; ++i) {
        m_pButtonPanel->addBtnListener(
            i, titles[i], [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                onTouchButton(sender, type);
            });
    }
}

void QorButtonPanelController::onTouchButton(engine::Ref* sender,
                                             engine::ui::Widget::TouchEventType type) {
    if (!QorPanelButtons::pressEnded(type)) {
        return;
    }
    // The cast relies on this handler being attached to buttons only, as settingButton does.
    const std::string& title = static_cast<engine::ui::Button*>(sender)->getTitleText();
    const TitledAction* found = std::find_if(
        std::begin(kActions), std::end(kActions),
        [&](const TitledAction& entry) { return title == entry.across || title == entry.upright; });
    if (found == std::end(kActions)) {
        return;
    }
    switch (found->action) {
        case BarAction::NEW_GAME:
            // While the chooser is open its slot is filled, and a second press does nothing; the
            // menu and settings cases work the same way.
            if (m_pNewGameController == nullptr) {
                m_pNewGameController = QorNewGameController::create();
            }
            break;
        case BarAction::REGRET:
            GameController::getInstance()->doRegret();
            break;
        case BarAction::TIP:
            GameController::getInstance()->doTipMove();
            break;
        case BarAction::MENU:
            if (m_pMenuController == nullptr) {
                m_pMenuController = QorMenuController::create();
            }
            break;
        case BarAction::SETTINGS:
            if (m_pSetPanelController == nullptr) {
                m_pSetPanelController = QorSetPanelController::create();
            }
            break;
        case BarAction::BACK:
            // The scene frees this controller while it handles the event.
            engine::Director::instance().getEventDispatcher().dispatchCustomEvent(kBackEvent);
            break;
    }
}

void QorButtonPanelController::addEventListener() {
    m_listeners.add(&m_pMenuListener, kMenuEvent,
                    [this](engine::EventCustom* event) { onMenu(event); });
    m_listeners.add(&m_pNewGameListener, kNewGameEvent,
                    [this](engine::EventCustom* event) { onNewGame(event); });
    m_listeners.add(&m_pGameSetConfirmListener, kGameSetConfirmEvent,
                    [this](engine::EventCustom*) { closeSetPanel(); });
    m_listeners.add(&m_pMenuCloseListener, kMenuCloseEvent,
                    [this](engine::EventCustom*) { closeMenu(); });
}

void QorButtonPanelController::removeEventListener() {
    m_listeners.clear();
}

void QorButtonPanelController::destroyLayer() {
    QorPopUpView::remove(m_pButtonPanel);
}

// Listening ends first, so no event reaches a handler while the bar is being taken down.
void QorButtonPanelController::destroy() {
    removeEventListener();
    destroyLayer();
}

void QorButtonPanelController::onMenu(engine::EventCustom* event) {
    // Kept in a local because it is needed again after the post, when the members may be gone.
    const int choice = intOf(event);
    // Closed before the post, since the slot cannot be reached once this controller is freed.
    // Answer 2 ends here, with the menu closed and the game still on screen.
    closeMenu();
    if (choice == 0 || choice == 1) {
        // The scene stores the game and frees this controller while it handles the event:
        // nothing of this controller is used after the post.
        engine::Director::instance().getEventDispatcher().dispatchCustomEvent(kBackEvent);
        // Quitting posts the back event first, so the scene has handled it before the director is
        // told to end.
        if (choice == 1) {
            engine::Director::instance().end();
        }
    }
}

void QorButtonPanelController::onNewGame(engine::EventCustom* event) {
    // Any answer but 0 starts a game; the chooser closes either way.
    if (intOf(event) != 0) {
        GameController::getInstance()->NewGame();
    }
    QorControllerSlot::drop(m_pNewGameController);
}

// Reached from the menu's answer and from its close event; whichever comes second finds the slot
// empty and changes nothing.
void QorButtonPanelController::closeMenu() {
    QorControllerSlot::drop(m_pMenuController);
}

void QorButtonPanelController::closeSetPanel() {
    QorControllerSlot::drop(m_pSetPanelController);
}
