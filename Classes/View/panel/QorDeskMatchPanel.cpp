/*
 * Sets up a fixed row of titled buttons and turns their presses into one event. InitLayer stores
 * the container, finds the buttons and only then calls settingButton, since titles and callbacks
 * are attached to the found buttons. If the container or the button lookup fails, initialisation
 * stops and create gives no panel.
 */
#include "Classes/View/panel/QorDeskMatchPanel.h"

#include <utility>

#include "Classes/View/panel/QorPanelButtons.h"
#include "Classes/View/panel/QorPanelLayout.h"
#include "engine/base/Create.h"
#include "engine/ui/Button.h"

namespace {

const char* const kLayout = "qorUI/qorUI_deskinfo.ExportJson";
const char* const kPressEvent = "EVENT_CLICK_DESK_MATCH_BUTTON";
// BUTTON_COUNT also sizes the button and label arrays. Raising it needs a title here too, as a
// missing entry would be a null pointer turned into a std::string.
const char* const kTitles[QorDeskMatchPanel::BUTTON_COUNT] = {"准备", "换桌", "离开"};
// Where a title sits in its button's own coordinates.
const engine::Vec2 kTitlePosition(132, 48);

}  // namespace

QorDeskMatchPanel::QorDeskMatchPanel() : m_pPanel(nullptr), m_pButtons{}, m_pTitleLabels{} {}

QorDeskMatchPanel* QorDeskMatchPanel::create() {
    return engine::createAutoreleased<QorDeskMatchPanel>(&QorDeskMatchPanel::initPanel);
}

bool QorDeskMatchPanel::initPanel() {
    return engine::Layer::init() && InitLayer();
}

bool QorDeskMatchPanel::InitLayer() {
    m_pPanel = QorPanelLayout::addContainer(this, kLayout);
    if (m_pPanel == nullptr) {
        return false;
    }
    if (!QorPanelButtons::findButtons(m_pPanel, "btn_%d", BUTTON_COUNT, m_pButtons)) {
        return false;
    }
    settingButton();
    return true;
}

void QorDeskMatchPanel::settingButton() {
    // One index ties title, button and tag together: 1 is "换桌" in the table, the second button in
    // the array and the number in its press event.
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        addBtnListener(i, kTitles[i],
                       [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                           onTouchButton(sender, type);
                       });
    }
}

// The index must be 0 to 2, because it goes straight into both arrays.
void QorDeskMatchPanel::addBtnListener(int index, const std::string& title,
                                       engine::ui::Widget::TouchCallback callback) {
    setBtnTitle(index, title);
    QorPanelButtons::bindButton(m_pButtons[index], index, std::move(callback));
}

void QorDeskMatchPanel::setBtnTitle(int index, const std::string& title) {
    m_pTitleLabels[index] =
        QorPanelButtons::addValueLabel(m_pButtons[index], title, kTitlePosition);
}

// Sender and touch phase are passed on unchanged, so the shared helper decides which phase counts
// as a press.
void QorDeskMatchPanel::onTouchButton(engine::Ref* sender,
                                      engine::ui::Widget::TouchEventType type) {
    QorPanelButtons::reportPress(sender, type, kPressEvent);
}
