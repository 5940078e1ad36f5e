/*
 * Shows a two-button pop-up whose buttons stay without title or callback until addBtnPanelListener
 * is called for each. Creation only loads the container and collects the buttons. Touches beside
 * them take another path, through onTouch, and post their own event.
 */
#include "Classes/View/panel/QorFunctionSetPanel.h"

#include <utility>

#include "Classes/View/panel/QorPanelButtons.h"
#include "engine/base/Create.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"

namespace {

const char* const kLayout = "qorUI/qorUI_setup.ExportJson";
const char* const kTouchEvent = "EVENT_CLICK_FUNCTIONSET_TOUCH";
const int kButtonCount = 2;
const engine::Vec2 kValueCentre(98, 28);

}  // namespace

QorFunctionSetPanel::QorFunctionSetPanel() : m_pContainer(nullptr), m_pButtons{nullptr} {}

QorFunctionSetPanel::~QorFunctionSetPanel() = default;

QorFunctionSetPanel* QorFunctionSetPanel::create() {
    return engine::createAutoreleased<QorFunctionSetPanel>(&QorFunctionSetPanel::initPanel);
}

bool QorFunctionSetPanel::initPanel() {
    return engine::LayerColor::init() && InitLayer();
}

bool QorFunctionSetPanel::InitLayer() {
    m_pContainer = QorPanelButtons::loadContainer(this, kLayout, "Panel_1");
    // The buttons are looked up only once the container exists; if either step fails, initPanel
    // returns false.
    return m_pContainer != nullptr &&
           QorPanelButtons::findButtons(m_pContainer, "Button_%d", kButtonCount, m_pButtons);
}

void QorFunctionSetPanel::addBtnPanelListener(int index, std::string title,
                                              engine::ui::Widget::TouchCallback callback) {
    // Only 0 and 1 pass, which keeps the index inside the two-entry array for the binding and the
    // title.
    if (index < 0 || index >= kButtonCount) {
        return;
    }
    QorPanelButtons::bindButton(m_pButtons[index], index, std::move(callback));
    setBtnTitle(index, std::move(title));
}

// The label is not kept, since this panel never recolours or rewrites it later.
void QorFunctionSetPanel::setBtnTitle(int index, std::string title) {
    QorPanelButtons::addValueLabel(m_pButtons[index], title, kValueCentre);
}

bool QorFunctionSetPanel::onTouch() {
    // The event carries no user data: unlike a button press, there is no index to report.
    engine::Director::instance().getEventDispatcher().dispatchCustomEvent(kTouchEvent);
    return true;
}

void QorFunctionSetPanel::onEnter() {
    QorBasePanel::onEnter();
    runAction(RUNDIRECTION_RIGHT);
    setTouchEffect(true);
}

void QorFunctionSetPanel::onExit() {
    QorBasePanel::onExit();
}
