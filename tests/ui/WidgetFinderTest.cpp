/*
 * Checks the two kinds of lookup in WidgetFinder on one small tree: childByName() searches a
 * single level, while the seek functions search the whole subtree. The tree holds two buttons of
 * the same name at different depths, told apart by their tags, so the tests can show which of them
 * is found.
 */
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetFinder.h"

using namespace engine;
using namespace engine::ui;

class WidgetFinderTest : public UiTest {};

TEST_F(WidgetFinderTest, NameAndTagLookUps) {
    // Like the rank list: "btn_1" is the panel's own back button and also sits in the row
    // model, deeper down.
    Widget* root = LayoutReader::widgetFromText(R"({"format": "qor-layout", "version": 1,
        "root": {"class": "Layout", "name": "root", "children": [
          {"class": "Layout", "name": "Panel_1", "children": [
            {"class": "Layout", "name": "Panel_2", "children": [
              {"class": "Button", "name": "btn_1", "tag": 20}]},
            {"class": "Button", "name": "btn_1", "tag": 10},
            {"class": "ScrollView", "name": "ScrollView_1", "children": [
              {"class": "Widget", "name": "lbl_content", "tag": 30}]}]}]}})",
                                                "finder");
    ASSERT_NE(root, nullptr);
    Widget* panel = WidgetFinder::childByName(root, "Panel_1");
    ASSERT_NE(panel, nullptr);
    // Both buttons of this name lie below the root's own children, so a search of one level finds
    // nothing.
    EXPECT_EQ(WidgetFinder::childByName(root, "btn_1"), nullptr);
    EXPECT_EQ(WidgetFinder::childByName(panel, "btn_1")->getTag(), 10);
    // The row model with tag 20 comes first in the text but lies one level deeper. The shallower
    // button wins, where a plain depth-first walk would have returned 20.
    EXPECT_EQ(WidgetFinder::seekWidgetByName(root, "btn_1")->getTag(), 10);
    // The search starts with the node it is given, not with its children.
    EXPECT_EQ(WidgetFinder::seekWidgetByName(root, "root"), root);
    EXPECT_EQ(WidgetFinder::seekWidgetByName(root, "nothing"), nullptr);
    EXPECT_EQ(WidgetFinder::seekWidgetByTag(root, 20)->getName(), "btn_1");
    EXPECT_EQ(WidgetFinder::seekWidgetByTag(root, 30)->getName(), "lbl_content");
    EXPECT_EQ(WidgetFinder::seekWidgetByTag(root, 99), nullptr);
    // A null parent is accepted and gives null, so lookups can be chained without a check at each
    // step.
    EXPECT_EQ(WidgetFinder::childByName(nullptr, "x"), nullptr);

    // The scroll view's content is reached through its inner container.
    auto* scroll = dynamic_cast<ScrollView*>(WidgetFinder::childByName(panel, "ScrollView_1"));
    ASSERT_NE(scroll, nullptr);
    Widget* content = WidgetFinder::childByName(scroll, "lbl_content");
    ASSERT_NE(content, nullptr);
    // The finder and the scroll view's own lookup must agree on the same node.
    EXPECT_EQ(content, scroll->getChildByName("lbl_content"));
    EXPECT_EQ(content->getParent(), scroll->getInnerContainer());
    EXPECT_EQ(WidgetFinder::seekWidgetByName(root, "lbl_content"), content);
}
