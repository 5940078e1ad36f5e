/*
 * Checks that Widget::clone() gives an equal tree made of separate nodes, and that touch listeners
 * go along with the copy. A sample layout is loaded and cloned, and expectSameTree() walks
 * original and copy in step, comparing common properties first, then those of the class, then the
 * children. The second half of the test clones one button that has a listener and taps the clone
 * to see which widget reports.
 */
#include <string>
#include <typeinfo>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Compares two widget trees: same classes, identity, geometry and class options, and no node
// shared between them.
void expectSameTree(const Widget* a, const Widget* b, const std::string& path) {
    // The path grows with the depth, for example "root/Panel_1/btn_1", and is printed with a
    // failure. A fatal check ends just the current call, so the siblings of a bad node are still
    // compared.
    SCOPED_TRACE(path);
    ASSERT_NE(a, b);
    // Dereferencing gives the run-time classes, which must match exactly. The static_casts below
    // depend on it: they cast the second node after testing the first alone.
    ASSERT_EQ(typeid(*a), typeid(*b));
    EXPECT_EQ(a->getName(), b->getName());
    EXPECT_EQ(a->getTag(), b->getTag());
    EXPECT_EQ(a->getPosition(), b->getPosition());
    EXPECT_EQ(a->getAnchorPoint(), b->getAnchorPoint());
    EXPECT_EQ(a->getContentSize(), b->getContentSize());
    EXPECT_EQ(a->getScaleX(), b->getScaleX());
    EXPECT_EQ(a->getScaleY(), b->getScaleY());
    EXPECT_EQ(a->isVisible(), b->isVisible());
    EXPECT_EQ(a->getColor(), b->getColor());
    EXPECT_EQ(a->isTouchEnabled(), b->isTouchEnabled());
    EXPECT_EQ(a->isBright(), b->isBright());
    // These are separate ifs, not an else chain, so a node that is also of a more derived class
    // goes through each block that fits it.
    if (auto* button = dynamic_cast<const Button*>(a)) {
        auto* other = static_cast<const Button*>(b);
        EXPECT_EQ(button->getTitleText(), other->getTitleText());
        EXPECT_EQ(button->getTitleFontName(), other->getTitleFontName());
        EXPECT_EQ(button->getTitleFontSize(), other->getTitleFontSize());
        EXPECT_EQ(button->getTitleColor(), other->getTitleColor());
        EXPECT_EQ(button->getPicture(Button::Look::NORMAL).name,
                  other->getPicture(Button::Look::NORMAL).name);
    }
    if (auto* text = dynamic_cast<const Text*>(a)) {
        EXPECT_EQ(text->getString(), static_cast<const Text*>(b)->getString());
        EXPECT_EQ(text->getFontSize(), static_cast<const Text*>(b)->getFontSize());
    }
    if (auto* image = dynamic_cast<const ImageView*>(a)) {
        EXPECT_EQ(image->getPicture().name, static_cast<const ImageView*>(b)->getPicture().name);
    }
    if (auto* slider = dynamic_cast<const Slider*>(a)) {
        EXPECT_EQ(slider->getPercent(), static_cast<const Slider*>(b)->getPercent());
    }
    if (auto* box = dynamic_cast<const EditBox*>(a)) {
        auto* other = static_cast<const EditBox*>(b);
        EXPECT_EQ(box->getPlaceHolder(), other->getPlaceHolder());
        EXPECT_EQ(box->getMaxLength(), other->getMaxLength());
        EXPECT_EQ(box->isPassword(), other->isPassword());
    }
    if (auto* scroll = dynamic_cast<const ScrollView*>(a)) {
        EXPECT_EQ(scroll->getInnerContainerSize(),
                  static_cast<const ScrollView*>(b)->getInnerContainerSize());
    }
    if (auto* list = dynamic_cast<const ListView*>(a)) {
        EXPECT_EQ(list->getItemsMargin(), static_cast<const ListView*>(b)->getItemsMargin());
    }
    const auto& ca = a->getChildren();
    const auto& cb = b->getChildren();
    // Fatal, because the loop uses one index for both lists.
    ASSERT_EQ(ca.size(), cb.size());
    for (size_t i = 0; i < ca.size(); ++i) {
        auto* wa = dynamic_cast<const Widget*>(ca[i]);
        auto* wb = dynamic_cast<const Widget*>(cb[i]);
        // A child that is not a widget has to be matched by a non-widget at the same index. Such a
        // pair is not compared any further.
        ASSERT_EQ(wa == nullptr, wb == nullptr);
        if (wa) {
            expectSameTree(wa, wb, path + "/" + wa->getName());
        }
    }
}

}  // namespace

class WidgetCloneTest : public UiTest {};

TEST_F(WidgetCloneTest, ACloneOfALoadedLayoutIsTheSameTreeWithItsOwnNodes) {
    Widget* root = LayoutReader::widgetFromFile("qorUI/qorUI_sample.ExportJson");
    ASSERT_NE(root, nullptr);
    Widget* copy = root->clone();
    expectSameTree(root, copy, "root");

    // The copy's callbacks are the original's, but each reports itself as the sender.
    auto* button = static_cast<Button*>(root->getChildByName("Panel_1")->getChildByName("btn_1"));
    Ref* sender = nullptr;
    // The listener has to be added before clone() is called, as the clone is what should carry it
    // over.
    button->addTouchEventListener([&sender](Ref* s, TouchType) { sender = s; });
    Widget* twin = button->clone();
    scene->addChild(twin);
    // The loaded tree is not in the scene, so the tap at this point can reach the twin but not the
    // original button.
    twin->setPosition(Vec2(320, 480));
    app.tap(Vec2(320, 480));
    EXPECT_EQ(sender, twin);
}
