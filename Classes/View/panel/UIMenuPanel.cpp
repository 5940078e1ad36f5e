/*
 * Loads the offline menu's layout, keeps its container and buttons, and lets a caller bind the
 * buttons one by one. Entering and leaving go through the panel base, and entering then runs the
 * action for RUNDIRECTION_BOTTOM.
 */
#include "Classes/View/panel/UIMenuPanel.h"

#include <utility>

#include "Classes/View/panel/QorPanelButtons.h"
#include "Classes/View/panel/QorPanelLayout.h"
#include "engine/base/Create.h"
#include "engine/ui/Button.h"

namespace {

const char* const kLayout = "qorUI/qorUI_offlineMenu.ExportJson";

}  // namespace

UIMenuPanel::UIMenuPanel() : m_pContainer(nullptr), m_pButtons{} {}

UIMenuPanel* UIMenuPanel::create() {
    return engine::createAutoreleased<UIMenuPanel>(&UIMenuPanel::initPanel);
}

bool UIMenuPanel::initPanel() {
    // The layer's own set-up comes first; if either step fails, `create` releases the panel and
    // returns null.
    return engine::LayerColor::init() && InitLayer();
}

bool UIMenuPanel::InitLayer() {
    m_pContainer = QorPanelButtons::loadContainer(this, kLayout, "Panel_1");
    if (m_pContainer == nullptr) {
        return false;
    }
    QorPanelLayout::findButtons(m_pContainer, BUTTON_COUNT, m_pButtons);
    return true;
}

void UIMenuPanel::addBtnPanelListener(int index, engine::ui::Widget::TouchCallback callback) {
    // Slots start as null, so a button that was not found is skipped here.
    if (index < 0 || index >= BUTTON_COUNT || m_pButtons[index] == nullptr) {
        return;
    }
    QorPanelButtons::bindButton(m_pButtons[index], index, std::move(callback));
}

void UIMenuPanel::onEnter() {
    QorBasePanel::onEnter();
    runAction(RUNDIRECTION_BOTTOM);
}

void UIMenuPanel::onExit() {
    QorBasePanel::onExit();
}
