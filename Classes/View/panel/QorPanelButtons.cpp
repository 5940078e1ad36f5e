/*
 * Holds the steps that panels share, as static functions without state of their own; the caller
 * owns the button and label arrays. A panel first loads its container, then looks its buttons up
 * by number, then binds each with a tag equal to its zero-based index. On a touch that tag comes
 * back through reportPress, which sends it out as a custom event. Option pages follow the same
 * path, with one index range covering the rows first and then OK and cancel.
 */
#include "Classes/View/panel/QorPanelButtons.h"

#include <cstdint>
#include <cstdio>
#include <utility>

#include "Classes/Data/QorMusicUtil.h"
#include "Classes/View/panel/QorBasePanel.h"
#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetFinder.h"

const char* const QorPanelButtons::FONT = "fonts/Marker Felt.ttf";

namespace {

const engine::Color3B kPageTitleTint(117, 176, 136);
const float kPageTitleSize = 50;

}  // namespace

// The container is checked before the panel is touched, so on null the panel's clipping has not
// been set and the caller can simply fail its own init.
engine::Node* QorPanelButtons::loadContainer(QorBasePanel* panel, const char* layout,
                                             const char* containerName) {
    engine::ui::Widget* root = engine::ui::LayoutReader::widgetFromFile(layout);
    engine::Node* container = engine::ui::WidgetFinder::childByName(root, containerName);
    if (container == nullptr) {
        engine::Log::write("按钮容器加载失败了！");
        return nullptr;
    }
    panel->setClipping(root, container);
    return container;
}

// Layout names count from 1 while the array and the tags count from 0, so with "btn_%d" buttons[0]
// is "btn_1". The search stops at the first name that is missing or is not a Button: if the third
// fails, the first two entries are filled, the third is null and later ones keep their old values.
// Callers should therefore use the array only after true.
bool QorPanelButtons::findButtons(engine::Node* container, const char* format, int count,
                                  engine::ui::Button** buttons) {
    for (int i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof(name), format, i + 1);
        buttons[i] = dynamic_cast<engine::ui::Button*>(
            engine::ui::WidgetFinder::childByName(container, name));
        if (buttons[i] == nullptr) {
            engine::Log::format("panel layout has no button \"%s\"", name);
            return false;
        }
    }
    return true;
}

void QorPanelButtons::addRowCaptions(engine::Node* container, const char* const* captions,
                                     int count) {
    for (int i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof(name), "label_%d", i + 1);
        if (engine::Node* place = engine::ui::WidgetFinder::childByName(container, name)) {
            engine::Label* caption = engine::Label::createWithTTF(captions[i], FONT, FONT_SIZE);
            place->addChild(caption);
            // With anchor x at 1 the caption's right edge stays fixed, so captions of different
            // lengths line up on the right and grow to the left.
            caption->setAnchorPoint(engine::Vec2(1, 0.5f));
        }
    }
}

void QorPanelButtons::addPageTitle(engine::Node* place, const char* text) {
    place->setColor(kPageTitleTint);
    // A tint colours only its own node's drawing, so the title carries it too. It stands on the
    // place's anchor, where the pages that write into the place show their titles.
    engine::Label* title = engine::Label::createWithTTF(text, FONT, kPageTitleSize);
    title->setColor(kPageTitleTint);
    title->setPosition(place->getAnchorPointInPoints());
    place->addChild(title);
}

// Font and size are set even for buttons without a title of their own; option rows show their text
// in a separate label instead.
void QorPanelButtons::bindButton(engine::ui::Button* button, int tag,
                                 engine::ui::Widget::TouchCallback callback) {
    button->setTitleFontName(FONT);
    button->setTitleFontSize(FONT_SIZE);
    button->addTouchEventListener(std::move(callback));
    button->setTag(tag);
}

void QorPanelButtons::bindTitledButton(engine::ui::Button* button, int tag,
                                       const std::string& title,
                                       engine::ui::Widget::TouchCallback callback) {
    button->setTitleText(title);
    bindButton(button, tag, std::move(callback));
}

engine::Label* QorPanelButtons::addValueLabel(engine::ui::Button* button, const std::string& text,
                                              const engine::Vec2& centre) {
    engine::Label* label = engine::Label::createWithTTF(text, FONT, FONT_SIZE);
    label->setPosition(centre);
    button->addChild(label);
    return label;
}

// With rowCount 3 and buttonCount 5 the rows get tags 0 to 2, OK gets 3 and cancel gets 4. With
// buttonCount 4 the cancel call is dropped by the range check in bindPageButton.
void QorPanelButtons::bindOptionPage(const OptionPage& page, const std::string* rowTitles,
                                     const engine::ui::Widget::TouchCallback& callback) {
    for (int row = 0; row < page.rowCount; ++row) {
        bindPageButton(page, row, rowTitles[row], callback);
    }
    bindPageButton(page, page.rowCount, "确定", callback);
    bindPageButton(page, page.rowCount + 1, "取消", callback);
}

void QorPanelButtons::bindPageButton(const OptionPage& page, int index, const std::string& title,
                                     engine::ui::Widget::TouchCallback callback) {
    if (index < 0 || index >= page.buttonCount) {
        return;
    }
    if (index < page.rowCount) {
        addOptionLabel(page, index, title);
        bindButton(page.buttons[index], index, std::move(callback));
    } else {
        bindTitledButton(page.buttons[index], index, title, std::move(callback));
    }
}

void QorPanelButtons::addOptionLabel(const OptionPage& page, int row, const std::string& title) {
    if (row >= 0 && row < page.rowCount) {
        // Each call adds a new label and replaces the kept pointer, so a later change of text
        // belongs in setOptionText, which reuses the label.
        page.labels[row] = addValueLabel(page.buttons[row], title, page.labelCentre);
    }
}

void QorPanelButtons::setOptionText(const OptionPage& page, int row, const std::string& text) {
    // The null check tells a row without a label from one that has it, so the owner must start its
    // labels array as nulls.
    if (row >= 0 && row < page.rowCount && page.labels[row] != nullptr) {
        page.labels[row]->setString(text);
    }
}

std::string QorPanelButtons::textAt(const char* const* table, int count, int index) {
    // A null entry inside the range also gives an empty string, because building a std::string
    // from a null pointer is undefined.
    if (index < 0 || index >= count || table[index] == nullptr) {
        return std::string();
    }
    return table[index];
}

// Moved and cancelled touches give false and make no sound, so a press that is cancelled was heard
// but has no effect.
bool QorPanelButtons::pressEnded(engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::BEGAN) {
        QorMusicUtil::doPlayeEffectMusic(EFFECT_MUSIC_BUTTON);
    }
    return type == engine::ui::Widget::TouchEventType::ENDED;
}

void QorPanelButtons::reportPress(engine::Ref* sender, engine::ui::Widget::TouchEventType type,
                                  const char* eventName) {
    if (pressEnded(type)) {
        // The tag itself travels in the pointer value, so a listener must cast the user data back
        // to an integer and never dereference it. Button 0 arrives as a null pointer, which is a
        // valid press. The sender must be a Node, as the bound buttons are.
        const intptr_t tag = static_cast<engine::Node*>(sender)->getTag();
        engine::Director::instance().getEventDispatcher().dispatchCustomEvent(
            eventName, reinterpret_cast<void*>(tag));
    }
}
