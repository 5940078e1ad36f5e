/*
 * Checks how touches travel through widgets: the phases a button reports, which widgets are
 * skipped, who gets a touch first, and what happens when widgets leave the scene during a
 * callback. Most tests build a page with one button through makePage(), log its phases with
 * record(), and place a swallowing counter below it with claimAll(). A touch the button leaves
 * alone shows up in that counter. Touches are given in window points through the fixture's app and
 * run through the same dispatcher the widgets register with.
 */
#include <vector>

#include "UiFixture.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A full-window page holding one 200 x 80 button centred at (320, 480): world box
// x 220..420, y 440..520.
struct Page {
    Layout* page;
    Button* button;
};

Page makePage(Node* parent) {
    Page p{Layout::create(), Button::create()};
    p.page->setContentSize(Size(640, 960));
    p.button->setContentSize(Size(200, 80));
    p.button->setPosition(Vec2(320, 480));
    p.page->addChild(p.button);
    parent->addChild(p.page);
    return p;
}

// Counts the touches that reach a swallowing listener claiming every touch on `node`.
EventListenerTouchOneByOne* claimAll(Node* node, int* began) {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch, and with swallowing on it goes no further. The listener
    // keeps the raw counter pointer, so the counter must live as long as the listener does.
    listener->onTouchBegan = [began](Touch*, Event*) {
        ++*began;
        return true;
    };
    // The listener's turn follows the node's place in the scene: nodes drawn on top are asked
    // first.
    Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener,
                                                                                     node);
    return listener;
}

}  // namespace

class WidgetTouchTest : public UiTest {};

TEST_F(WidgetTouchTest, ReleaseInsideEndsAndSlidingOffCancels) {
    Page p = makePage(scene);
    std::vector<TouchType> phases;
    record(p.button, &phases);

    app.tap(Vec2(320, 480));
    EXPECT_EQ(phases, (std::vector<TouchType>{TouchType::BEGAN, TouchType::ENDED}));

    phases.clear();
    // This point is inside the button's box. The move to x = 500 leaves it, as the box ends at
    // 420, and that drops the highlight at once; the release then reports CANCELED instead of
    // ENDED.
    app.touchBegan(Vec2(300, 470));
    EXPECT_TRUE(p.button->isHighlighted());
    EXPECT_EQ(p.button->getLook(), Button::Look::PRESSED);
    app.touchMoved(Vec2(500, 470));
    EXPECT_FALSE(p.button->isHighlighted());
    app.touchEnded(Vec2(500, 470));
    EXPECT_EQ(phases,
              (std::vector<TouchType>{TouchType::BEGAN, TouchType::MOVED, TouchType::CANCELED}));
    EXPECT_EQ(p.button->getLook(), Button::Look::NORMAL);

    phases.clear();
    app.touchBegan(Vec2(320, 480));
    app.touchCancelled(Vec2(320, 480));
    EXPECT_EQ(phases, (std::vector<TouchType>{TouchType::BEGAN, TouchType::CANCELED}));

    phases.clear();
    app.tap(Vec2(100, 100));
    EXPECT_TRUE(phases.empty());
}

TEST_F(WidgetTouchTest, DisabledHiddenOrUnderAHiddenAncestorTakesNoTouch) {
    // `reaches` says whether a tap at the button's usual centre should be heard. Being dim changes
    // the look alone, so that button still takes the touch, unlike a disabled one.
    const struct {
        const char* why;
        void (*spoil)(Page&);
        bool reaches;
    } cases[] = {
        {"as made", [](Page&) {}, true},
        {"dim", [](Page& p) { p.button->setBright(false); }, true},
        {"disabled", [](Page& p) { p.button->setEnabled(false); }, false},
        {"touch off", [](Page& p) { p.button->setTouchEnabled(false); }, false},
        {"hidden", [](Page& p) { p.button->setVisible(false); }, false},
        {"hidden panel", [](Page& p) { p.page->setVisible(false); }, false},
        {"moved away", [](Page& p) { p.button->setPosition(Vec2(100, 100)); }, false},
        {"outside a clipping panel",
         [](Page& p) {
             // The page now ends at 300 in both directions while the button's box starts at y 440,
             // so clipping cuts the button off completely.
             p.page->setContentSize(Size(300, 300));
             p.page->setClippingEnabled(true);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Page p = makePage(scene);
        c.spoil(p);
        std::vector<TouchType> phases;
        record(p.button, &phases);
        int below = 0;
        claimAll(scene, &below);
        app.tap(Vec2(320, 480));
        // A tap reports more than one phase, so the check asks whether there were any, not how
        // many.
        EXPECT_EQ(!phases.empty(), c.reaches);
        // What the button does not take goes on to the listeners below it.
        EXPECT_EQ(below, c.reaches ? 0 : 1);
        // Both removals matter for the next round. The counter listener belongs to the scene, not
        // to the page, and it points at `below`, which goes out of scope at the end of this pass.
        scene->removeAllChildren();
        Director::instance().getEventDispatcher().removeEventListenersForTarget(scene);
    }
}

TEST_F(WidgetTouchTest, AButtonOnAModalPageTakesTheTouchBeforeThePage) {
    int underneath = 0;
    Node* ground = Node::create();
    scene->addChild(ground);
    // This node is added before the modal layer, so it lies under it and would hear whatever the
    // layer let through.
    claimAll(ground, &underneath);

    // The page swallows every touch, as a modal panel does; its button sits above it.
    auto* modal = LayerColor::create(Color4B(77, 77, 77, 50), 640, 960);
    scene->addChild(modal);
    int pageTouches = 0;
    claimAll(modal, &pageTouches);
    Page p = makePage(modal);
    std::vector<TouchType> phases;
    record(p.button, &phases);

    app.tap(Vec2(320, 480));
    EXPECT_EQ(phases, (std::vector<TouchType>{TouchType::BEGAN, TouchType::ENDED}));
    EXPECT_EQ(pageTouches, 0);

    // This point misses the button, and the layout around it is not touch-enabled, so the touch
    // falls to the modal layer. That swallows it, which keeps the count underneath at 0.
    app.tap(Vec2(50, 50));
    EXPECT_EQ(pageTouches, 1);
    EXPECT_EQ(underneath, 0);
}

TEST_F(WidgetTouchTest, AButtonThatRemovesItsOwnPanelInItsCallbackIsSafe) {
    Page p = makePage(scene);
    p.button->setTag(4);
    int tagSeen = 0;
    int calls = 0;
    // A separate copy of the pointer, through which the callback can remove the whole page.
    Layout* page = p.page;
    p.button->addTouchEventListener([&](Ref* sender, TouchType type) {
        ++calls;
        if (type == TouchType::ENDED) {
            // The panel is freed here: nothing else holds it.
            page->removeFromParent();
            // The sender stays usable until the callback returns.
            tagSeen = static_cast<Widget*>(sender)->getTag();
        }
    });
    app.tap(Vec2(320, 480));
    EXPECT_EQ(tagSeen, 4);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    app.advanceFrames(2);
    app.tap(Vec2(320, 480));
    // The two calls are BEGAN and ENDED of the first tap; the second tap finds no button and adds
    // none.
    EXPECT_EQ(calls, 2);
}

TEST_F(WidgetTouchTest, AButtonRemovedAtTouchBeganHearsNoMore) {
    Page p = makePage(scene);
    std::vector<TouchType> phases;
    Button* button = p.button;
    button->addTouchEventListener([&](Ref*, TouchType type) {
        phases.push_back(type);
        // Removal happens at the first phase heard. Had a later phase still been delivered, it
        // would show up as a second entry.
        button->removeFromParent();
    });
    app.touchBegan(Vec2(320, 480));
    app.touchMoved(Vec2(330, 480));
    app.touchEnded(Vec2(330, 480));
    app.advanceFrames(1);
    EXPECT_EQ(phases, (std::vector<TouchType>{TouchType::BEGAN}));
}

TEST_F(WidgetTouchTest, TouchEnabledLateRegistersAndTheListenerGoesOnExit) {
    Page p = makePage(scene);
    EventDispatcher& dispatcher = Director::instance().getEventDispatcher();
    // A layout takes no touches by default and so has no listener. Turning touch on while the page
    // is in the running scene has to register one at once, with no need to add the page again.
    EXPECT_EQ(dispatcher.countListenersForTarget(p.page), 0u);
    p.page->setTouchEnabled(true);
    EXPECT_EQ(dispatcher.countListenersForTarget(p.page), 1u);
    EXPECT_EQ(dispatcher.countListenersForTarget(p.button), 1u);

    // The scene holds the last reference, so without this the removal would free the page before
    // it can be added again. The release() below comes once the scene holds it anew.
    p.page->retain();
    p.page->removeFromParentAndCleanup(false);
    // The button's listener goes when its page leaves the scene, even though cleanup was turned
    // off.
    EXPECT_EQ(dispatcher.countListenersForTarget(p.button), 0u);
    scene->addChild(p.page);
    p.page->release();
    // Exactly one again: coming back registers the listener anew and leaves no duplicate.
    EXPECT_EQ(dispatcher.countListenersForTarget(p.button), 1u);
    std::vector<TouchType> phases;
    record(p.button, &phases);
    app.tap(Vec2(320, 480));
    EXPECT_EQ(phases.size(), 2u);
}

TEST_F(WidgetTouchTest, ANonSwallowingWidgetLetsTheTouchGoOnBelow) {
    Page p = makePage(scene);
    p.button->setSwallowTouches(false);
    int below = 0;
    claimAll(scene, &below);
    std::vector<TouchType> phases;
    record(p.button, &phases);
    app.tap(Vec2(320, 480));
    EXPECT_EQ(phases.size(), 2u);
    // Both hear the same tap. With swallowing left on, as in the cases above, this count would be
    // 0.
    EXPECT_EQ(below, 1);
}

TEST_F(WidgetTouchTest, DraggingAListScrollsItAndCancelsThePressOfTheRow) {
    auto* list = ListView::create();
    list->setContentSize(Size(300, 200));
    scene->addChild(list);
    std::vector<Button*> rows;
    for (int i = 0; i < 10; ++i) {
        auto* row = Button::create();
        row->setContentSize(Size(300, 50));
        list->pushBackCustomItem(row);
        rows.push_back(row);
    }
    // Ten rows of 50 without a margin make 500, well over the view's 200.
    EXPECT_EQ(list->getInnerContainerSize(), Size(300, 500));
    std::vector<TouchType> phases;
    record(rows[0], &phases);

    // Row 0 covers y 150..200 of the list; drag it up by 120 points.
    app.touchBegan(Vec2(150, 175));
    app.touchMoved(Vec2(150, 235));
    app.touchMoved(Vec2(150, 295));
    app.touchEnded(Vec2(150, 295));
    EXPECT_EQ(phases.back(), TouchType::CANCELED);
    // The finger went from y 175 to 295, and an upward drag counts as positive scrolling: 120.
    EXPECT_FLOAT_EQ(list->getScrolledDistance(), 120);

    // The content never scrolls past its ends.
    list->scrollBy(1000);
    // The limit is content less view, 500 - 200 = 300, whatever the amount asked for.
    EXPECT_FLOAT_EQ(list->getScrolledDistance(), 300);
    list->scrollBy(-1000);
    EXPECT_FLOAT_EQ(list->getScrolledDistance(), 0);

    // Rows scrolled out of the list take no touch: row 9 lies below the list's bottom.
    std::vector<TouchType> hidden;
    // The list is back at its top by now, so row 9 covers y -300..-250 and its centre is outside
    // both the list and the window.
    record(rows[9], &hidden);
    app.tap(engine::testing::HeadlessApp::worldCentre(rows[9]));
    EXPECT_TRUE(hidden.empty());
}

TEST_F(WidgetTouchTest, SliderFollowsTheTouch) {
    auto* slider = Slider::create();
    slider->setContentSize(Size(200, 20));
    // With the anchor at the corner the slider covers x 100..300, so a percent is (x - 100) / 200.
    slider->setAnchorPoint(Vec2());
    slider->setPosition(Vec2(100, 100));
    scene->addChild(slider);
    int changes = 0;
    slider->addEventListener([&](Ref*, Slider::EventType) { ++changes; });
    app.touchBegan(Vec2(150, 110));
    // x = 150 is 50 of 200 points along, hence 25.
    EXPECT_EQ(slider->getPercent(), 25);
    app.touchMoved(Vec2(400, 110));
    // x = 400 would be 150 percent and is held at 100. The slider goes on following a touch that
    // has left its box.
    EXPECT_EQ(slider->getPercent(), 100);
    app.touchEnded(Vec2(400, 110));
    // One change for the press and one for the move; the release at the same point adds none.
    EXPECT_EQ(changes, 2);
    slider->setPercent(-5);
    // A value set by code is clamped as well, but it does not call the listener, so the count
    // stays at 2.
    EXPECT_EQ(slider->getPercent(), 0);
    EXPECT_EQ(changes, 2);
}
