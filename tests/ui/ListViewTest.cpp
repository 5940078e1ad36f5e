/*
 * Checks how ListView builds, stacks, finds and removes its rows. Most tests put a hidden model
 * row into the scene with makeModel(), hand it to the list and let pushBackDefaultItem() copy it.
 * The copies are then changed, tapped or removed to show that each is independent of the others
 * and of the model. Because a copy starts hidden like its model, a test that taps a row has to
 * show it first.
 */
#include <vector>

#include "UiFixture.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A hidden row model like the rank list's: a 300 x 50 panel holding a dim-able button "btn_1"
// and a caption, plus a plain label added by code.
Layout* makeModel(Node* parent) {
    auto* row = Layout::create();
    row->setName("Panel_2");
    row->setContentSize(Size(300, 50));
    // Copies inherit this flag, so a new row stays hidden, and deaf to touches, until the caller
    // shows it.
    row->setVisible(false);
    row->setBackgroundColor(Color3B(10, 20, 30), 128);
    auto* button = Button::create(Picture::file("button.png"), Picture::frame("button_down.png"),
                                  Picture::file("frame.png").withCapInsets(Rect(8, 8, 48, 48)));
    button->setName("btn_1");
    button->setTag(3);
    button->setContentSize(Size(280, 40));
    button->setPosition(Vec2(150, 25));
    button->setTitleText("row");
    row->addChild(button, 2);
    row->addChild(Text::create("caption", "Arial", 20));
    row->addChild(Label::createWithSystemFont("code", "Arial", 20));
    // The parent holds the row from here on; the returned pointer is for access and is good while
    // the row stays in the tree.
    parent->addChild(row);
    return row;
}

// Looks at direct children alone and counts classes derived from T as well, since it tests by
// dynamic_cast. A Text is not counted as a Label, which lets the tests tell the copied caption
// from the label added by code.
template <class T>
int countChildren(const Node* node) {
    int count = 0;
    for (const Node* child : node->getChildren()) {
        count += dynamic_cast<const T*>(child) ? 1 : 0;
    }
    return count;
}

}  // namespace

class ListViewTest : public UiTest {};

TEST_F(ListViewTest, DefaultItemsAreDeepCopiesWithWidgetsOfTheirOwn) {
    Layout* model = makeModel(scene);
    auto* list = ListView::create();
    list->setContentSize(Size(300, 200));
    list->setItemsMargin(5);
    scene->addChild(list);
    list->setItemModel(model);
    for (int i = 0; i < 3; ++i) {
        list->pushBackDefaultItem();
    }
    ASSERT_EQ(list->getItems().size(), 3u);
    // Copying must leave the model as it was: its own plain label is still there after three
    // copies.
    EXPECT_EQ(countChildren<Label>(model), 1);

    std::vector<Button*> buttons;
    for (int i = 0; i < 3; ++i) {
        Widget* row = list->getItem(static_cast<size_t>(i));
        ASSERT_NE(row, model);
        EXPECT_EQ(row->getName(), "Panel_2");
        EXPECT_FALSE(row->isVisible());
        auto* layout = dynamic_cast<Layout*>(row);
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->getBackgroundColor(), Color3B(10, 20, 30));
        EXPECT_EQ(layout->getBackgroundOpacity(), 128);
        auto* button = dynamic_cast<Button*>(WidgetFinder::childByName(row, "btn_1"));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getTag(), 3);
        EXPECT_EQ(button->getLocalZOrder(), 2);
        EXPECT_EQ(button->getContentSize(), Size(280, 40));
        EXPECT_EQ(button->getPosition(), Vec2(150, 25));
        EXPECT_EQ(button->getTitleText(), "row");
        EXPECT_EQ(button->getPicture(Button::Look::DISABLED).capInsets, Rect(8, 8, 48, 48));
        EXPECT_TRUE(button->isTouchEnabled());
        // The caption widget is copied; the label that code added is not.
        EXPECT_EQ(countChildren<Text>(row), 1);
        EXPECT_EQ(countChildren<Label>(row), 0);
        buttons.push_back(button);
    }
    // Distinct pointers show that each copy got a button of its own rather than a share in one.
    EXPECT_NE(buttons[0], buttons[1]);
    EXPECT_NE(buttons[1], buttons[2]);

    // Changing one row leaves the others and the model as they were.
    buttons[1]->setBright(false);
    // The rename doubles as a probe: the new name must be found in row 1 and must not turn up in
    // row 0.
    buttons[1]->setName("haha");
    buttons[1]->setTag(1);
    list->getItem(1)->setVisible(true);
    EXPECT_TRUE(buttons[0]->isBright());
    EXPECT_EQ(WidgetFinder::childByName(list->getItem(0), "haha"), nullptr);
    EXPECT_EQ(WidgetFinder::childByName(list->getItem(1), "haha"), buttons[1]);
    auto* modelButton = dynamic_cast<Button*>(WidgetFinder::childByName(model, "btn_1"));
    ASSERT_NE(modelButton, nullptr);
    EXPECT_TRUE(modelButton->isBright());
    EXPECT_EQ(modelButton->getTag(), 3);
    EXPECT_FALSE(model->isVisible());

    // Rows stack from the top with the margin between them.
    EXPECT_EQ(list->getInnerContainerSize(), Size(300, 200));
    // The three rows need 3 * 50 + 2 * 5 = 160, less than the view's 200, so the inner container
    // stays 200 high. Tops then go down by 55 a row: 200, 145, 90.
    EXPECT_EQ(list->getItem(0)->getBoundingBox().getMaxY(), 200);
    EXPECT_EQ(list->getItem(1)->getBoundingBox().getMaxY(), 145);
    EXPECT_EQ(list->getItem(2)->getBoundingBox().getMaxY(), 90);
}

TEST_F(ListViewTest, EachRowReportsItsOwnButton) {
    Layout* model = makeModel(scene);
    auto* list = ListView::create();
    list->setContentSize(Size(300, 200));
    scene->addChild(list);
    list->setItemModel(model);
    std::vector<Ref*> senders;
    for (int i = 0; i < 3; ++i) {
        list->pushBackDefaultItem();
        Widget* row = list->getItem(static_cast<size_t>(i));
        row->setVisible(true);
        Widget* button = WidgetFinder::childByName(row, "btn_1");
        // The same kind of listener goes on each row's button, so the sender argument is what
        // tells the rows apart. ENDED alone is recorded, which gives one entry for a tap.
        button->addTouchEventListener([&senders](Ref* sender, TouchType type) {
            if (type == TouchType::ENDED) {
                senders.push_back(sender);
            }
        });
    }
    Widget* second = WidgetFinder::childByName(list->getItem(1), "btn_1");
    app.tap(engine::testing::HeadlessApp::worldCentre(second));
    // Comparing the whole vector also proves that no other row heard the tap.
    EXPECT_EQ(senders, std::vector<Ref*>{second});
}

TEST_F(ListViewTest, InsertRemoveAndLookUpItems) {
    auto* list = ListView::create();
    list->setContentSize(Size(100, 100));
    scene->addChild(list);
    auto row = [](const char* name) {
        auto* w = Layout::create();
        w->setName(name);
        w->setContentSize(Size(100, 40));
        return w;
    };
    list->pushBackCustomItem(row("a"));
    list->pushBackCustomItem(row("c"));
    list->insertCustomItem(row("b"), 1);
    // An index past the end appends: with three rows present, 99 puts "d" last.
    list->insertCustomItem(row("d"), 99);
    auto names = [list] {
        std::vector<std::string> out;
        for (Widget* item : list->getItems()) {
            out.push_back(item->getName());
        }
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b", "c", "d"}));
    // Four rows of 40 with no margin come to 160. This exceeds the view's 100, so the inner
    // container grows to fit.
    EXPECT_EQ(list->getInnerContainerSize().height, 160);
    EXPECT_EQ(list->getItem(4), nullptr);
    // -1 turns into the largest size_t, so it is simply out of range and gives null like index 4.
    EXPECT_EQ(list->getItem(static_cast<size_t>(-1)), nullptr);
    EXPECT_EQ(list->getChildByName("c"), list->getItem(2));

    list->removeItem(0);
    // Three rows are left by now, so index 7 names none and the call changes nothing.
    list->removeItem(7);
    EXPECT_EQ(names(), (std::vector<std::string>{"b", "c", "d"}));
    // Rows are laid out again after a removal: the container shrinks to 3 * 40 = 120 and the new
    // first row sits at its top.
    EXPECT_EQ(list->getItem(0)->getBoundingBox().getMaxY(), 120);
    list->removeAllItems();
    EXPECT_TRUE(list->getItems().empty());
    EXPECT_EQ(list->getInnerContainer()->getChildrenCount(), 0u);
    // An empty list falls back to the size of the view, not to zero.
    EXPECT_EQ(list->getInnerContainerSize(), Size(100, 100));
    list->pushBackDefaultItem();  // no model: nothing
    EXPECT_TRUE(list->getItems().empty());
}

TEST_F(ListViewTest, ARowRemovedFromItsOwnCallbackIsSafe) {
    Layout* model = makeModel(scene);
    auto* list = ListView::create();
    list->setContentSize(Size(300, 200));
    scene->addChild(list);
    list->setItemModel(model);
    list->pushBackDefaultItem();
    Widget* row = list->getItem(0);
    row->setVisible(true);
    Widget* button = WidgetFinder::childByName(row, "btn_1");
    int tag = 0;
    button->addTouchEventListener([&](Ref* sender, TouchType type) {
        if (type == TouchType::ENDED) {
            // This takes away the row whose button is reporting at this moment. Reading the tag
            // afterwards needs the sender to outlive its row until the callback returns.
            list->removeAllItems();
            tag = static_cast<Widget*>(sender)->getTag();
        }
    });
    app.tap(engine::testing::HeadlessApp::worldCentre(button));
    // Runs a frame after the removal, so the scene also has to carry on without the row.
    app.advanceFrames(1);
    EXPECT_EQ(tag, 3);
    EXPECT_TRUE(list->getItems().empty());
}
