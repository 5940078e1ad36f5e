#include "Classes/View/panel/QorSoundSetPanel.h"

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
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"

// The button offers the opposite of the current state: "关闭" while effects are on (1).
const char* const pChrSystem[2] = {"开启", "关闭"};
const char* const pChrButton[5] = {"声音1", "声音2", "声音3", "声音4", "关闭"};

namespace {

const char* const kLayout = "qorUI/qorUI_voiceSetup.ExportJson";
const char* const kContainer = "Panel_1";
const char* const kFont = "fonts/Marker Felt.ttf";
const float kFontSize = 42;
const engine::Vec2 kOptionLabelPosition(110, 28);
const engine::Vec2 kEffectCaptionOffset(234, 352);
// The button-sound button previews its new choice itself, so it plays no click of its own.
const int kButtonSoundRow = 1;

// Entry `index` of the option table of `row`; empty outside the table.
const char* optionText(int row, int index) {
    if (row == 0) {
        return index >= 0 && index < 2 ? pChrSystem[index] : "";
    }
    return index >= 0 && index < 5 ? pChrButton[index] : "";
}

// Sets the text of the text widget `name` in `container`, when there is one.
engine::ui::Text* setText(engine::Node* container, const char* name, const char* text) {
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
    engine::ui::Widget* root = engine::ui::LayoutReader::widgetFromFile(kLayout);
    m_pContainer = engine::ui::WidgetFinder::childByName(root, kContainer);
    if (m_pContainer == nullptr) {
        engine::Log::write("按钮容器加载失败了！");
        return false;
    }
    setClipping(root, m_pContainer);

    if (engine::ui::Text* effectCaption = setText(m_pContainer, "Label_1", "声音:")) {
        effectCaption->setPosition(root->getPosition() + kEffectCaptionOffset);
    }
    setText(m_pContainer, "Label_2", "按键声音:");
    setText(m_pContainer, "Label_title", "声音设置");

    char name[16];
    for (int i = 0; i < kButtonCount; ++i) {
        std::snprintf(name, sizeof(name), "Button_%d", i + 1);
        m_pButtons[i] = dynamic_cast<engine::ui::Button*>(
            engine::ui::WidgetFinder::childByName(m_pContainer, name));
        if (m_pButtons[i] == nullptr) {
            engine::Log::format("sound page: its layout has no button \"%s\"", name);
            return false;
        }
    }
    return true;
}

void QorSoundSetPanel::settingButton(int effect, int button) {
    auto callback = [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        onTouchButton(sender, type);
    };
    addPanelListener(0, optionText(0, effect), callback);
    addPanelListener(1, optionText(1, button), callback);
    addPanelListener(2, "确定", callback);
    addPanelListener(3, "取消", callback);
}

void QorSoundSetPanel::addPanelListener(int index, std::string title,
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
    button->setTitleFontSize(kFontSize);
    button->addTouchEventListener(std::move(callback));
    button->setTag(index);
}

void QorSoundSetPanel::setBtnTitle(int row, std::string title) {
    engine::Label* label = engine::Label::createWithTTF(title, kFont, kFontSize);
    label->setPosition(kOptionLabelPosition);
    m_pButtons[row]->addChild(label);
    m_pOptionLabels[row] = label;
}

void QorSoundSetPanel::setButtonText(int row, int index) {
    if (row >= 0 && row < kRowCount && m_pOptionLabels[row] != nullptr) {
        m_pOptionLabels[row]->setString(optionText(row, index));
    }
}

void QorSoundSetPanel::setButtonEnable(int row, bool on) {
    if (row < 0 || row >= kButtonCount) {
        return;
    }
    m_pButtons[row]->setBright(on);
    m_pButtons[row]->setEnabled(on);
}

void QorSoundSetPanel::onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    if (type == engine::ui::Widget::TouchEventType::BEGAN) {
        if (tag != kButtonSoundRow) {
            QorMusicUtil::doPlayeEffectMusic(EFFECT_MUSIC_BUTTON);
        }
    } else if (type == engine::ui::Widget::TouchEventType::ENDED) {
        engine::Director::instance().getEventDispatcher().dispatchCustomEvent(
            EVENT_CLICK_SOUNDSET, reinterpret_cast<void*>(static_cast<intptr_t>(tag)));
    }
}

void QorSoundSetPanel::onEnter() {
    QorBasePanel::onEnter();
    runAction(RUNDIRECTION_RIGHT);
}

void QorSoundSetPanel::onExit() {
    QorBasePanel::onExit();
}
