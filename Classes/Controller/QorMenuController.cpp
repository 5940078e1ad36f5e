#include "Classes/Controller/QorMenuController.h"

#include <cstdint>

#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Component/Http/QorNetDataManager.h"
#include "Classes/Controller/QorControllerSlot.h"
#include "Classes/Controller/QorFunctionSetController.h"
#include "Classes/Controller/QorSoftInfoPanelController.h"
#include "Classes/View/panel/QorPanelButtons.h"
#include "Classes/View/panel/UIMenuPanel.h"
#include "engine/base/Log.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"

namespace {

const char* const kMenuEvent = "EVENT_CLICK_HUMAN_COMPUTER_SCENE_MENU";
const char* const kMenuCloseEvent = "EVENT_CLICK_HUMAN_COMPUTER_MENU_CLOSE";

// What the menu reports with kMenuEvent.
enum MenuAnswer { MENU_BACK = 0, MENU_QUIT = 1, MENU_CLOSED = 2 };

// The choices, by button tag.
enum MenuChoice {
    CHOICE_BACK = 0,
    CHOICE_SETTINGS = 1,
    CHOICE_ABOUT = 2,
    CHOICE_QUIT = 3,
    CHOICE_CLOSE = 4,
};

void post(const char* name, intptr_t value) {
    engine::Director::instance().getEventDispatcher().dispatchCustomEvent(
        name, reinterpret_cast<void*>(value));
}

}  // namespace

QorMenuController::QorMenuController()
    : m_pMenuPanel(nullptr),
      m_pSoftInfoController(nullptr),
      m_pSoftInfoListener(nullptr),
      m_pFunctionSetController(nullptr),
      m_pSystemSetListener(nullptr) {}

QorMenuController::~QorMenuController() = default;

QorMenuController* QorMenuController::create() {
    QorMenuController* controller = new QorMenuController();
    controller->createPanel();
    controller->addEventListener();
    return controller;
}

void QorMenuController::createPanel() {
    engine::LayerColor* layer = QorZorderLayerManager::getInstance()->m_pZorderLayer3;
    UIMenuPanel* panel = UIMenuPanel::create();
    if (panel == nullptr || layer == nullptr) {
        engine::Log::write("offline menu not shown");
        return;
    }
    m_pMenuPanel = panel;
    settingButton();
    layer->addChild(m_pMenuPanel);
}

void QorMenuController::settingButton() {
    for (int i = 0; i < UIMenuPanel::BUTTON_COUNT; ++i) {
        m_pMenuPanel->addBtnPanelListener(
            i, [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                onTouchButton(sender, type);
            });
    }
}

void QorMenuController::onTouchButton(engine::Ref* sender,
                                      engine::ui::Widget::TouchEventType type) {
    if (!QorPanelButtons::pressEnded(type)) {
        return;
    }
    switch (static_cast<engine::Node*>(sender)->getTag()) {
        case CHOICE_BACK:
            post(kMenuEvent, MENU_BACK);
            break;
        case CHOICE_SETTINGS:
            if (m_pFunctionSetController == nullptr) {
                m_pFunctionSetController = QorFunctionSetController::create();
            }
            m_pMenuPanel->setVisible(false);
            break;
        case CHOICE_ABOUT:
            if (m_pSoftInfoController == nullptr) {
                m_pSoftInfoController = QorSoftInfoPanelController::create(
                    QorNetDataManager::getInstance()->getVersion());
            }
            m_pMenuPanel->setVisible(false);
            break;
        case CHOICE_QUIT:
            post(kMenuEvent, MENU_QUIT);
            break;
        case CHOICE_CLOSE:
            post(kMenuCloseEvent, 0);
            break;
        default:
            break;
    }
}

void QorMenuController::addEventListener() {
    m_listeners.add(&m_pSystemSetListener, "EVENT_CLICK_MENU_SYSTEMSET",
                    [this](engine::EventCustom*) { onSystemSetClosed(); });
    m_listeners.add(&m_pSoftInfoListener, "EVENT_CLICK_MENU_SOFTINFO",
                    [this](engine::EventCustom*) { onSoftInfoClosed(); });
}

void QorMenuController::removeEventListener() {
    m_listeners.clear();
}

void QorMenuController::destroy() {
    destroyPanel();
    removeEventListener();
    // Nothing hears a sub-page that outlives its menu, so it would stay on screen for good.
    closeFunctionSet();
    closeSoftInfo();
}

void QorMenuController::destroyPanel() {
    if (m_pMenuPanel != nullptr) {
        // Its own layer: the layer manager may name a newer one by now.
        m_pMenuPanel->removeFromParentAndCleanup(true);
        m_pMenuPanel = nullptr;
    }
}

void QorMenuController::onSoftInfoClosed() {
    if (m_pSoftInfoController == nullptr) {
        return;
    }
    closeSoftInfo();
    // The button bar frees this controller while it handles the post: nothing may follow it.
    post(kMenuEvent, MENU_CLOSED);
}

void QorMenuController::onSystemSetClosed() {
    if (m_pFunctionSetController == nullptr) {
        return;
    }
    closeFunctionSet();
    post(kMenuEvent, MENU_CLOSED);
}

void QorMenuController::closeSoftInfo() {
    QorControllerSlot::drop(m_pSoftInfoController);
}

void QorMenuController::closeFunctionSet() {
    QorControllerSlot::drop(m_pFunctionSetController);
}
