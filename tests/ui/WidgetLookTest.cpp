/*
 * Checks what widgets look like as opposed to what they report: which picture a button shows, how
 * pictures fill a given size, and how far a colour spreads. The tests reach into a widget's
 * children to inspect the sprites and labels it made for itself.
 */
#include "UiFixture.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

using namespace engine;
using namespace engine::ui;

class WidgetLookTest : public UiTest {};

TEST_F(WidgetLookTest, ButtonShowsTheLookOfItsState) {
    auto* button = Button::create(Picture::file("button.png"), Picture::frame("button_down.png"));
    scene->addChild(button);
    button->setPosition(Vec2(100, 100));
    // No size was set, so the button takes that of its normal picture, 32 x 32.
    EXPECT_EQ(button->getContentSize(), Size(32, 32));
    // Each call is a check in itself: among the button's sprites exactly one may be visible. The
    // sprite frame then tells the looks apart, as the pressed picture comes from a frame and the
    // normal one does not.
    auto shown = [button] {
        int visible = 0;
        Node* which = nullptr;
        for (Node* child : button->getChildren()) {
            if (dynamic_cast<Sprite*>(child) && child->isVisible()) {
                ++visible;
                which = child;
            }
        }
        EXPECT_EQ(visible, 1);
        return static_cast<Sprite*>(which);
    };
    EXPECT_EQ(shown()->getSpriteFrame(), nullptr);  // the normal look is a whole file

    app.touchBegan(Vec2(100, 100));
    EXPECT_EQ(button->getLook(), Button::Look::PRESSED);
    EXPECT_NE(shown()->getSpriteFrame(), nullptr);
    app.touchEnded(Vec2(100, 100));

    // Without a disabled picture the dim look falls back to the normal one.
    button->setBright(false);
    EXPECT_EQ(button->getLook(), Button::Look::DISABLED);
    EXPECT_EQ(shown()->getSpriteFrame(), nullptr);
    button->setBright(true);
    // Brightness was restored on the line before, so the DISABLED look here comes from
    // setEnabled() alone.
    button->setEnabled(false);
    EXPECT_EQ(button->getLook(), Button::Look::DISABLED);
}

TEST_F(WidgetLookTest, NineSliceLooksStretchAndPlainOnesScale) {
    auto* button = Button::create(Picture::file("button.png").withCapInsets(Rect(8, 8, 16, 16)),
                                  Picture::file("button.png"));
    button->setContentSize(Size(200, 64));
    // The pictures' sprites are children in the order normal, pressed.
    auto* normal = dynamic_cast<NineSliceSprite*>(button->getChildren()[0]);
    auto* pressed = dynamic_cast<Sprite*>(button->getChildren()[1]);
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(pressed, nullptr);
    EXPECT_EQ(normal->getContentSize(), Size(200, 64));
    EXPECT_EQ(normal->getCapInsets(), Rect(8, 8, 16, 16));
    EXPECT_EQ(normal->getScaleX(), 1);
    EXPECT_EQ(pressed->getContentSize(), Size(32, 32));
    // A plain sprite keeps its 32 x 32 and is scaled to fill the button: 200 / 32 = 6.25 across
    // and 64 / 32 = 2 up. The nine-slice one takes the size itself and stays at scale 1.
    EXPECT_FLOAT_EQ(pressed->getScaleX(), 200.0f / 32);
    EXPECT_FLOAT_EQ(pressed->getScaleY(), 2);
    EXPECT_EQ(normal->getPosition(), Vec2(100, 32));
}

TEST_F(WidgetLookTest, AWidgetsColourTintsItsPicturesAndTextButNotItsFill) {
    auto* panel = Layout::create();
    panel->setContentSize(Size(100, 100));
    panel->setBackgroundColor(Color3B(10, 20, 30), 200);
    // The colour is set before the picture is added, so a picture that arrives later has to pick
    // up the tint as well.
    panel->setColor(Color3B(117, 176, 136));
    panel->setBackgroundPicture(Picture::file("frame.png"));
    auto* button = Button::create(Picture::file("button.png"));
    button->setTitleText("确定");
    button->setColor(Color3B(221, 221, 51));
    for (Node* child : panel->getChildren()) {
        if (auto* fill = dynamic_cast<LayerColor*>(child)) {
            // The fill keeps the colour and opacity given to it; the other children take the
            // panel's colour.
            EXPECT_EQ(fill->getColor(), Color3B(10, 20, 30));
            EXPECT_EQ(fill->getOpacity(), 200);
        } else {
            EXPECT_EQ(child->getColor(), Color3B(117, 176, 136));
        }
    }
    EXPECT_EQ(button->getTitleLabel()->getColor(), Color3B(221, 221, 51));
    EXPECT_EQ(button->getChildren()[0]->getColor(), Color3B(221, 221, 51));
}
