/*
 * Shows a new game's three settings as texts on buttons and turns presses into one event. `create`
 * runs InitLayer, which fills the container and button pointers the other methods work on.
 * settingButton then looks up the three texts and binds the buttons to onTouchButton, which
 * reports under kPressEvent. Later changes to a row go through setButtonText and the same text
 * tables.
 */
#include "Classes/View/panel/UINewGamePanel.h"

#include <utility>

#include "Classes/View/panel/QorPanelButtons.h"
#include "engine/base/Create.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"

// Entries past the listed texts are null pointers, so a lookup must be bounded by the counts below
// and not by the array size of 100.
const char* const pUChrFp[100] = {"我后手", "我先手"};
const char* const pUChrLevel[100] = {"新手", "入门", "初级", "中级", "高级", "大师", "特级大师"};
const char* const pUChrSize[100] = {"13 X 13", "15 X 15", "17 X 17", "19 X 19"};

namespace {

const char* const kLayout = "qorUI/qorUI_newgame.ExportJson";
const char* const kContainer = "Panel_16";
const char* const kPressEvent = "EVENT_CLICK_HUMAN_COMPUTER_SCENE_NEWGAME_MENU";
const char* const kRowCaptions[] = {"先后手:", "电脑水平:", "棋盘大小:"};
const char* const kTitle = "新局";
const engine::Vec2 kValueCentre(98, 28);
// These counts must match the texts listed above: a fifth board size, for example, also needs
// kSizeCount raised to 5, or index 4 gives an empty text.
const int kFpCount = 2;
const int kLevelCount = 7;
const int kSizeCount = 4;

// Entry `value` of the text table of `row`: the first player, the level, the board size (for any
// row past the second); empty outside the table.
std::string optionText(int row, int value) {
    if (row == 0) {
        return QorPanelButtons::textAt(pUChrFp, kFpCount, value);
    }
    if (row == 1) {
        return QorPanelButtons::textAt(pUChrLevel, kLevelCount, value);
    }
    return QorPanelButtons::textAt(pUChrSize, kSizeCount, value);
}

}  // namespace

UINewGamePanel::UINewGamePanel()
    : m_pContainer(nullptr), m_pButtons{nullptr}, m_pValueLabels{nullptr} {}

UINewGamePanel::~UINewGamePanel() = default;

// Without the layer's own set-up: the panel base sets colour and size as the panel enters.
UINewGamePanel* UINewGamePanel::create() {
    return engine::createAutoreleased<UINewGamePanel>(&UINewGamePanel::InitLayer);
}

bool UINewGamePanel::InitLayer() {
    m_pContainer = QorPanelButtons::loadContainer(this, kLayout, kContainer);
    if (m_pContainer == nullptr) {
        return false;
    }
    // Each caption ends where its placeholder begins, left of the row's button.
    QorPanelButtons::addRowCaptions(m_pContainer, kRowCaptions, ROW_COUNT);
    // The cast gives null for a child of another type, and the panel is then still made, with its
    // title left as it was.
    if (auto title = dynamic_cast<engine::ui::Text*>(
            engine::ui::WidgetFinder::childByName(m_pContainer, "label_title"))) {
        title->setString(kTitle);
    }
    // The button search decides the result: when it reports false, `create` releases the panel and
    // returns null.
    return QorPanelButtons::findButtons(m_pContainer, "btn_%d", BUTTON_COUNT, m_pButtons);
}

QorPanelButtons::OptionPage UINewGamePanel::optionPage() {
    // Put together anew for each call from the panel's own arrays, so binding, labelling and text
    // changes all work on the same buttons and labels.
    return {m_pButtons, BUTTON_COUNT, m_pValueLabels, ROW_COUNT, kValueCentre};
}

// For example, settingButton(1, 2, 1) shows "我先手", "初级" and "15 X 15".
void UINewGamePanel::settingButton(int firstPlayer, int level, int gridIndex) {
    const std::string values[ROW_COUNT] = {optionText(0, firstPlayer), optionText(1, level),
                                           optionText(2, gridIndex)};
    // The callback captures a bare `this`, which does not keep the panel alive, so it must not run
    // after the panel is gone.
    QorPanelButtons::bindOptionPage(
        optionPage(), values, [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            onTouchButton(sender, type);
        });
}

void UINewGamePanel::addBtnListener(int index, const std::string& title,
                                    engine::ui::Widget::TouchCallback callback) {
    QorPanelButtons::bindPageButton(optionPage(), index, title, std::move(callback));
}

void UINewGamePanel::setBtnTitle(int index, const std::string& text) {
    QorPanelButtons::addOptionLabel(optionPage(), index, text);
}

void UINewGamePanel::setButtonText(int row, int value) {
    QorPanelButtons::setOptionText(optionPage(), row, optionText(row, value));
}

void UINewGamePanel::onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    QorPanelButtons::reportPress(sender, type, kPressEvent);
}

void UINewGamePanel::onEnter() {
    QorBasePanel::onEnter();
    runAction(RUNDIRECTION_RIGHT);
}

void UINewGamePanel::onExit() {
    QorBasePanel::onExit();
}
