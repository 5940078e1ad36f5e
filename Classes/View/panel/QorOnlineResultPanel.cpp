/*
 * Builds the result pop-up with six value labels, a title and a confirm button, all empty of game
 * data at first. InitLayer gathers every slot and fails if one is missing, so the display methods
 * can write to the labels unchecked. They are meant to be called after a successful create, in any
 * order: both player methods go through showPlayer with a different starting index, and
 * setResultLabel fills the title.
 */
#include "Classes/View/panel/QorOnlineResultPanel.h"

#include <cinttypes>
#include <cstdio>
#include <utility>

#include "Classes/Data/QorTextUtil.h"
#include "Classes/Filter/QorWordFilterUtil.h"
#include "Classes/View/panel/QorInfoLines.h"
#include "Classes/View/panel/QorPanelButtons.h"
#include "Classes/View/panel/QorPanelLayout.h"
#include "engine/base/Create.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"

namespace {

const char* const kLayout = "qorUI/qorUI_onlineResult.ExportJson";
const char* const kConfirmEvent = "EVENT_CLICK_ONLINE_RESULT_CONFIRM_MENU";
// The widest nickname shown whole, in display units.
const int kNickWidth = 24;
// Each side takes three consecutive labels for name, score and change: 0 to 2 for the player, 3 to
// 5 for the opponent.
const int kPlayerFirst = 0;
const int kOppoFirst = 3;

}  // namespace

QorOnlineResultPanel::QorOnlineResultPanel()
    : m_pPanel(nullptr),
      m_pButton(nullptr),
      m_pValueLabels{},
      m_pResultLabel(nullptr),
      m_pValueSlots{},
      m_pResultSlot(nullptr) {}

QorOnlineResultPanel::~QorOnlineResultPanel() = default;

QorOnlineResultPanel* QorOnlineResultPanel::create() {
    return engine::createAutoreleased<QorOnlineResultPanel>(&QorOnlineResultPanel::initPanel);
}

bool QorOnlineResultPanel::initPanel() {
    return engine::LayerColor::init() && InitLayer();
}

bool QorOnlineResultPanel::InitLayer() {
    m_pPanel = QorPanelButtons::loadContainer(this, kLayout, "Panel_1");
    if (m_pPanel == nullptr) {
        return false;
    }
    m_pButton = dynamic_cast<engine::ui::Button*>(QorPanelLayout::namedChild(m_pPanel, "btn_1"));
    if (m_pButton == nullptr) {
        return false;
    }
    addBtnListener(0, [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        onTouchButton(sender, type);
    });
    QorInfoLines::addValueLines(m_pPanel, VALUE_COUNT, m_pValueSlots, m_pValueLabels);
    // showPlayer writes to the labels without checking them, so a layout with a gap is refused
    // here.
    for (engine::Node* slot : m_pValueSlots) {
        if (slot == nullptr) {
            return false;
        }
    }
    m_pResultSlot = QorPanelLayout::namedChild(m_pPanel, "lbl_result");
    if (m_pResultSlot == nullptr) {
        return false;
    }
    m_pResultLabel = engine::Label::createWithSystemFont("", "Arial", 34);
    // The middle anchor centres the title on the slot's origin, so texts of different lengths
    // spread evenly to both sides.
    m_pResultLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pResultSlot->addChild(m_pResultLabel);
    return true;
}

void QorOnlineResultPanel::addBtnListener(int index, engine::ui::Widget::TouchCallback callback) {
    m_pButton->addTouchEventListener(std::move(callback));
    m_pButton->setTag(index);
    m_pButton->setTitleFontName(QorPanelButtons::FONT);
}

void QorOnlineResultPanel::onTouchButton(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    // Only a completed press counts; other touch phases are ignored.
    if (QorPanelButtons::pressEnded(type)) {
        engine::Director::instance().getEventDispatcher().dispatchCustomEvent(kConfirmEvent);
    }
}

bool QorOnlineResultPanel::InitDisplayPlayerInfo(const std::string& name, int64_t score,
                                                 int change) {
    // The result is true in every case and says nothing about whether the name was cut.
    showPlayer(kPlayerFirst, name, score, change);
    return true;
}

bool QorOnlineResultPanel::InitDisplayOppoerInfo(const std::string& name, int64_t score,
                                                 int change) {
    showPlayer(kOppoFirst, name, score, change);
    return true;
}

void QorOnlineResultPanel::showPlayer(int first, const std::string& name, int64_t score,
                                      int change) {
    std::string shown = name;
    // A name that fits is shown unchanged; only one that fails the width check is cut, with the
    // same limit used for both calls.
    if (!QorWordFilterUtil::getInstance()->checkWordLength(name, 0, kNickWidth)) {
        shown = QorTextUtil::getInstance()->getUsefulString(name, kNickWidth);
    }
    m_pValueLabels[first]->setString(shown);
    // 32 bytes are enough for both uses: the longest 64-bit value takes 20 characters with its
    // sign, and the longest change, "(-2147483648)", takes 13.
    char text[32];
    // Signed, so a score below zero reads as itself rather than as a huge number.
    std::snprintf(text, sizeof(text), "%" PRId64, score);
    m_pValueLabels[first + 1]->setString(text);
    // Only a gain needs an explicit sign, as %d writes the minus itself: 15 gives "(+15)", 0 gives
    // "(0)" and -8 gives "(-8)".
    std::snprintf(text, sizeof(text), change > 0 ? "(+%d)" : "(%d)", change);
    m_pValueLabels[first + 2]->setString(text);
}

void QorOnlineResultPanel::setResultLabel(const std::string& text) {
    m_pResultLabel->setString(text);
}

void QorOnlineResultPanel::onEnter() {
    QorBasePanel::onEnter();
    // Started after the base class has entered, and again each time the panel comes on stage.
    runAction(RUNDIRECTION_RIGHT);
}

void QorOnlineResultPanel::onExit() {
    QorBasePanel::onExit();
}
