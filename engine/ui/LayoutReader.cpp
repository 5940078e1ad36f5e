/*
 * Turns the JSON text of a layout file into a widget tree, or logs why it cannot and gives null.
 * widgetFromFile loads the text and hands it to widgetFromText, which parses it, checks the
 * top-level members and gives "root" to a TreeBuilder. The builder recurses: it makes a widget by
 * class name, applies common members, options and size, then builds and attaches the children. One
 * error string, owned by widgetFromText, is shared by the builder and the LayoutFields readers,
 * and the tree is returned only if that string is still empty at the end.
 */
#include "engine/ui/LayoutReader.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutFields.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {
namespace ui {

namespace {

constexpr const char* FORMAT = "qor-layout";
// Compared for equality, so an absent version (read as 0) and a version 2 are both refused. The
// log message in widgetFromText spells out this number and the format name, so it has to change
// along with the constants.
constexpr int VERSION = 1;
// Deeper trees than this are refused rather than risk the stack on a hostile file.
constexpr int MAX_DEPTH = 64;

// LayoutFields::choice gives a position in this list and applyText casts it to TextHAlignment, so
// the entries must stand in the enum's order. V_ALIGNS is tied to TextVAlignment in the same way.
const char* const H_ALIGNS[] = {"left", "center", "right", nullptr};
const char* const V_ALIGNS[] = {"top", "center", "bottom", nullptr};
// Cast by position to EditBox::InputMode, so "phone" becomes the enumerator with value 3. Reorder
// or insert entries only together with the enum; the first entry is also the default.
const char* const INPUT_MODES[] = {"any", "email",   "numeric",    "phone",
                                   "url", "decimal", "singleLine", nullptr};
// Tied by position to EditBox::KeyboardReturnType, again with the first entry as the default.
const char* const RETURN_TYPES[] = {"default", "done", "send", "search", "go", nullptr};

// One build of one file: the first error wins and refuses the whole tree.
class TreeBuilder {
public:
    // Borrows the string, which must outlive the builder. If it already holds a message, build
    // skips the root's children and returns null.
    explicit TreeBuilder(std::string* error) : m_error(error) {}

    // Builds the widget described by `value`, child `index` of the widget at `parentPath`
    // (empty for the root). Messages name it by its path: "root/Panel_1/#2" for the third,
    // unnamed, child of "Panel_1".
    Widget* build(const rapidjson::Value& value, const std::string& parentPath, size_t index,
                  int depth) {
        auto pathOf = [&parentPath](const std::string& step) {
            return parentPath.empty() ? step : parentPath + "/" + step;
        };
        std::string path = pathOf(parentPath.empty() ? "root" : "#" + std::to_string(index));
        if (!value.IsObject()) {
            fail(path + " must be an object");
            return nullptr;
        }
        // The root has depth 0, so 65 levels pass and a widget at depth 65 is refused.
        if (depth > MAX_DEPTH) {
            fail(path + " is nested too deeply");
            return nullptr;
        }
        // This first reader only fetches the name, so a mistyped name is reported under the index
        // path. The second reader reports under the named path, such as "root/Panel_1/ok" in place
        // of "root/Panel_1/#2".
        LayoutFields fields(value, path, m_error);
        std::string name = fields.text("name", "");
        if (!name.empty()) {
            path = pathOf(name);
        }
        LayoutFields named(value, path, m_error);
        std::string kind = named.text("class", "");
        Widget* widget = make(kind);
        // An absent or mistyped "class" reads as "" and matches no class either. For a mistyped
        // one LayoutFields has already recorded its own error, which fail then keeps.
        if (!widget) {
            fail(path + ": unknown class \"" + kind + "\"");
            return nullptr;
        }
        applyCommon(widget, name, named);
        if (const rapidjson::Value* options = named.object("options")) {
            applyOptions(widget, LayoutFields(*options, path + " options", m_error));
        }
        // Comes after the options, so an explicit size has the last word, and before the children,
        // because a ListView reads its own width whenever an added item makes it arrange. Without
        // the member the widget keeps the size it has.
        if (named.has("size")) {
            widget->setContentSize(named.size("size", Size()));
        }
        if (const rapidjson::Value* children = named.array("children")) {
            for (rapidjson::SizeType i = 0; i < children->Size() && m_error->empty(); ++i) {
                Widget* child = build((*children)[i], path, i, depth + 1);
                if (child) {
                    // A virtual call: a ScrollView puts the child into its inner container, a
                    // ListView makes it an item. The child is complete by now, including the z
                    // order that ScrollView passes on.
                    widget->addLayoutChild(child);
                }
            }
        }
        // Errors in members or children do not return early, so they are caught here. The
        // unfinished widget is autoreleased and needs no freeing by hand.
        return m_error->empty() ? widget : nullptr;
    }

private:
    void fail(const std::string& message) {
        if (m_error->empty()) {
            *m_error = message;
        }
    }

    // Matches the name exactly, case included; null when no entry fits. A new widget class needs a
    // row here and, if it has options, a branch in applyOptions.
    static Widget* make(const std::string& kind) {
        // The casts give the lambdas the return type Widget*; one returning Button* would not
        // convert to this function pointer type.
        static const struct {
            const char* name;
            Widget* (*create)();
        } classes[] = {
            {"Widget", [] { return Widget::create(); }},
            {"Layout", [] { return static_cast<Widget*>(Layout::create()); }},
            {"Button", [] { return static_cast<Widget*>(Button::create()); }},
            {"Text", [] { return static_cast<Widget*>(Text::create()); }},
            {"ImageView", [] { return static_cast<Widget*>(ImageView::create()); }},
            {"EditBox", [] { return static_cast<Widget*>(EditBox::create(Size())); }},
            {"ScrollView", [] { return static_cast<Widget*>(ScrollView::create()); }},
            {"ListView", [] { return static_cast<Widget*>(ListView::create()); }},
            {"Slider", [] { return static_cast<Widget*>(Slider::create()); }},
        };
        for (const auto& c : classes) {
            if (kind == c.name) {
                return c.create();
            }
        }
        return nullptr;
    }

    // Tag, anchor and touchEnabled fall back to the widget's current value, so what a constructor
    // has set survives: a ScrollView stays touchable when the file says nothing. The other members
    // fall back to fixed values.
    static void applyCommon(Widget* widget, const std::string& name, const LayoutFields& f) {
        widget->setName(name);
        widget->setTag(f.integer("tag", widget->getTag()));
        widget->setPosition(f.point("position", Vec2()));
        widget->setAnchorPoint(f.point("anchor", widget->getAnchorPoint()));
        Vec2 scale = f.numberOrPair("scale", Vec2(1, 1));
        widget->setScale(scale.x, scale.y);
        widget->setRotation(f.number("rotation", 0));
        widget->setLocalZOrder(f.integer("zOrder", 0));
        widget->setVisible(f.flag("visible", true));
        widget->setColor(f.color("color", Color3B::WHITE));
        // The range check comes before the narrowing cast, so 256 is an error instead of wrapping
        // to 0.
        widget->setOpacity(static_cast<uint8_t>(f.integerIn("opacity", 255, 0, 255)));
        widget->setTouchEnabled(f.flag("touchEnabled", widget->isTouchEnabled()));
        widget->setEnabled(f.flag("enabled", true));
        widget->setBright(f.flag("bright", true));
    }

    // The most derived class is tested first. A ListView is also a ScrollView and a Layout, so
    // with the Layout test on top it would lose its scroll and margin options. A plain Widget
    // matches no branch and its options are ignored.
    static void applyOptions(Widget* widget, const LayoutFields& f) {
        if (auto* list = dynamic_cast<ListView*>(widget)) {
            applyPanel(list, f);
            applyScroll(list, f);
            list->setItemsMargin(f.number("itemsMargin", 0));
        } else if (auto* scroll = dynamic_cast<ScrollView*>(widget)) {
            applyPanel(scroll, f);
            applyScroll(scroll, f);
        } else if (auto* panel = dynamic_cast<Layout*>(widget)) {
            applyPanel(panel, f);
        } else if (auto* button = dynamic_cast<Button*>(widget)) {
            applyButton(button, f);
        } else if (auto* text = dynamic_cast<Text*>(widget)) {
            applyText(text, f);
        } else if (auto* image = dynamic_cast<ImageView*>(widget)) {
            image->loadTexture(f.picture("picture"));
        } else if (auto* box = dynamic_cast<EditBox*>(widget)) {
            applyEditBox(box, f);
        } else if (auto* slider = dynamic_cast<Slider*>(widget)) {
            slider->loadBarTexture(f.picture("bar"));
            slider->loadProgressBarTexture(f.picture("progress"));
            slider->loadSlidBallTexture(f.picture("ball"));
            slider->setPercent(f.integerIn("percent", 0, 0, 100));
        }
    }

    // Without "backgroundColor" no fill is set, and "backgroundOpacity" is then not even read.
    // Clipping falls back to the panel's own setting, which the ScrollView constructor has turned
    // on.
    static void applyPanel(Layout* panel, const LayoutFields& f) {
        if (f.has("backgroundColor")) {
            panel->setBackgroundColor(
                f.color("backgroundColor", Color3B::WHITE),
                static_cast<uint8_t>(f.integerIn("backgroundOpacity", 255, 0, 255)));
        }
        if (f.has("background")) {
            panel->setBackgroundPicture(f.picture("background"));
        }
        panel->setClippingEnabled(f.flag("clipping", panel->isClippingEnabled()));
    }

    static void applyScroll(ScrollView* view, const LayoutFields& f) {
        if (f.has("innerSize")) {
            view->setInnerContainerSize(f.size("innerSize", Size()));
        }
    }

    static void applyButton(Button* button, const LayoutFields& f) {
        button->loadTextureNormal(f.picture("normal"));
        button->loadTexturePressed(f.picture("pressed"));
        button->loadTextureDisabled(f.picture("disabled"));
        button->setTitleFontName(f.text("titleFont", button->getTitleFontName()));
        button->setTitleFontSize(f.number("titleSize", button->getTitleFontSize()));
        button->setTitleColor(f.color("titleColor", button->getTitleColor()));
        button->setTitleText(f.text("titleText", ""));
    }

    static void applyText(Text* text, const LayoutFields& f) {
        text->setFontName(f.text("font", text->getFontName()));
        text->setFontSize(f.number("fontSize", text->getFontSize()));
        text->setTextColor(f.color("textColor", text->getTextColor()));
        text->setTextHorizontalAlignment(static_cast<TextHAlignment>(
            f.choice("hAlign", H_ALIGNS, static_cast<int>(TextHAlignment::LEFT))));
        text->setTextVerticalAlignment(static_cast<TextVAlignment>(
            f.choice("vAlign", V_ALIGNS, static_cast<int>(TextVAlignment::TOP))));
        text->setString(f.text("text", ""));
    }

    // Colours fall back to the box's own values, font and size to the constants given here. A
    // maxLength outside 0 to 1048576 refuses the file.
    static void applyEditBox(EditBox* box, const LayoutFields& f) {
        if (f.has("background")) {
            box->setBackground(f.picture("background"));
        }
        box->setFontName(f.text("font", "Arial"));
        box->setFontSize(f.number("fontSize", 24));
        box->setFontColor(f.color("fontColor", box->getFontColor()));
        box->setPlaceholderFontColor(f.color("placeholderColor", box->getPlaceholderFontColor()));
        box->setMaxLength(f.integerIn("maxLength", 0, 0, 1 << 20));
        box->setInputFlag(f.flag("password", false) ? EditBox::InputFlag::PASSWORD
                                                    : EditBox::InputFlag::NONE);
        box->setInputMode(static_cast<EditBox::InputMode>(f.choice("inputMode", INPUT_MODES, 0)));
        box->setReturnType(
            static_cast<EditBox::KeyboardReturnType>(f.choice("returnType", RETURN_TYPES, 0)));
        box->setPlaceHolder(f.text("placeholder", ""));
        box->setText(f.text("text", ""));
    }

    std::string* m_error;
};

}  // namespace

Widget* LayoutReader::widgetFromFile(const std::string& path) {
    std::string text;
    if (!FileUtils::instance().getContents(path, &text)) {
        Log::write("LayoutReader: cannot read layout \"" + path + "\"");
        return nullptr;
    }
    return widgetFromText(text, path);
}

Widget* LayoutReader::widgetFromText(const std::string& text, const std::string& source) {
    // The readers and the builder refer to values inside this document, so it must live until the
    // tree is built.
    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    if (document.HasParseError()) {
        Log::format("LayoutReader: \"%s\" is not JSON: %s (at byte %zu)", source.c_str(),
                    rapidjson::GetParseError_En(document.GetParseError()),
                    document.GetErrorOffset());
        return nullptr;
    }
    std::string error;
    LayoutFields top(document, "layout", &error);
    // IsObject is tested first, so no member is looked up in an array or a bare value.
    if (!document.IsObject() || top.text("format", "") != FORMAT ||
        top.integer("version", 0) != VERSION) {
        Log::write("LayoutReader: \"" + source + "\" is not a version 1 qor-layout file");
        return nullptr;
    }
    // The result is dropped; the call is there for its check, since a malformed designSize records
    // an error and so refuses the file.
    top.size("designSize", Size(640, 960));
    const rapidjson::Value* root = top.object("root");
    Widget* widget = nullptr;
    // object() gives null both for an absent root and for one of the wrong type. Only the absent
    // one leaves the error empty and needs this message.
    if (!root && error.empty()) {
        error = "layout: \"root\" is missing";
    }
    if (root) {
        widget = TreeBuilder(&error).build(*root, "", 0, 0);
    }
    if (!error.empty()) {
        Log::write("LayoutReader: \"" + source + "\" refused: " + error);
        return nullptr;
    }
    return widget;
}

}  // namespace ui
}  // namespace engine
