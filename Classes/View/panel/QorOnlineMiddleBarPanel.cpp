/*
 * Builds a bar of three titled buttons whose titles and press event come from the derived class. A
 * derived create runs initBar, which sets up the colour layer and then InitLayer; that finds the
 * buttons and has settingButton title and wire them. Presses come back through onTouchButton and
 * leave as the stored event. Only a missing container makes creation fail, while a missing button
 * is merely skipped.
 */
#include "Classes/View/panel/QorOnlineMiddleBarPanel.h"

#include <utility>

#include "Classes/View/panel/QorPanelButtons.h"
#include "Classes/View/panel/QorPanelLayout.h"
#include "engine/ui/Button.h"

namespace {

const char* const kLayout = "qorUI/qorUI_onlineMainMiddle.ExportJson";
// Where a title sits in its button's own coordinates.
const engine::Vec2 kTitlePosition(132, 48);

}  // namespace

// The event name and the titles are kept as pointers, not copied, so they must outlive the bar, as
// string literals do.
QorOnlineMiddleBarPanel::QorOnlineMiddleBarPanel(const char* pressEvent, const Titles& titles)
    : m_pPressEvent(pressEvent), m_titles(titles) {}

bool QorOnlineMiddleBarPanel::initBar() {
    return engine::LayerColor::init() && InitLayer();
}

bool QorOnlineMiddleBarPanel::InitLayer() {
    m_pPanel = QorPanelLayout::addContainer(this, kLayout);
    if (m_pPanel == nullptr) {
        return false;
    }
    // A button the layout lacks stays null in the array, which the methods below check for.
    QorPanelLayout::findButtons(m_pPanel, BUTTON_COUNT, m_pButtons);
    settingButton();
    return true;
}

void QorOnlineMiddleBarPanel::settingButton() {
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        addBtnListener(i, m_titles[i],
                       [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                           onTouchButton(sender, type);
                       });
    }
}

void QorOnlineMiddleBarPanel::addBtnListener(int index, const std::string& title,
                                             engine::ui::Widget::TouchCallback callback) {
    engine::ui::Button* button = getButton(index);
    // A layout without this button leaves the index untitled and unwired.
    if (button == nullptr) {
        return;
    }
    // The title is a separate label inside the button, so it is independent of the button's own
    // title text.
    setBtnTitle(index, title);
    QorPanelButtons::bindButton(button, index, std::move(callback));
}

void QorOnlineMiddleBarPanel::setBtnTitle(int index, const std::string& title) {
    engine::ui::Button* button = getButton(index);
    if (button == nullptr) {
        return;
    }
    m_pTitleLabels[index] = QorPanelButtons::addValueLabel(button, title, kTitlePosition);
}

void QorOnlineMiddleBarPanel::onTouchButton(engine::Ref* sender,
                                            engine::ui::Widget::TouchEventType type) {
    QorPanelButtons::reportPress(sender, type, m_pPressEvent);
}

void QorOnlineMiddleBarPanel::placeOnPage() {
    QorPanelLayout::placeOnPage(this);
}

engine::ui::Button* QorOnlineMiddleBarPanel::getButton(int index) const {
    // Any index is accepted: -1 or 3 gives null, which addBtnListener and setBtnTitle treat as
    // nothing to do.
    return index >= 0 && index < BUTTON_COUNT ? m_pButtons[index] : nullptr;
}

engine::Label* QorOnlineMiddleBarPanel::getTitleLabel(int index) const {
    return index >= 0 && index < BUTTON_COUNT ? m_pTitleLabels[index] : nullptr;
}
