#include "Classes/View/panel/UIMenuPanel.h"

#include <cstdio>
#include <utility>

#include "Classes/View/panel/QorPanelButtons.h"
#include "engine/base/Create.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetFinder.h"

namespace {

const char* const kLayout = "qorUI/qorUI_offlineMenu.ExportJson";

}  // namespace

UIMenuPanel::UIMenuPanel() : m_pContainer(nullptr), m_pButtons{} {}

UIMenuPanel* UIMenuPanel::create() {
    return engine::createAutoreleased<UIMenuPanel>(&UIMenuPanel::initPanel);
}

bool UIMenuPanel::initPanel() {
    return engine::LayerColor::init() && InitLayer();
}

bool UIMenuPanel::InitLayer() {
    m_pContainer = QorPanelButtons::loadContainer(this, kLayout, "Panel_1");
    if (m_pContainer == nullptr) {
        return false;
    }
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        char name[16];
        std::snprintf(name, sizeof(name), "btn_%d", i + 1);
        m_pButtons[i] = dynamic_cast<engine::ui::Button*>(
            engine::ui::WidgetFinder::childByName(m_pContainer, name));
    }
    return true;
}

void UIMenuPanel::addBtnPanelListener(int index, engine::ui::Widget::TouchCallback callback) {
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
