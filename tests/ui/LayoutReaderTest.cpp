/*
 * Feeds layout JSON to LayoutReader, from a sample file and from inline text, and checks both the
 * widget tree that comes back and the log. A successful read is checked node by node through
 * child(), which finds a widget by name and casts it in one step. A refused read must give null
 * and also leave a log line, so the failure tests look at the log kept by the fixture's app as
 * well as at the result. Most inline cases go through layoutWithRoot(), which supplies the header
 * so that a case states just its root object.
 */
#include <string>

#include "UiFixture.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Gives null both when the name is not found and when the widget found is of another class, so one
// ASSERT_NE on the result covers both. The caller has to name T, as it cannot be deduced from the
// arguments.
template <class T>
T* child(Node* parent, const std::string& name) {
    return dynamic_cast<T*>(WidgetFinder::childByName(parent, name));
}

// The root text is pasted in unchecked, so a caller can pass a fragment that stops too early and
// get a document broken at that point.
std::string layoutWithRoot(const std::string& root) {
    return R"({"format": "qor-layout", "version": 1, "root": )" + root + "}";
}

}  // namespace

class LayoutReaderTest : public UiTest {};

TEST_F(LayoutReaderTest, SampleLoadsIntoTheTreeItDescribes) {
    Widget* root = LayoutReader::widgetFromFile("qorUI/qorUI_sample.ExportJson");
    ASSERT_NE(root, nullptr);
    EXPECT_NE(dynamic_cast<Layout*>(root), nullptr);
    EXPECT_EQ(root->getName(), "root");
    EXPECT_EQ(root->getContentSize(), Size(640, 960));

    auto* panel = child<Layout>(root, "Panel_1");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getPosition(), Vec2(70, 280));
    EXPECT_EQ(panel->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(panel->getContentSize(), Size(500, 400));
    EXPECT_TRUE(panel->isTouchEnabled());
    // The background must be a nine-slice sprite, and the next check shows that it takes the
    // panel's full 500 x 400 as its own content size.
    ASSERT_NE(dynamic_cast<NineSliceSprite*>(panel->getBackgroundRenderer()), nullptr);
    EXPECT_EQ(panel->getBackgroundRenderer()->getContentSize(), Size(500, 400));

    auto* ok = child<Button>(panel, "btn_1");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getTag(), 7);
    EXPECT_EQ(ok->getPosition(), Vec2(130, 60));
    EXPECT_EQ(ok->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(ok->getContentSize(), Size(200, 80));
    EXPECT_EQ(ok->getTitleText(), "确定");
    EXPECT_EQ(ok->getTitleFontName(), "fonts/Marker Felt.ttf");
    EXPECT_EQ(ok->getTitleFontSize(), 42);
    EXPECT_EQ(ok->getTitleColor(), Color3B(250, 243, 211));
    ASSERT_NE(ok->getTitleLabel(), nullptr);
    // The title's font name is a path to a .ttf file, and the label made for it has to be of the
    // TTF kind.
    EXPECT_EQ(ok->getTitleLabel()->getFontKind(), Label::FontKind::TTF);
    EXPECT_TRUE(ok->getPicture(Button::Look::NORMAL).nineSlice);
    EXPECT_EQ(ok->getPicture(Button::Look::PRESSED).source, Picture::Source::FRAME);
    EXPECT_EQ(ok->getPicture(Button::Look::PRESSED).name, "button_down.png");

    auto* cancel = child<Button>(panel, "btn_2");
    ASSERT_NE(cancel, nullptr);
    EXPECT_FALSE(cancel->isVisible());
    EXPECT_FALSE(cancel->isBright());
    // The look follows from the state: a button that is not bright reports DISABLED, even while it
    // is hidden.
    EXPECT_EQ(cancel->getLook(), Button::Look::DISABLED);
    EXPECT_EQ(cancel->getTitleText(), "取消");
    EXPECT_EQ(cancel->getTag(), -1);

    auto* caption = child<Text>(panel, "Label_1");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "声音:");
    EXPECT_EQ(caption->getFontSize(), 34);
    EXPECT_EQ(caption->getColor(), Color3B(117, 176, 136));
    // The colour set on the widget must have reached the label inside it. The size check below
    // works the same way: the text widget is exactly as large as its label.
    EXPECT_EQ(caption->getLabel()->getColor(), Color3B(117, 176, 136));
    EXPECT_EQ(caption->getAnchorPoint(), Vec2(0, 0.5f));
    EXPECT_EQ(caption->getContentSize(), caption->getLabel()->getContentSize());

    auto* image = child<ImageView>(panel, "ImageView_1");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getContentSize(), Size(40, 30));
    // Scale is held apart from content size: the size stays 40 x 30, while scales of 2 and 0.5
    // show the picture at 80 x 15.
    EXPECT_EQ(image->getScaleX(), 2);
    EXPECT_EQ(image->getScaleY(), 0.5f);

    auto* slider = child<Slider>(panel, "Slider_1");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->getPercent(), 40);

    auto* box = child<EditBox>(panel, "Edit_1");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getContentSize(), Size(240, 50));
    EXPECT_EQ(box->getPlaceHolder(), "name");
    EXPECT_EQ(box->getMaxLength(), 8);
    EXPECT_TRUE(box->isPassword());
    EXPECT_EQ(box->getInputMode(), EditBox::InputMode::EMAIL_ADDRESS);
    EXPECT_EQ(box->getReturnType(), EditBox::KeyboardReturnType::DONE);

    auto* scroll = child<ScrollView>(root, "ScrollView_1");
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->getInnerContainerSize(), Size(300, 1200));
    EXPECT_TRUE(scroll->isClippingEnabled());
    Node* content = scroll->getChildByName("lbl_content");
    ASSERT_NE(content, nullptr);
    // The scroll view finds the node by name although the node's real parent is the inner
    // container, so code that climbs from the content meets the container first.
    EXPECT_EQ(content->getParent(), scroll->getInnerContainer());

    auto* list = child<ListView>(root, "ListView_1");
    ASSERT_NE(list, nullptr);
    // Fatal on a wrong count, since getItem() gives null past the end and the next lines use its
    // result at once.
    ASSERT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(list->getItem(0)->getName(), "row_a");
    EXPECT_EQ(list->getItem(1)->getName(), "row_b");
    EXPECT_EQ(list->getItemsMargin(), 4);
}

TEST_F(LayoutReaderTest, MissingFileGivesNullAndALogLine) {
    EXPECT_EQ(LayoutReader::widgetFromFile("qorUI/qorUI_nothing.ExportJson"), nullptr);
    EXPECT_TRUE(app.logContains("qorUI/qorUI_nothing.ExportJson"));
}

TEST_F(LayoutReaderTest, BrokenTextGivesNullAndALogLine) {
    // The object is left open here. The two picture cases that use it append an options member and
    // the brace that completes it.
    const std::string button = R"({"class": "Button", "name": "b")";
    // Each case breaks one rule of the format, and the name in `why` is what a failure prints.
    // Range cases sit just past the limit where they can: 256 for a colour part, 101 for a
    // percent.
    const struct {
        const char* why;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"not JSON", "{\"format\": "},
        {"truncated", layoutWithRoot(R"({"class": "Layout", "children": [)")},
        {"not an object", "[1, 2]"},
        {"wrong format", R"({"format": "other", "version": 1, "root": {"class": "Layout"}})"},
        {"wrong version", R"({"format": "qor-layout", "version": 2, "root": {"class": "Layout"}})"},
        {"no root", R"({"format": "qor-layout", "version": 1})"},
        {"unknown class", layoutWithRoot(R"({"class": "Gadget"})")},
        {"no class", layoutWithRoot(R"({"name": "x"})")},
        {"position of text", layoutWithRoot(R"({"class": "Layout", "position": "here"})")},
        {"short position", layoutWithRoot(R"({"class": "Layout", "position": [1]})")},
        {"negative size", layoutWithRoot(R"({"class": "Layout", "size": [-1, 5]})")},
        {"colour out of range", layoutWithRoot(R"({"class": "Layout", "color": [0, 0, 256]})")},
        {"opacity out of range", layoutWithRoot(R"({"class": "Layout", "opacity": 300})")},
        {"tag of text", layoutWithRoot(R"({"class": "Layout", "tag": "1"})")},
        {"children not array", layoutWithRoot(R"({"class": "Layout", "children": {}})")},
        {"child not object", layoutWithRoot(R"({"class": "Layout", "children": [3]})")},
        {"bad child deep down",
         layoutWithRoot(R"({"class": "Layout", "children": [{"class": "Layout", "children": [)"
                        R"({"class": "Text", "options": {"fontSize": "big"}}]}]})")},
        {"picture with file and frame",
         layoutWithRoot(button + R"(, "options": {"normal": {"file": "a", "frame": "b"}}})")},
        {"picture without source", layoutWithRoot(button + R"(, "options": {"normal": {}}})")},
        {"percent out of range",
         layoutWithRoot(R"({"class": "Slider", "options": {"percent": 101}})")},
        {"unknown alignment",
         layoutWithRoot(R"({"class": "Text", "options": {"hAlign": "middle"}})")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The count is taken before the read so that a line logged by an earlier case cannot
        // satisfy this one.
        size_t before = app.logLines().size();
        EXPECT_EQ(LayoutReader::widgetFromText(c.text, "fixture"), nullptr);
        auto lines = app.logLines();
        // Fatal because back() on an empty vector is undefined. Growth past the old count also
        // proves that the vector holds at least one line.
        ASSERT_GT(lines.size(), before);
        // The source name passed to widgetFromText() has to appear in the message, since text in
        // memory has no path to report.
        EXPECT_NE(lines.back().find("LayoutReader: \"fixture\""), std::string::npos);
    }
}

TEST_F(LayoutReaderTest, TooDeepATreeIsRefused) {
    std::string root = R"({"class": "Layout"})";
    // Wraps from the inside out, so the text ends up with 101 layouts, one within another: the
    // innermost plus one for each of the 100 passes.
    for (int i = 0; i < 100; ++i) {
        root = R"({"class": "Layout", "children": [)" + root + "]}";
    }
    // The text is well formed and its one class is known, so depth is the ground for refusal. The
    // log check tells this failure from the others, which give null too.
    EXPECT_EQ(LayoutReader::widgetFromText(layoutWithRoot(root), "deep"), nullptr);
    EXPECT_TRUE(app.logContains("nested too deeply"));
}

TEST_F(LayoutReaderTest, DefaultsApplyWhenMembersAreAbsent) {
    Widget* root = LayoutReader::widgetFromText(
        layoutWithRoot(R"({"class": "Layout", "children": [{"class": "Button"},)"
                       R"({"class": "Text"}, {"class": "ScrollView"}], "note": "ignored"})"),
        "defaults");
    ASSERT_NE(root, nullptr);
    // Fatal, because the children are taken by index below. That the root loads at all shows that
    // the unknown member "note" does no harm.
    ASSERT_EQ(root->getChildrenCount(), 3u);
    auto* button = dynamic_cast<Button*>(root->getChildren()[0]);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isTouchEnabled());
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // Touch defaults depend on the class: on for Button and ScrollView, off for Layout and Text.
    EXPECT_FALSE(root->isTouchEnabled());
    EXPECT_FALSE(dynamic_cast<Widget*>(root->getChildren()[1])->isTouchEnabled());
    EXPECT_TRUE(dynamic_cast<Widget*>(root->getChildren()[2])->isTouchEnabled());
}

TEST_F(LayoutReaderTest, AMissingPictureKeepsTheTreeAndIsLogged) {
    Widget* root = LayoutReader::widgetFromText(
        layoutWithRoot(R"({"class": "ImageView", "name": "img", "size": [10, 10],)"
                       R"( "options": {"picture": {"file": "absent.png"}}})"),
        "pictures");
    ASSERT_NE(root, nullptr);
    // The static_cast rests on the text above naming ImageView as the root's class. A picture that
    // cannot be found costs the widget its renderer, not its place in the tree.
    EXPECT_EQ(static_cast<ImageView*>(root)->getRenderer(), nullptr);
    EXPECT_TRUE(app.logContains("absent.png"));
}
