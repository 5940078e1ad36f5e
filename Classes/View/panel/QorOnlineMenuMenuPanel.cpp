/*
 * Loads a five-button menu from its layout and turns button presses into one shared event.
 * InitLayer finds the container, then the buttons, then wires each to onTouchButton, which hands
 * the sender to reportPress so that the tag tells the buttons apart. Creation fails if either the
 * container or the button set cannot be found.
 */
#include "Classes/View/panel/QorOnlineMenuMenuPanel.h"

#include <utility>

#include "Classes/View/panel/QorPanelButtons.h"
#include "engine/base/Create.h"
#include "engine/ui/Button.h"

namespace {

const char* const kLayout = "qorUI/qorUI_onlineMenu.ExportJson";
const char* const kPressEvent = "EVENT_CLICK_ONLINE_MENU_MENU";

}  // namespace

QorOnlineMenuMenuPanel::QorOnlineMenuMenuPanel() : m_pPanel(nullptr), m_pButtons{} {}

QorOnlineMenuMenuPanel* QorOnlineMenuMenuPanel::create() {
    return engine::createAutoreleased<QorOnlineMenuMenuPanel>(&QorOnlineMenuMenuPanel::initPanel);
}

bool QorOnlineMenuMenuPanel::initPanel() {
    return engine::LayerColor::init() && InitLayer();
}

bool QorOnlineMenuMenuPanel::InitLayer() {
    m_pPanel = QorPanelButtons::loadContainer(this, kLayout, "Panel_1");
    // The container is tested first, so findButtons never gets a null one.
    if (m_pPanel == nullptr ||
        !QorPanelButtons::findButtons(m_pPanel, "btn_%d", BUTTON_COUNT, m_pButtons)) {
        return false;
    }
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        // The lambda captures the raw `this`, so it must not be called once the panel is gone.
        addBtnListener(i, [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            onTouchButton(sender, type);
        });
    }
    return true;
}

void QorOnlineMenuMenuPanel::addBtnListener(int index, engine::ui::Widget::TouchCallback callback) {
    QorPanelButtons::bindButton(m_pButtons[index], index, std::move(callback));
}

void QorOnlineMenuMenuPanel::onTouchButton(engine::Ref* sender,
                                           engine::ui::Widget::TouchEventType type) {
    QorPanelButtons::reportPress(sender, type, kPressEvent);
}

void QorOnlineMenuMenuPanel::onEnter() {
    // The base class enters first; the entrance action then starts anew each time the menu comes
    // on stage.
    QorBasePanel::onEnter();
    runAction(RUNDIRECTION_RIGHT);
}

void QorOnlineMenuMenuPanel::onExit() {
    QorBasePanel::onExit();
}
