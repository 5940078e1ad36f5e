/*
 * Builds the game settings page from a layout and keeps its two option rows in step with the
 * chosen values. InitLayer finds the widgets and adds the captions; settingButton, called
 * separately once the choices are known, turns them into texts and binds the buttons. The row and
 * button methods hand the same OptionPage, made by optionPage, to the shared helpers in
 * QorPanelButtons. Presses come back through onTouchButton and leave as one event.
 */
#include "Classes/View/panel/QorSetPanel.h"

#include <utility>

#include "Classes/View/panel/QorPanelButtons.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/ui/WidgetFinder.h"

// Only the first two entries have a text; the language sets the rest of the 100 to null.
const char* const pUChrStep[100] = {"不显示", "显示"};
const char* const pUChrAiLevel[100] = {"新手", "入门", "初级", "中级", "高级", "大师", "特级大师"};

namespace {

const char* const kLayout = "qorUI/qorUI_voiceSetup.ExportJson";
const char* const kPressEvent = "EVENT_CLICK_GAMESET";
const int kButtonCount = 4;
const int kRowCount = 2;
// The declared length of both text tables, passed to textAt with each lookup, so it has to change
// together with them.
const int kTableSize = 100;
const engine::Vec2 kValueCentre(110, 28);

// Adds a caption of `text` centred on its row's place. The place is a text widget that the sound
// page writes into, so even empty it is a line high around the row; its centre, not its origin,
// is on the row.
void addCaption(engine::Node* place, const std::string& text) {
    engine::Label* caption =
        engine::Label::createWithTTF(text, QorPanelButtons::FONT, QorPanelButtons::FONT_SIZE);
    // Children are placed in their parent's own coordinates, and so is this anchor: a 60 by 40
    // place with its anchor at (0.5, 0.5) gives (30, 20).
    caption->setPosition(place->getAnchorPointInPoints());
    place->addChild(caption);
}

}  // namespace

// The braces name only the first element of each array; the language sets the others to null as
// well.
QorSetPanel::QorSetPanel() : m_pContainer(nullptr), m_pButtons{nullptr}, m_pValueLabels{nullptr} {}

QorSetPanel::~QorSetPanel() = default;

QorSetPanel* QorSetPanel::create() {
    return engine::createAutoreleased<QorSetPanel>(&QorSetPanel::initPanel);
}

bool QorSetPanel::initPanel() {
    return engine::LayerColor::init() && InitLayer();
}

bool QorSetPanel::InitLayer() {
    m_pContainer = QorPanelButtons::loadContainer(this, kLayout, "Panel_1");
    if (m_pContainer == nullptr) {
        return false;
    }
    engine::Node* stepCaption = engine::ui::WidgetFinder::childByName(m_pContainer, "Label_1");
    engine::Node* levelCaption = engine::ui::WidgetFinder::childByName(m_pContainer, "Label_2");
    engine::Node* title = engine::ui::WidgetFinder::childByName(m_pContainer, "Label_title");
    // The three captions and then the buttons are checked before any label is added, so a layout
    // that lacks one fails with its texts untouched.
    if (stepCaption == nullptr || levelCaption == nullptr || title == nullptr) {
        engine::Log::format("game settings: %s lacks a caption", kLayout);
        return false;
    }
    if (!QorPanelButtons::findButtons(m_pContainer, "Button_%d", kButtonCount, m_pButtons)) {
        return false;
    }

    // This caption stays where the layout has its place; only the place of the second row is
    // moved.
    addCaption(stepCaption, "落子步数:");
    // The layout's root is the container's parent.
    levelCaption->setPosition(m_pContainer->getParent()->getPosition() + engine::Vec2(193, 247));
    addCaption(levelCaption, "电脑提示:");
    QorPanelButtons::addPageTitle(title, "游戏设置");
    return true;
}

// Built anew on each call over the member arrays themselves, so the helpers work on this panel's
// own buttons and labels.
QorPanelButtons::OptionPage QorSetPanel::optionPage() {
    return {m_pButtons, kButtonCount, m_pValueLabels, kRowCount, kValueCentre};
}

void QorSetPanel::settingButton(int /*background*/, int showStep, int tipLevel) {
    // The order is the row order: showStep 1 and tipLevel 3 give "显示" for row 0 and "中级" for row
    // 1.
    const std::string values[kRowCount] = {
        QorPanelButtons::textAt(pUChrStep, kTableSize, showStep),
        QorPanelButtons::textAt(pUChrAiLevel, kTableSize, tipLevel)};
    QorPanelButtons::bindOptionPage(
        optionPage(), values, [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            onTouchButton(sender, type);
        });
}

void QorSetPanel::addPanelListener(int index, std::string title,
                                   engine::ui::Widget::TouchCallback callback) {
    QorPanelButtons::bindPageButton(optionPage(), index, title, std::move(callback));
}

void QorSetPanel::setBtnTitle(int index, std::string text) {
    QorPanelButtons::addOptionLabel(optionPage(), index, text);
}

// Row 0 reads the move-number texts and any other row the hint levels, so row 1 with value 6 shows
// "特级大师".
void QorSetPanel::setButtonText(int row, int value) {
    QorPanelButtons::setOptionText(
        optionPage(), row,
        QorPanelButtons::textAt(row == 0 ? pUChrStep : pUChrAiLevel, kTableSize, value));
}

void QorSetPanel::onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    QorPanelButtons::reportPress(sender, type, kPressEvent);
}

void QorSetPanel::onEnter() {
    QorBasePanel::onEnter();
    runAction(RUNDIRECTION_RIGHT);
}

void QorSetPanel::onExit() {
    QorBasePanel::onExit();
}
