#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/ui/Widget.h"

namespace engine {
class Label;
class Node;
namespace ui {
class Button;
}
}  // namespace engine

class QorBasePanel;

// The steps the panels share: reading the layout into the panel, finding their numbered buttons,
// binding them, putting value texts on buttons, reading text tables and answering a press (also
// for the controllers that bind panel buttons to themselves).
class QorPanelButtons {
public:
    // Reads `layout`, finds the container `containerName` in its root and hands both to the
    // panel's clipping; null (with the log line every panel writes) when the container is missing.
    static engine::Node* loadContainer(QorBasePanel* panel, const char* layout,
                                       const char* containerName);
    // Fills buttons[0 .. count - 1] with the container's buttons named by `format` with 1 to
    // count; false (logged) when one is missing.
    static bool findButtons(engine::Node* container, const char* format, int count,
                            engine::ui::Button** buttons);
    // Puts captions[0 .. count - 1] in the panels' font on the container's places "label_1"
    // onwards, each caption ending where its place begins; a missing place goes without.
    static void addRowCaptions(engine::Node* container, const char* const* captions, int count);
    // Tints the settings-page title place `place` and puts `text` on it in the title size and
    // tint, centred where the place stands.
    static void addPageTitle(engine::Node* place, const char* text);
    // Gives `button` the panels' title font and size, the tag `tag` and `callback` for its
    // touches.
    static void bindButton(engine::ui::Button* button, int tag,
                           engine::ui::Widget::TouchCallback callback);
    // Puts `title` on `button` as its own title, then binds it as bindButton does.
    static void bindTitledButton(engine::ui::Button* button, int tag, const std::string& title,
                                 engine::ui::Widget::TouchCallback callback);
    // A label of `text` in the panels' font at size 42, centred at `centre` on `button`.
    static engine::Label* addValueLabel(engine::ui::Button* button, const std::string& text,
                                        const engine::Vec2& centre);
    // Entry `index` of a text table whose first `count` entries are filled; empty for any other
    // index, so a bad value shows a blank text instead of reading past the table.
    static std::string textAt(const char* const* table, int count, int index);
    // The click sound on touch-began; true on touch-ended, the one phase a press acts on.
    static bool pressEnded(engine::ui::Widget::TouchEventType type);
    // The press of every option button: the click sound on touch-began, `eventName` with the
    // button's tag as the user data on touch-ended.
    static void reportPress(engine::Ref* sender, engine::ui::Widget::TouchEventType type,
                            const char* eventName);

    // The buttons of a settings page: the first `rowCount` are option rows, each naming its
    // row's choice in a value label at `labelCentre` of the button (kept in `labels`); the two
    // after them are OK and cancel, which carry their own titles.
    struct OptionPage {
        engine::ui::Button* const* buttons;
        int buttonCount;
        engine::Label** labels;
        int rowCount;
        engine::Vec2 labelCentre;
    };
    // Titles the option rows with rowTitles[0 .. rowCount - 1] and OK and cancel with "确定" and
    // "取消", binding each as bindPageButton does.
    static void bindOptionPage(const OptionPage& page, const std::string* rowTitles,
                               const engine::ui::Widget::TouchCallback& callback);
    // Titles button `index` of `page` (a value label for a row, its own title for OK and
    // cancel) and binds it with the tag `index`; an index outside the page is ignored.
    static void bindPageButton(const OptionPage& page, int index, const std::string& title,
                               engine::ui::Widget::TouchCallback callback);
    // Puts a value label of `title` on the button of option row `row`; other rows are ignored.
    static void addOptionLabel(const OptionPage& page, int row, const std::string& title);
    // Shows `text` in the value label of option row `row` once it has one; other rows are
    // ignored.
    static void setOptionText(const OptionPage& page, int row, const std::string& text);

    // The font of every title and value text.
    static const char* const FONT;
    // The size of every title and value text.
    static const int FONT_SIZE = 42;
};
