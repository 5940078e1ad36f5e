#include "Classes/View/panel/QorOnlineHelpPanel.h"

#include <utility>

#include "Classes/Data/QorPreLoadingWord.h"
#include "Classes/View/panel/QorPanelButtons.h"
#include "Classes/View/panel/QorPanelLayout.h"
#include "engine/base/Create.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace {

const char* const kLayout = "qorUI/qorUI_onlineHelp.ExportJson";
const char* const kConfirmEvent = "EVENT_CLICK_ONLINE_HELP_CONFIRM_BUTTON";
const char* const kChannelIndent = "        ";
const float kContentTop = 1000;
const float kLineGap = 25;
const int kSliderPercent = 12;

// One content line: a built-in text (or, with key 0, the channel line), its size and whether it
// is a yellow heading.
struct ContentLine {
    int key;
    float size;
    bool heading;
};

const ContentLine kContent[] = {
    {1, 30, true}, {2, 26, false}, {3, 30, true}, {4, 26, false}, {5, 30, true}, {0, 26, false},
};

}  // namespace

QorOnlineHelpPanel::QorOnlineHelpPanel()
    : m_pPanel(nullptr),
      m_pButton(nullptr),
      m_pSlider(nullptr),
      m_pContentNode(nullptr),
      m_pScrollView(nullptr) {}

QorOnlineHelpPanel::~QorOnlineHelpPanel() = default;

QorOnlineHelpPanel* QorOnlineHelpPanel::create(const std::string& text) {
    return engine::createAutoreleased<QorOnlineHelpPanel>(&QorOnlineHelpPanel::initPanel, text);
}

bool QorOnlineHelpPanel::initPanel(const std::string& text) {
    m_strContent = kChannelIndent + text;
    return engine::LayerColor::init() && InitLayer();
}

bool QorOnlineHelpPanel::InitLayer() {
    m_pPanel = QorPanelButtons::loadContainer(this, kLayout, "Panel_1");
    if (m_pPanel == nullptr) {
        return false;
    }
    m_pButton = dynamic_cast<engine::ui::Button*>(QorPanelLayout::namedChild(m_pPanel, "btn_1"));
    if (m_pButton == nullptr) {
        return false;
    }
    addBtnListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        onTouchButton(sender, type);
    });
    if (!addScrollView()) {
        return false;
    }
    addSlider();
    return true;
}

void QorOnlineHelpPanel::addBtnListener(engine::ui::Widget::TouchCallback callback) {
    m_pButton->addTouchEventListener(std::move(callback));
    m_pButton->setTitleFontName(QorPanelButtons::FONT);
}

bool QorOnlineHelpPanel::addScrollView() {
    m_pScrollView =
        dynamic_cast<engine::ui::ScrollView*>(QorPanelLayout::namedChild(m_pPanel, "ScrollView_1"));
    if (m_pScrollView == nullptr) {
        return false;
    }
    m_pContentNode = QorPanelLayout::namedChild(m_pScrollView, "lbl_content");
    if (m_pContentNode == nullptr) {
        return false;
    }
    setContentText(m_pContentNode);
    return true;
}

void QorOnlineHelpPanel::setContentText(engine::Node* node) {
    QorPreLoadingWord* words = QorPreLoadingWord::getInstance();
    float y = kContentTop;
    for (const ContentLine& line : kContent) {
        const std::string text = line.key != 0 ? words->getWord(line.key) : m_strContent;
        engine::Label* label = engine::Label::createWithSystemFont(text, "Arial", line.size);
        if (line.heading) {
            label->setColor(engine::Color3B(255, 255, 0));
        }
        label->setAnchorPoint(engine::Vec2(0, 1));
        label->setPosition(engine::Vec2(0, y));
        // Whole units, so the lines do not drift by fractions of a point.
        y = static_cast<float>(static_cast<int>(y - label->getContentSize().height - kLineGap));
        node->addChild(label);
    }
}

void QorOnlineHelpPanel::addSlider() {
    m_pSlider = dynamic_cast<engine::ui::Slider*>(QorPanelLayout::namedChild(m_pPanel, "Slider_1"));
    if (m_pSlider == nullptr) {
        return;
    }
    m_pSlider->setPercent(kSliderPercent);
    m_pSlider->setVisible(false);
}

void QorOnlineHelpPanel::onTouchButton(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (QorPanelButtons::pressEnded(type)) {
        engine::Director::instance().getEventDispatcher().dispatchCustomEvent(kConfirmEvent);
    }
}

void QorOnlineHelpPanel::onEnter() {
    QorBasePanel::onEnter();
    runAction(RUNDIRECTION_RIGHT);
}

void QorOnlineHelpPanel::onExit() {
    QorBasePanel::onExit();
}
