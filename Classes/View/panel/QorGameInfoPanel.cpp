/*
 * Drives one player's strip from a Look that supplies the button title, event names and bubble.
 * InitLayer finds the widgets and prepares them in turn: button, flags, bubble, then text lines.
 * The setters afterwards only change text or visibility on those stored widgets, so they need a
 * strip that was initialised successfully. Flags and bubble labels each share one place, and the
 * code switches visibility rather than creating nodes again.
 */
#include "Classes/View/panel/QorGameInfoPanel.h"

#include <utility>

#include "Classes/View/panel/QorInfoLines.h"
#include "Classes/View/panel/QorPanelButtons.h"
#include "Classes/View/panel/QorPanelLayout.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetFinder.h"

namespace {

const char* const kLayout = "qorUI/qorUI_gameplayerinfo.ExportJson";
const char* const kLineFont = "Arial";
const float kLineFontSize = 26;
const float kBubbleFontSize = 34;

}  // namespace

// The look is copied, but its strings are only pointed to, so they must live as long as the strip.
QorGameInfoPanel::QorGameInfoPanel(const Look& look)
    : m_look(look),
      m_pButton(nullptr),
      m_pPanel(nullptr),
      m_pBubbleUp(nullptr),
      m_pBubbleDown(nullptr),
      m_pBubble(nullptr),
      m_pFlagBlack(nullptr),
      m_pFlagWhite(nullptr),
      m_pFlagNo(nullptr),
      m_pReadyLabel(nullptr),
      m_pCountDownLabel(nullptr),
      m_pLines{},
      m_pHolders{} {}

bool QorGameInfoPanel::initPanel() {
    return engine::Layer::init() && InitLayer();
}

// The cast gives null both when no child has this name and when the child is not a button.
engine::ui::Button* QorGameInfoPanel::findButton(const char* name) const {
    return dynamic_cast<engine::ui::Button*>(engine::ui::WidgetFinder::childByName(m_pPanel, name));
}

bool QorGameInfoPanel::InitLayer() {
    m_pPanel = QorPanelLayout::addContainer(this, kLayout);
    if (m_pPanel == nullptr) {
        return false;
    }
    m_pButton = findButton("btn_1");
    // The strip has a single button, so its index and tag are 0.
    addBtnListener(0, m_look.buttonTitle,
                   [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                       onTouchButton(sender, type);
                   });
    initTurnFlag();
    initBubblePanel();
    QorInfoLines::addValueLines(m_pPanel, LINE_COUNT, m_pHolders, m_pLines, "lbl_%d",
                                kLineFontSize);
    m_pLines[0]->setColor(engine::Color3B(0, 255, 0));
    m_pLines[1]->setColor(engine::Color3B(255, 127, 0));
    return true;
}

void QorGameInfoPanel::addBtnListener(int index, const std::string& title,
                                      engine::ui::Widget::TouchCallback callback) {
    QorPanelButtons::bindTitledButton(m_pButton, index, title, std::move(callback));
}

void QorGameInfoPanel::onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    QorPanelButtons::reportPress(sender, type, m_look.buttonEvent);
}

// The flags get no tag in this class, so the number reported is the one they already carry from
// the layout.
void QorGameInfoPanel::onTouchFlag(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    QorPanelButtons::reportPress(sender, type, m_look.flagEvent);
}

void QorGameInfoPanel::initTurnFlag() {
    m_pFlagBlack = findButton("btn_black");
    m_pFlagWhite = findButton("btn_white");
    m_pFlagNo = findButton("btn_no");
    // All three flags get the listener, since whichever one setTurnFlag shows must react to a
    // touch.
    for (engine::ui::Button* flag : {m_pFlagBlack, m_pFlagWhite, m_pFlagNo}) {
        flag->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                onTouchFlag(sender, type);
            });
    }
    // Leaves "btn_no" as the starting flag, matching a colour that is not yet known.
    m_pFlagBlack->setVisible(false);
    m_pFlagWhite->setVisible(false);
}

// The labels have no parent yet; initBubblePanel hangs them in the bubble right after this. The
// "30" is a placeholder: showCountDown replaces it before making the label visible.
void QorGameInfoPanel::initBubbleLabel() {
    m_pReadyLabel = engine::Label::createWithSystemFont("准备", kLineFont, kBubbleFontSize);
    m_pReadyLabel->setColor(engine::Color3B(0, 0, 0));
    m_pCountDownLabel = engine::Label::createWithSystemFont("30", kLineFont, kBubbleFontSize);
    m_pCountDownLabel->setColor(engine::Color3B(255, 0, 0));
    for (engine::Label* label : {m_pReadyLabel, m_pCountDownLabel}) {
        label->setPosition(m_look.bubbleLabelAt);
        label->setVisible(false);
    }
}

void QorGameInfoPanel::initBubblePanel() {
    initBubbleLabel();
    m_pBubbleDown = engine::ui::WidgetFinder::childByName(m_pPanel, "paopao_down");
    m_pBubbleUp = engine::ui::WidgetFinder::childByName(m_pPanel, "paopao_up");
    // Both bubbles are hidden first, so the one this strip doesn't use stays hidden: later calls
    // touch only m_pBubble.
    for (engine::Node* bubble : {m_pBubbleDown, m_pBubbleUp}) {
        if (bubble != nullptr) {
            bubble->setVisible(false);
        }
    }
    m_pBubble = engine::ui::WidgetFinder::childByName(m_pPanel, m_look.bubbleName);
    engine::Node* slot = engine::ui::WidgetFinder::childByName(m_pBubble, "lbl_paopao");
    // Both labels go into the same slot at the same position, so at most one of them may be
    // visible at a time.
    slot->addChild(m_pReadyLabel);
    slot->addChild(m_pCountDownLabel);
}

// Exactly one flag is visible after each call: 0 shows black, 1 shows white, and 2 or -1 both show
// "btn_no".
void QorGameInfoPanel::setTurnFlag(int colour) {
    m_pFlagBlack->setVisible(colour == 0);
    m_pFlagWhite->setVisible(colour == 1);
    m_pFlagNo->setVisible(colour != 0 && colour != 1);
}

// Fills the lines in their fixed order: 0 nickname, 1 score, 2 game clock, 3 step clock. The
// clocks go through their own setters, so the line numbers for them stand in one place.
void QorGameInfoPanel::setLabelString(const std::string& nickname, const std::string& score,
                                      const std::string& gameClock, const std::string& stepClock) {
    m_pLines[0]->setString(nickname);
    m_pLines[1]->setString(score);
    setGameTime(gameClock);
    setStepTime(stepClock);
}

void QorGameInfoPanel::setGameTime(const std::string& text) {
    m_pLines[2]->setString(text);
}

void QorGameInfoPanel::setStepTime(const std::string& text) {
    m_pLines[3]->setString(text);
}

void QorGameInfoPanel::showReady() {
    m_pBubble->setVisible(true);
    m_pReadyLabel->setVisible(true);
    // The countdown shares this spot and may still be switched on from an earlier showCountDown.
    m_pCountDownLabel->setVisible(false);
}

// No timer runs here: the caller passes each new number, and 9 is shown as "9" without padding.
void QorGameInfoPanel::showCountDown(int seconds) {
    m_pBubble->setVisible(true);
    m_pReadyLabel->setVisible(false);
    m_pCountDownLabel->setString(std::to_string(seconds));
    m_pCountDownLabel->setVisible(true);
}

// Hides the whole bubble, whichever label is in it, so a call during the countdown removes the
// countdown too. hideCountDown works the same way.
void QorGameInfoPanel::hideReady() {
    hideBubblePanel();
}

void QorGameInfoPanel::hideCountDown() {
    hideBubblePanel();
}

// The labels keep their own visibility; the next showReady or showCountDown sets both again.
void QorGameInfoPanel::hideBubblePanel() {
    if (m_pBubble != nullptr) {
        m_pBubble->setVisible(false);
    }
}

void QorGameInfoPanel::setBtnEnable(bool enabled) {
    m_pButton->setEnabled(enabled);
}
