#include "Classes/View/panel/QorGraphicSetPanel.h"

#include <utility>

#include "Classes/View/panel/QorPanelButtons.h"
#include "engine/base/Create.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetFinder.h"

const char* const pChrFlushRate[2] = {"流畅", "普通"};
// The button offers the opposite of the pending state: "关闭" while animation is on (0).
const char* const pChrAnimate[2] = {"关闭", "开启"};
const char* const pChrShowScale[3] = {"原始大小", "维持比例", "适应屏幕"};

namespace {

const char* const kLayout = "qorUI/qorUI_newgame.ExportJson";
const char* const kContainer = "Panel_16";
const engine::Vec2 kOptionLabelPosition(98, 28);
const char* const kRowCaptions[] = {"刷新频率:", "界面动画:", "显示比例:"};

// Entry `index` of the option table of `row` (the display scale for any row past the second);
// empty outside the table, since the store takes any value a caller sets.
std::string optionText(int row, int index) {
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
    if (engine::Node* title = engine::ui::WidgetFinder::childByName(m_pContainer, "label_title")) {
        QorPanelButtons::addPageTitle(title, "图像设置");
    }
    return QorPanelButtons::findButtons(m_pContainer, "btn_%d", kButtonCount, m_pButtons);
}

void QorGraphicSetPanel::settingButton(int flushRate, int animate, int showScale) {
    auto callback = [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        onTouchButton(sender, type);
    };
    addPanelListener(0, optionText(0, flushRate), callback);
    addPanelListener(1, optionText(1, animate), callback);
    addPanelListener(2, optionText(2, showScale), callback);
    addPanelListener(3, "确定", callback);
    addPanelListener(4, "取消", callback);
}

void QorGraphicSetPanel::addPanelListener(int index, std::string title,
                                          engine::ui::Widget::TouchCallback callback) {
    if (index < 0 || index >= kButtonCount) {
        return;
    }
    if (index < kRowCount) {
        setBtnTitle(index, std::move(title));
    } else {
        m_pButtons[index]->setTitleText(title);
    }
    QorPanelButtons::bindButton(m_pButtons[index], index, std::move(callback));
}

void QorGraphicSetPanel::setBtnTitle(int row, std::string title) {
    m_pOptionLabels[row] =
        QorPanelButtons::addValueLabel(m_pButtons[row], title, kOptionLabelPosition);
}

void QorGraphicSetPanel::setButtonText(int row, int index) {
    if (row >= 0 && row < kRowCount && m_pOptionLabels[row] != nullptr) {
        m_pOptionLabels[row]->setString(optionText(row, index));
    }
}

void QorGraphicSetPanel::onTouchButton(engine::Ref* sender,
                                       engine::ui::Widget::TouchEventType type) {
    QorPanelButtons::reportPress(sender, type, EVENT_CLICK_GRAPHICSET);
}

void QorGraphicSetPanel::onEnter() {
    QorBasePanel::onEnter();
    runAction(RUNDIRECTION_RIGHT);
}

void QorGraphicSetPanel::onExit() {
    QorBasePanel::onExit();
}
