/*
 * Runs a chooser that is described entirely by its Options. Set-up loads the layout, collects the
 * buttons, gives them labels and callbacks, and then colours the label of the current choice.
 * Afterwards presses and touches beside the buttons both end in the same answer event, told apart
 * by the number they carry.
 */
#include "Classes/View/panel/QorChoicePanel.h"

#include <cstdint>
#include <utility>

#include "Classes/View/panel/QorPanelButtons.h"
#include "engine/base/Color.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"

namespace {

const char* const kContainer = "Panel_1";
const engine::Color3B kMarked(221, 221, 51);
const engine::Color3B kUnmarked(255, 255, 255);

}  // namespace

// Both vectors get their full size here because findButtons writes through data() and setBtnTitle
// stores by index. The options are copied, but their strings and text table are only pointed to
// and must outlive the panel.
QorChoicePanel::QorChoicePanel(const Options& options)
    : m_options(options),
      m_pButtons(options.count, nullptr),
      m_pTitleLabels(options.count, nullptr) {}

QorChoicePanel::~QorChoicePanel() = default;

bool QorChoicePanel::initWithChoice(int chosen) {
    return engine::Layer::init() && InitLayer(chosen);
}

bool QorChoicePanel::InitLayer(int chosen) {
    m_pContainer = QorPanelButtons::loadContainer(this, m_options.layout, kContainer);
    if (m_pContainer == nullptr ||
        !QorPanelButtons::findButtons(m_pContainer, m_options.buttonFormat, m_options.count,
                                      m_pButtons.data())) {
        return false;
    }
    // The labels must exist before they are coloured: setButtonColor uses every entry that
    // settingButton fills.
    settingButton();
    setButtonColor(chosen);
    return true;
}

void QorChoicePanel::settingButton() {
    for (int i = 0; i < m_options.count; ++i) {
        addBtnListener(i, QorPanelButtons::textAt(m_options.texts, m_options.count, i),
                       [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                           onTouchButton(sender, type);
                       });
    }
}

void QorChoicePanel::addBtnListener(int index, const std::string& title,
                                    engine::ui::Widget::TouchCallback callback) {
    // With three options, 0 to 2 pass; -1 and 3 return before either vector is indexed.
    if (index < 0 || index >= m_options.count) {
        return;
    }
    QorPanelButtons::bindButton(m_pButtons[index], index, std::move(callback));
    setBtnTitle(index, title);
}

void QorChoicePanel::setBtnTitle(int index, const std::string& text) {
    m_pTitleLabels[index] =
        QorPanelButtons::addValueLabel(m_pButtons[index], text, m_options.labelCentre);
}

void QorChoicePanel::setButtonColor(int chosen) {
    for (int i = 0; i < m_options.count; ++i) {
        m_pTitleLabels[i]->setColor(i == chosen ? kMarked : kUnmarked);
    }
}

void QorChoicePanel::onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    QorPanelButtons::reportPress(sender, type, m_options.answerEvent);
}

bool QorChoicePanel::onTouch() {
    // The count is one past the last option, so it can't be mistaken for an answer: with three
    // options 0 to 2 are choices and 3 means none. The number travels in the pointer value itself,
    // so a handler casts it back and must not dereference it.
    const intptr_t noChoice = m_options.count;
    engine::Director::instance().getEventDispatcher().dispatchCustomEvent(
        m_options.answerEvent, reinterpret_cast<void*>(noChoice));
    return true;
}

void QorChoicePanel::onEnter() {
    QorBasePanel::onEnter();
    runAction(RUNDIRECTION_RIGHT);
    setTouchEffect(true);
}

void QorChoicePanel::onExit() {
    QorBasePanel::onExit();
}
