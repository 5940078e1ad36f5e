/*
 * Checks which nodes a touch reaches, in what order, and for how long. Tests build a small node
 * tree under the scene, attach listeners whose handlers write to a shared log, feed touches in
 * through the app and compare the log. The order comes from the scene graph, topmost drawn first.
 * A listener's answer to the began phase decides the rest: only a claim brings it the moved and
 * ended phases, and only a claim together with swallowing keeps the touch from nodes below.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"

namespace {

using engine::EventListenerTouchOneByOne;
using engine::Node;
using engine::Vec2;

class TouchTest : public EngineTest {
protected:
    // A named node added to `parent` at `z`.
    Node* node(Node* parent, const std::string& name, int z = 0) {
        Node* n = Node::create();
        n->setName(name);
        parent->addChild(n, z);
        return n;
    }

    // Listens on `target`; logs "<name>:<phase>" and claims when `claim` says so.
    EventListenerTouchOneByOne* listen(Node* target, bool claim, bool swallow) {
        auto* listener = EventListenerTouchOneByOne::create();
        // The handlers run long after this function has returned, so they hold their own copy of
        // the name; only the log is reached through the fixture.
        std::string name = target->getName();
        listener->setSwallowTouches(swallow);
        listener->onTouchBegan = [this, name, claim](engine::Touch*, engine::Event*) {
            log.push_back(name + ":began");
            return claim;
        };
        listener->onTouchMoved = [this, name](engine::Touch*, engine::Event*) {
            log.push_back(name + ":moved");
        };
        listener->onTouchEnded = [this, name](engine::Touch*, engine::Event*) {
            log.push_back(name + ":ended");
        };
        dispatcher().addEventListenerWithSceneGraphPriority(listener, target);
        return listener;
    }

    // One full touch, from press to release, with a move between, so that a claiming listener logs
    // all three phases.
    void touchAndRelease() {
        app.touchBegan(Vec2(10, 10));
        app.touchMoved(Vec2(12, 10));
        app.touchEnded(Vec2(12, 10));
    }

    std::vector<std::string> log;
};

TEST_F(TouchTest, TopmostDrawnIsAskedFirst) {
    Node* top = node(scene, "top", 5);  // added first, drawn last by its z
    Node* below = node(scene, "below");
    Node* panel = node(scene, "panel");
    Node* widget = node(panel, "widget");
    Node* under = node(panel, "under-panel", -1);
    // The listeners are added in an order unlike the expected one, so the result can come only
    // from the drawing order. Drawing runs below, under-panel, panel, widget, top: a child with
    // negative z is drawn before its parent, the others after it. The log is the reverse.
    for (Node* n : {below, under, panel, top, widget}) {
        listen(n, false, true);
    }
    // No listener claims, so each is asked once and none logs an ended phase, although they are
    // all set to swallow.
    app.tap(Vec2(1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"top:began", "widget:began", "panel:began",
                                             "under-panel:began", "below:began"}));
}

TEST_F(TouchTest, ClaimsAndSwallowing) {
    struct Case {
        const char* name;
        bool upperClaims;
        bool upperSwallows;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"swallowing claim stops the touch",
         true,
         true,
         {"upper:began", "upper:moved", "upper:ended"}},
        {"non-swallowing claim lets the lower claim too",
         true,
         false,
         {"upper:began", "lower:began", "upper:moved", "lower:moved", "upper:ended",
          "lower:ended"}},
        {"no claim passes the touch on",
         false,
         true,
         {"upper:began", "lower:began", "lower:moved", "lower:ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes the previous case's nodes out of the scene, so their listeners cannot add to this
        // case's log.
        scene->removeAllChildren();
        log.clear();
        Node* lower = node(scene, "lower");
        // Both nodes have the same z, so the one added later is drawn on top and asked first.
        Node* upper = node(scene, "upper");
        listen(lower, true, true);
        listen(upper, c.upperClaims, c.upperSwallows);
        touchAndRelease();
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(TouchTest, PausedTargetsAndNodesOffStageAreSkipped) {
    Node* panel = node(scene, "panel");
    Node* widget = node(panel, "widget");
    Node* offStage = Node::create();
    offStage->setName("off-stage");
    listen(panel, false, true);
    listen(widget, false, true);
    // This node is never added to the scene, so its name must not appear in any log below.
    listen(offStage, false, true);

    // The flag extends the pause to the children. The resume below is given no flag and wakes only
    // the panel, so the widget stays silent until it is resumed itself.
    dispatcher().pauseEventListenersForTarget(panel, true);
    app.tap(Vec2());
    EXPECT_TRUE(log.empty());
    dispatcher().resumeEventListenersForTarget(panel);
    app.tap(Vec2());
    EXPECT_EQ(log, (std::vector<std::string>{"panel:began"}));
    dispatcher().resumeEventListenersForTarget(widget);
    log.clear();
    app.tap(Vec2());
    EXPECT_EQ(log, (std::vector<std::string>{"widget:began", "panel:began"}));
}

TEST_F(TouchTest, NodeRemovedInItsOwnHandlerStaysAliveUntilTheHandlerReturns) {
    bool freed = false;
    Node* below = node(scene, "below");
    listen(below, true, true);
    // The node reports its destruction through the flag, which shows exactly when the last
    // reference goes.
    TrackedNode* card = TrackedNode::create(&freed);
    scene->addChild(card);
    app.advanceFrames(1);  // only the scene holds the card now
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [&](engine::Touch*, engine::Event* event) {
        // This drops the only reference the scene graph held, so without one held for the length
        // of the handler the lines after it would use a destroyed node.
        card->removeFromParent();
        EXPECT_FALSE(freed);
        EXPECT_EQ(event->getCurrentTarget(), card);
        card->setName("still usable");
        return true;
    };
    listener->onTouchEnded = [&](engine::Touch*, engine::Event*) { log.push_back("card:ended"); };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, card);

    app.touchBegan(Vec2());
    // The extra hold must end with the dispatch, or the node would leak.
    EXPECT_TRUE(freed);
    app.touchEnded(Vec2());
    // The claim still counts after the card has gone: neither the card's ended handler nor the
    // node below gets the rest of the touch.
    EXPECT_TRUE(log.empty());  // swallowed by the card, which then left
    EXPECT_EQ(dispatcher().countListenersForTarget(below), 1u);
}

TEST_F(TouchTest, TouchCarriesItsLocationsAndOnlyOneRunsAtATime) {
    Node* pad = node(scene, "pad");
    std::vector<Vec2> seen;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](engine::Touch* touch, engine::Event*) {
        seen.push_back(touch->getLocation());
        return true;
    };
    listener->onTouchMoved = [&](engine::Touch* touch, engine::Event*) {
        seen.push_back(touch->getPreviousLocation());
        seen.push_back(touch->getDelta());
    };
    listener->onTouchEnded = [&](engine::Touch* touch, engine::Event*) {
        seen.push_back(touch->getStartLocation());
    };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, pad);
    app.touchBegan(Vec2(1, 2));
    // If this one were accepted, (50, 50) would show up in the recorded locations.
    app.touchBegan(Vec2(50, 50));  // a second finger is ignored
    app.touchMoved(Vec2(4, 6));
    app.touchEnded(Vec2(4, 6));
    app.touchEnded(Vec2(4, 6));  // no touch in progress
    // In order: where the touch began, the previous location and the step (4 - 1, 6 - 2) = (3, 4)
    // from the move, and the start location at the end. A second ended phase would add a fifth
    // entry.
    EXPECT_EQ(seen, (std::vector<Vec2>{Vec2(1, 2), Vec2(1, 2), Vec2(3, 4), Vec2(1, 2)}));
    EXPECT_FALSE(dispatcher().isTouchInProgress());
}

}  // namespace
