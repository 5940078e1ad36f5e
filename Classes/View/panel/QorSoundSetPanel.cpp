/*
 * Builds the sound page from a layout and shows the current effects and button-sound choices on
 * two option buttons. InitLayer sets the captions and finds the four buttons; settingButton must
 * follow with the two choices to title and bind them. Both it and setButtonText look their texts
 * up through optionText, so a row reads the same table at the start and after a change.
 * onTouchButton passes presses on as events and holds back one touch phase of the button-sound
 * row.
 */
#include "Classes/View/panel/QorSoundSetPanel.h"

#include <utility>

#include "Classes/View/panel/QorPanelButtons.h"
#include "engine/base/Create.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"

// The button offers the opposite of the current state: "关闭" while effects are on (1).
const char* const pChrSystem[2] = {"开启", "关闭"};
// Unlike the table above, each entry names the current choice itself: index 0 is "声音1" and index 4
// is "关闭".
const char* const pChrButton[5] = {"声音1", "声音2", "声音3", "声音4", "关闭"};

namespace {

// The game settings page loads this same layout, so a change to its widget names or places affects
// both pages.
const char* const kLayout = "qorUI/qorUI_voiceSetup.ExportJson";
const char* const kContainer = "Panel_1";
const engine::Vec2 kOptionLabelPosition(110, 28);
const engine::Vec2 kEffectCaptionOffset(234, 352);
// The button-sound button previews its new choice itself, so it plays no click of its own.
const int kButtonSoundRow = 1;

// Entry `index` of the option table of `row` (the button sound for any row but the first);
// empty outside the table.
std::string optionText(int row, int index) {
    // Index 1 gives "关闭" in row 0 but "声音2" in row 1.
    return row == 0 ? QorPanelButtons::textAt(pChrSystem, 2, index)
                    : QorPanelButtons::textAt(pChrButton, 5, index);
}

// Sets the text of the text widget `name` in `container`, when there is one.
engine::ui::Text* setText(engine::Node* container, const char* name, const char* text) {
    // The cast also gives null for a child that is not a text widget, so callers must test the
    // result before they use it.
    auto* widget =
        dynamic_cast<engine::ui::Text*>(engine::ui::WidgetFinder::childByName(container, name));
    if (widget != nullptr) {
        widget->setString(text);
    }
    return widget;
}

}  // namespace

QorSoundSetPanel::QorSoundSetPanel()
    : m_pContainer(nullptr), m_pButtons{nullptr, nullptr, nullptr, nullptr} {}

QorSoundSetPanel::~QorSoundSetPanel() = default;

QorSoundSetPanel* QorSoundSetPanel::create() {
    return engine::createAutoreleased<QorSoundSetPanel>(&QorSoundSetPanel::initPanel);
}

bool QorSoundSetPanel::initPanel() {
    return engine::LayerColor::init() && InitLayer();
}

bool QorSoundSetPanel::InitLayer() {
    m_pContainer = QorPanelButtons::loadContainer(this, kLayout, kContainer);
    if (m_pContainer == nullptr) {
        return false;
    }
    // The caption is moved to a fixed offset from the root: a root at (10, 0) puts it at (244,
    // 352).
    if (engine::ui::Text* effectCaption = setText(m_pContainer, "Label_1", "声音:")) {
        // The layout's root is the container's parent.
        effectCaption->setPosition(m_pContainer->getParent()->getPosition() + kEffectCaptionOffset);
    }
    // The results are not needed here: a layout without these texts still makes a page, while the
    // buttons below decide whether InitLayer succeeds.
    setText(m_pContainer, "Label_2", "按键声音:");
    setText(m_pContainer, "Label_title", "声音设置");
    return QorPanelButtons::findButtons(m_pContainer, "Button_%d", kButtonCount, m_pButtons);
}

QorPanelButtons::OptionPage QorSoundSetPanel::optionPage() {
    return {m_pButtons, kButtonCount, m_pOptionLabels, kRowCount, kOptionLabelPosition};
}

void QorSoundSetPanel::settingButton(int effect, int button) {
    // Effects come first and the button sound second, matching rows 0 and 1.
    const std::string values[kRowCount] = {optionText(0, effect), optionText(1, button)};
    QorPanelButtons::bindOptionPage(
        optionPage(), values, [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            onTouchButton(sender, type);
        });
}

void QorSoundSetPanel::addPanelListener(int index, std::string title,
                                        engine::ui::Widget::TouchCallback callback) {
    QorPanelButtons::bindPageButton(optionPage(), index, title, std::move(callback));
}

void QorSoundSetPanel::setBtnTitle(int row, std::string title) {
    QorPanelButtons::addOptionLabel(optionPage(), row, title);
}

void QorSoundSetPanel::setButtonText(int row, int index) {
    QorPanelButtons::setOptionText(optionPage(), row, optionText(row, index));
}

void QorSoundSetPanel::setButtonEnable(int row, bool on) {
    // The bound is the number of buttons, not of option rows, so OK and cancel (2 and 3) can be
    // switched too.
    if (row < 0 || row >= kButtonCount) {
        return;
    }
    // Brightness sets the look and enabling sets the response to touches, so the two are changed
    // together.
    m_pButtons[row]->setBright(on);
    m_pButtons[row]->setEnabled(on);
}

void QorSoundSetPanel::onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    // Only the start of a touch on button 1 is dropped. Its later phases still reach reportPress,
    // so the press is posted like that of the other buttons.
    if (type == engine::ui::Widget::TouchEventType::BEGAN &&
        static_cast<engine::Node*>(sender)->getTag() == kButtonSoundRow) {
        return;
    }
    QorPanelButtons::reportPress(sender, type, EVENT_CLICK_SOUNDSET);
}

void QorSoundSetPanel::onEnter() {
    QorBasePanel::onEnter();
    runAction(RUNDIRECTION_RIGHT);
}

void QorSoundSetPanel::onExit() {
    QorBasePanel::onExit();
}
