#include "Classes/View/panel/QorSetPanel.h"

#include <utility>

#include "Classes/View/panel/QorPanelButtons.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetFinder.h"

const char* const pUChrStep[100] = {"不显示", "显示"};
const char* const pUChrAiLevel[100] = {"新手", "入门", "初级", "中级", "高级", "大师", "特级大师"};

namespace {

const char* const kLayout = "qorUI/qorUI_voiceSetup.ExportJson";
const char* const kPressEvent = "EVENT_CLICK_GAMESET";
const int kButtonCount = 4;
const int kRowCount = 2;
const int kTableSize = 100;
const engine::Vec2 kValueCentre(110, 28);

engine::Label* createCaption(const std::string& text) {
    return engine::Label::createWithTTF(text, QorPanelButtons::FONT, QorPanelButtons::FONT_SIZE);
}

}  // namespace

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
    if (stepCaption == nullptr || levelCaption == nullptr || title == nullptr) {
        engine::Log::format("game settings: %s lacks a caption", kLayout);
        return false;
    }
    if (!QorPanelButtons::findButtons(m_pContainer, "Button_%d", kButtonCount, m_pButtons)) {
        return false;
    }

    stepCaption->addChild(createCaption("落子步数:"));
    // The layout's root is the container's parent.
    levelCaption->setPosition(m_pContainer->getParent()->getPosition() + engine::Vec2(193, 247));
    levelCaption->addChild(createCaption("电脑提示:"));
    QorPanelButtons::addPageTitle(title, "游戏设置");
    return true;
}

void QorSetPanel::settingButton(int /*background*/, int showStep, int tipLevel) {
    auto callback = [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        onTouchButton(sender, type);
    };
    addPanelListener(0, QorPanelButtons::textAt(pUChrStep, kTableSize, showStep), callback);
    addPanelListener(1, QorPanelButtons::textAt(pUChrAiLevel, kTableSize, tipLevel), callback);
    addPanelListener(2, "确定", callback);
    addPanelListener(3, "取消", callback);
}

void QorSetPanel::addPanelListener(int index, std::string title,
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

void QorSetPanel::setBtnTitle(int index, std::string text) {
    m_pValueLabels[index] = QorPanelButtons::addValueLabel(m_pButtons[index], text, kValueCentre);
}

void QorSetPanel::setButtonText(int row, int value) {
    if (row < 0 || row >= kRowCount || m_pValueLabels[row] == nullptr) {
        return;
    }
    m_pValueLabels[row]->setString(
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
