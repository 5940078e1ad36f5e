/*
 * Displays three option rows and reports button presses without changing any choice itself.
 * Creation finds the widgets and adds captions, but the buttons get titles and callbacks only from
 * settingButton, which the owner calls with the current values. Later changes come back in through
 * setButtonText. Most button work goes to QorPanelButtons, which reaches this page's arrays
 * through optionPage.
 */
#include "Classes/View/panel/QorGraphicSetPanel.h"

#include <utility>

#include "Classes/View/panel/QorPanelButtons.h"
#include "engine/base/Create.h"
#include "engine/ui/WidgetFinder.h"

// The position in each table is the stored choice value, so reordering entries would change what a
// value shows.
const char* const pChrFlushRate[2] = {"流畅", "普通"};
// The button offers the opposite of the pending state: "关闭" while animation is on (0).
const char* const pChrAnimate[2] = {"关闭", "开启"};
const char* const pChrShowScale[3] = {"原始大小", "维持比例", "适应屏幕"};

namespace {

const char* const kLayout = "qorUI/qorUI_newgame.ExportJson";
const char* const kContainer = "Panel_16";
const engine::Vec2 kOptionLabelPosition(98, 28);
// Needs one caption for each of the kRowCount rows, as that count is passed along with the array.
const char* const kRowCaptions[] = {"刷新频率:", "界面动画:", "显示比例:"};

// Entry `index` of the option table of `row` (the display scale for any row past the second);
// empty outside the table, since the store takes any value a caller sets.
std::string optionText(int row, int index) {
    // Row 0 with index 1 gives "普通" and row 2 with index 1 gives "维持比例"; row 0 with index 5 gives
    // an empty text.
    if (row == 0) {
        return QorPanelButtons::textAt(pChrFlushRate, 2, index);
    }
    if (row == 1) {
        return QorPanelButtons::textAt(pChrAnimate, 2, index);
    }
    return QorPanelButtons::textAt(pChrShowScale, 3, index);
}

}  // namespace

QorGraphicSetPanel::QorGraphicSetPanel()
    : m_pContainer(nullptr), m_pButtons{nullptr, nullptr, nullptr, nullptr, nullptr} {}

QorGraphicSetPanel::~QorGraphicSetPanel() = default;

QorGraphicSetPanel* QorGraphicSetPanel::create() {
    return engine::createAutoreleased<QorGraphicSetPanel>(&QorGraphicSetPanel::initPanel);
}

bool QorGraphicSetPanel::initPanel() {
    return engine::LayerColor::init() && InitLayer();
}

bool QorGraphicSetPanel::InitLayer() {
    m_pContainer = QorPanelButtons::loadContainer(this, kLayout, kContainer);
    if (m_pContainer == nullptr) {
        return false;
    }
    QorPanelButtons::addRowCaptions(m_pContainer, kRowCaptions, kRowCount);
    // The title is optional: without "label_title" the page still opens, whereas a failed button
    // lookup makes InitLayer fail.
    if (engine::Node* title = engine::ui::WidgetFinder::childByName(m_pContainer, "label_title")) {
        QorPanelButtons::addPageTitle(title, "图像设置");
    }
    return QorPanelButtons::findButtons(m_pContainer, "btn_%d", kButtonCount, m_pButtons);
}

// Built anew for each call and refers to the panel's own arrays, so a label created by a helper is
// kept in m_pOptionLabels. It must not be used after the panel is gone.
QorPanelButtons::OptionPage QorGraphicSetPanel::optionPage() {
    return {m_pButtons, kButtonCount, m_pOptionLabels, kRowCount, kOptionLabelPosition};
}

void QorGraphicSetPanel::settingButton(int flushRate, int animate, int showScale) {
    // There are three values for five buttons, because only the first three show a choice; the
    // other two are "确定" and "取消".
    const std::string values[kRowCount] = {optionText(0, flushRate), optionText(1, animate),
                                           optionText(2, showScale)};
    QorPanelButtons::bindOptionPage(
        optionPage(), values, [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            onTouchButton(sender, type);
        });
}

void QorGraphicSetPanel::addPanelListener(int index, std::string title,
                                          engine::ui::Widget::TouchCallback callback) {
    QorPanelButtons::bindPageButton(optionPage(), index, title, std::move(callback));
}

void QorGraphicSetPanel::setBtnTitle(int row, std::string title) {
    QorPanelButtons::addOptionLabel(optionPage(), row, title);
}

// Meant for use after settingButton, as a row has no label before then. For example, row 0 with
// index 0 shows "流畅".
void QorGraphicSetPanel::setButtonText(int row, int index) {
    QorPanelButtons::setOptionText(optionPage(), row, optionText(row, index));
}

// The event carries the button's index, not a new value, so the row's text stays as it is until
// setButtonText is called.
void QorGraphicSetPanel::onTouchButton(engine::Ref* sender,
                                       engine::ui::Widget::TouchEventType type) {
    QorPanelButtons::reportPress(sender, type, EVENT_CLICK_GRAPHICSET);
}

// The base class enters first, then the page's entry action starts. Unlike the chooser, this page
// makes no setTouchEffect call.
void QorGraphicSetPanel::onEnter() {
    QorBasePanel::onEnter();
    runAction(RUNDIRECTION_RIGHT);
}

void QorGraphicSetPanel::onExit() {
    QorBasePanel::onExit();
}
