#include "Classes/View/panel/QorFunctionSetPanel.h"

#include <cstdio>
#include <utility>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetFinder.h"

namespace {

const char* const kLayout = "qorUI/qorUI_setup.ExportJson";
const char* const kFont = "fonts/Marker Felt.ttf";
const char* const kTouchEvent = "EVENT_CLICK_FUNCTIONSET_TOUCH";
const int kButtonCount = 2;

}  // namespace

QorFunctionSetPanel::QorFunctionSetPanel() : m_pContainer(nullptr), m_pButtons{nullptr} {}

QorFunctionSetPanel::~QorFunctionSetPanel() = default;

QorFunctionSetPanel* QorFunctionSetPanel::create() {
    return engine::createAutoreleased<QorFunctionSetPanel>(&QorFunctionSetPanel::initPanel);
}

bool QorFunctionSetPanel::initPanel() {
    return engine::LayerColor::init() && InitLayer();
}

bool QorFunctionSetPanel::InitLayer() {
    engine::ui::Widget* root = engine::ui::LayoutReader::widgetFromFile(kLayout);
    m_pContainer = engine::ui::WidgetFinder::childByName(root, "Panel_1");
    if (m_pContainer == nullptr) {
        engine::Log::write("按钮容器加载失败了！");
        return false;
    }
    for (int i = 0; i < kButtonCount; ++i) {
        char name[16];
        std::snprintf(name, sizeof(name), "Button_%d", i + 1);
        m_pButtons[i] = dynamic_cast<engine::ui::Button*>(
            engine::ui::WidgetFinder::childByName(m_pContainer, name));
        if (m_pButtons[i] == nullptr) {
            engine::Log::format("function settings: %s has no button \"%s\"", kLayout, name);
            return false;
        }
    }
    setClipping(root, m_pContainer);
    return true;
}

void QorFunctionSetPanel::addBtnPanelListener(int index, std::string title,
                                              engine::ui::Widget::TouchCallback callback) {
    if (index < 0 || index >= kButtonCount) {
        return;
    }
    engine::ui::Button* button = m_pButtons[index];
    button->setTag(index);
    button->setTitleFontName(kFont);
    button->setTitleFontSize(42);
    setBtnTitle(index, std::move(title));
    button->addTouchEventListener(std::move(callback));
}

void QorFunctionSetPanel::setBtnTitle(int index, std::string title) {
    engine::Label* label = engine::Label::createWithTTF(title, kFont, 42);
    label->setPosition(98, 28);
    m_pButtons[index]->addChild(label);
}

bool QorFunctionSetPanel::onTouch() {
    engine::Director::instance().getEventDispatcher().dispatchCustomEvent(kTouchEvent);
    return true;
}

void QorFunctionSetPanel::onEnter() {
    QorBasePanel::onEnter();
    runAction(RUNDIRECTION_RIGHT);
    setTouchEffect(true);
}

void QorFunctionSetPanel::onExit() {
    QorBasePanel::onExit();
}
