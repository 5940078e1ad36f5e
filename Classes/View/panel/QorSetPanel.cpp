#include "Classes/View/panel/QorSetPanel.h"

#include <cstdint>
#include <cstdio>
#include <utility>

#include "Classes/Data/QorMusicUtil.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetFinder.h"

const char* const pUChrStep[100] = {"不显示", "显示"};
const char* const pUChrAiLevel[100] = {"新手", "入门", "初级", "中级", "高级", "大师", "特级大师"};

namespace {

const char* const kLayout = "qorUI/qorUI_voiceSetup.ExportJson";
const char* const kFont = "fonts/Marker Felt.ttf";
const char* const kPressEvent = "EVENT_CLICK_GAMESET";
const int kButtonCount = 4;
const int kRowCount = 2;

// Entry `index` of a text table; empty for an index the table does not fill, so a bad setting
// shows a blank value instead of reading past the texts.
std::string tableEntry(const char* const table[100], int index) {
    if (index < 0 || index >= 100 || table[index] == nullptr) {
        return std::string();
    }
    return table[index];
}

engine::Label* createCaption(const std::string& text, float size) {
    return engine::Label::createWithTTF(text, kFont, size);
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
    engine::ui::Widget* root = engine::ui::LayoutReader::widgetFromFile(kLayout);
    m_pContainer = engine::ui::WidgetFinder::childByName(root, "Panel_1");
    if (m_pContainer == nullptr) {
        engine::Log::write("按钮容器加载失败了！");
        return false;
    }
    engine::Node* stepCaption = engine::ui::WidgetFinder::childByName(m_pContainer, "Label_1");
    engine::Node* levelCaption = engine::ui::WidgetFinder::childByName(m_pContainer, "Label_2");
    engine::Node* title = engine::ui::WidgetFinder::childByName(m_pContainer, "Label_title");
    if (stepCaption == nullptr || levelCaption == nullptr || title == nullptr) {
        engine::Log::format("game settings: %s lacks a caption", kLayout);
        return false;
    }
    for (int i = 0; i < kButtonCount; ++i) {
        char name[16];
        std::snprintf(name, sizeof(name), "Button_%d", i + 1);
        m_pButtons[i] = dynamic_cast<engine::ui::Button*>(
            engine::ui::WidgetFinder::childByName(m_pContainer, name));
        if (m_pButtons[i] == nullptr) {
            engine::Log::format("game settings: %s has no button \"%s\"", kLayout, name);
            return false;
        }
    }
    setClipping(root, m_pContainer);

    stepCaption->addChild(createCaption("落子步数:", 42));
    levelCaption->setPosition(root->getPosition() + engine::Vec2(193, 247));
    levelCaption->addChild(createCaption("电脑提示:", 42));
    title->setColor(engine::Color3B(117, 176, 136));
    title->addChild(createCaption("游戏设置", 50));
    return true;
}

void QorSetPanel::settingButton(int /*background*/, int showStep, int tipLevel) {
    auto callback = [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        onTouchButton(sender, type);
    };
    addPanelListener(0, tableEntry(pUChrStep, showStep), callback);
    addPanelListener(1, tableEntry(pUChrAiLevel, tipLevel), callback);
    addPanelListener(2, "确定", callback);
    addPanelListener(3, "取消", callback);
}

void QorSetPanel::addPanelListener(int index, std::string title,
                                   engine::ui::Widget::TouchCallback callback) {
    if (index < 0 || index >= kButtonCount) {
        return;
    }
    engine::ui::Button* button = m_pButtons[index];
    if (index < kRowCount) {
        setBtnTitle(index, std::move(title));
    } else {
        button->setTitleText(title);
    }
    button->setTitleFontName(kFont);
    button->setTitleFontSize(42);
    button->addTouchEventListener(std::move(callback));
    button->setTag(index);
}

void QorSetPanel::setBtnTitle(int index, std::string text) {
    engine::Label* label = createCaption(text, 42);
    label->setPosition(110, 28);
    m_pButtons[index]->addChild(label);
    m_pValueLabels[index] = label;
}

void QorSetPanel::setButtonText(int row, int value) {
    if (row < 0 || row >= kRowCount || m_pValueLabels[row] == nullptr) {
        return;
    }
    m_pValueLabels[row]->setString(tableEntry(row == 0 ? pUChrStep : pUChrAiLevel, value));
}

void QorSetPanel::onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::BEGAN) {
        QorMusicUtil::doPlayeEffectMusic(EFFECT_MUSIC_BUTTON);
    } else if (type == engine::ui::Widget::TouchEventType::ENDED) {
        const intptr_t index = static_cast<engine::Node*>(sender)->getTag();
        engine::Director::instance().getEventDispatcher().dispatchCustomEvent(
            kPressEvent, reinterpret_cast<void*>(index));
    }
}

void QorSetPanel::onEnter() {
    QorBasePanel::onEnter();
    runAction(RUNDIRECTION_RIGHT);
}

void QorSetPanel::onExit() {
    QorBasePanel::onExit();
}
