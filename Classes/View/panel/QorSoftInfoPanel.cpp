/*
 * Shows the product title and a version line, with one button to close the page. InitLayer adds
 * both lines and binds the button itself, so the panel is ready to use when create returns it. The
 * version line starts empty and addVersion fills it later through the label pointer kept for that
 * purpose. A finished press is only announced as an event, for a listener to act on.
 */
#include "Classes/View/panel/QorSoftInfoPanel.h"

#include <utility>

#include "Classes/View/panel/QorPanelButtons.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetFinder.h"

namespace {

const char* const kLayout = "qorUI/qorUI_softinfo.ExportJson";
const char* const kProductTitle = "五子棋";
const char* const kLabelFont = "Arial";
const float kLabelSize = 34;
const char* const kCloseEvent = "EVENT_CLICK_MENU_SOFTINFO";

// A left-aligned line of text whose middle left sits at the origin of the container's child
// `placeName`; the child only marks the place in the layout.
engine::Label* addLine(engine::Node* container, const char* placeName, const std::string& text) {
    engine::Label* label = engine::Label::createWithSystemFont(
        text, kLabelFont, kLabelSize, engine::Size(), engine::TextHAlignment::LEFT,
        engine::TextVAlignment::TOP);
    // With the anchor at the middle of the left edge, a longer text grows to the right and its
    // start stays in place.
    label->setAnchorPoint(engine::Vec2(0, 0.5f));
    // The label gets no position of its own, so it lies at its parent's origin. Without the named
    // place it goes to the container instead: the line is still shown and the panel is still
    // created.
    if (engine::Node* place = engine::ui::WidgetFinder::childByName(container, placeName)) {
        place->addChild(label);
    } else {
        engine::Log::format("about panel: its layout has no \"%s\"", placeName);
        container->addChild(label);
    }
    return label;
}

}  // namespace

// The pointers stay null until InitLayer has run.
QorSoftInfoPanel::QorSoftInfoPanel()
    : m_pContainer(nullptr), m_pCloseButton(nullptr), m_pVersionLabel(nullptr) {}

QorSoftInfoPanel* QorSoftInfoPanel::create() {
    return engine::createAutoreleased<QorSoftInfoPanel>(&QorSoftInfoPanel::initPanel);
}

bool QorSoftInfoPanel::initPanel() {
    return engine::LayerColor::init() && InitLayer();
}

bool QorSoftInfoPanel::InitLayer() {
    m_pContainer = QorPanelButtons::loadContainer(this, kLayout, "Panel_1");
    if (m_pContainer == nullptr) {
        return false;
    }
    addLine(m_pContainer, "Label_1", kProductTitle);
    // Made empty so that addVersion has a label to write to. addLine returns the label whether or
    // not the layout has the place, so the pointer is set in both cases.
    m_pVersionLabel = addLine(m_pContainer, "Label_2", "");
    // A child that is missing or of another type gives null here; the listener call below then
    // does nothing.
    m_pCloseButton = dynamic_cast<engine::ui::Button*>(
        engine::ui::WidgetFinder::childByName(m_pContainer, "btn_1"));
    // Has to follow the lookup above, because the binding goes through m_pCloseButton.
    settingButton();
    return true;
}

void QorSoftInfoPanel::settingButton() {
    // The callback holds a plain pointer to this panel, so it must not run after the panel is
    // gone.
    addPanelListener(0, "关闭",
                     [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                         onTouchButton(sender, type);
                     });
}

void QorSoftInfoPanel::addPanelListener(int index, std::string title,
                                        engine::ui::Widget::TouchCallback callback) {
    if (index != 0 || m_pCloseButton == nullptr) {
        return;
    }
    QorPanelButtons::bindTitledButton(m_pCloseButton, index, title, std::move(callback));
}

void QorSoftInfoPanel::onTouchButton(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (QorPanelButtons::pressEnded(type)) {
        // The event carries no button index, as the page has a single button.
        engine::Director::instance().getEventDispatcher().dispatchCustomEvent(kCloseEvent);
    }
}

// Needs a panel whose InitLayer succeeded, since the label is used without a test.
void QorSoftInfoPanel::addVersion(std::string version) {
    m_pVersionLabel->setString(version);
}

void QorSoftInfoPanel::onEnter() {
    QorBasePanel::onEnter();
    runAction(RUNDIRECTION_RIGHT);
}

void QorSoftInfoPanel::onExit() {
    QorBasePanel::onExit();
}
