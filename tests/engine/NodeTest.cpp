/*
 * Checks the scene tree: the order of children, enter and exit, lifetime, refused parents,
 * conversion between coordinate spaces, and how opacity and visibility pass down. The fixture's
 * scene is already running, so a node added to it enters at once, while trees built apart from it
 * stay inactive. Created nodes belong to the autorelease pool until the frame ends, so a test may
 * use one with no parent, but only within that frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/base/Log.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"

namespace {

using namespace engine;

// Logs its enter and exit notifications.
class RecordingNode : public Node {
public:
    // The log is borrowed and must outlive the node's last enter or exit. It is set before the
    // node is handed out, because both notifications use it without a null check.
    static RecordingNode* create(const std::string& name, std::vector<std::string>* log) {
        auto* node = new RecordingNode();
        node->setName(name);
        node->m_log = log;
        node->autorelease();
        return node;
    }
    void onEnter() override {
        // The base call enters the children, so their lines come before this node's own. Logging
        // first would turn the order round.
        Node::onEnter();
        m_log->push_back("enter " + getName());
    }
    void onExit() override {
        Node::onExit();
        m_log->push_back("exit " + getName());
    }

private:
    std::vector<std::string>* m_log = nullptr;
};

TEST_F(EngineTest, ChildrenSortByLocalZThenArrival) {
    Node* parent = Node::create();
    auto add = [&](const char* name, int z) {
        Node* child = Node::create();
        parent->addChild(child, z, name);
    };
    add("a", 1);
    add("b", -1);
    add("c", 1);
    add("d", 0);
    parent->reorderChild(parent->getChildByName("a"), 1);  // arrives again: after c
    std::vector<std::string> names;
    for (Node* child : parent->getChildren()) {
        names.push_back(child->getName());
    }
    // By z, "b" at -1 comes first and "d" at 0 second. "a" and "c" are both at 1, where arrival
    // decides; the reorder to an unchanged z still counts as a new arrival, so "a" moves behind
    // "c".
    EXPECT_EQ(names, (std::vector<std::string>{"b", "d", "c", "a"}));
    EXPECT_EQ(parent->getChildrenCount(), 4u);
    parent->getChildByName("d")->setTag(42);
    EXPECT_EQ(parent->getChildByTag(42)->getName(), "d");
    EXPECT_EQ(parent->getChildByName("missing"), nullptr);
}

TEST_F(EngineTest, EnterAndExitReachTheWholeSubtree) {
    std::vector<std::string> log;
    Node* panel = RecordingNode::create("panel", &log);
    panel->addChild(RecordingNode::create("button", &log));
    scene->addChild(panel);  // the scene runs: the subtree enters at once
    EXPECT_EQ(log, (std::vector<std::string>{"enter button", "enter panel"}));
    EXPECT_TRUE(panel->getChildByName("button")->isRunning());
    Node* late = RecordingNode::create("late", &log);
    // The panel is running already, so the new child enters during this call and needs no further
    // step.
    panel->addChild(late);
    EXPECT_TRUE(late->isRunning());
    log.clear();
    scene->removeChild(panel);
    // The children leave in their order in the panel, and the panel logs last, as on entering.
    EXPECT_EQ(log, (std::vector<std::string>{"exit button", "exit late", "exit panel"}));
    EXPECT_FALSE(late->isRunning());
}

TEST_F(EngineTest, PoolFreesAnUnretainedNodeAtTheFrameEnd) {
    bool looseFreed = false;
    bool keptFreed = false;
    // The returned pointer is dropped on purpose: the pool's reference is then the only one.
    TrackedNode::create(&looseFreed);
    scene->addChild(TrackedNode::create(&keptFreed));
    EXPECT_FALSE(looseFreed);
    app.advanceFrames(1);
    EXPECT_TRUE(looseFreed);
    EXPECT_FALSE(keptFreed);
    // The pool gave up its reference at the frame end, so the scene's was the last and the node is
    // freed inside this call. Removed in its first frame, it would have lived until that frame's
    // end.
    scene->removeAllChildren();
    EXPECT_TRUE(keptFreed);
}

TEST_F(EngineTest, AChildWithAParentIsNotAddedTwice) {
    Node* child = Node::create();
    Node* other = Node::create();
    scene->addChild(child);
    other->addChild(child);
    // The second parent is refused and the first one keeps the child; a node is not moved by
    // adding it elsewhere.
    EXPECT_EQ(child->getParent(), scene);
    EXPECT_EQ(other->getChildrenCount(), 0u);
    EXPECT_TRUE(app.logContains("already has a parent"));
}

TEST_F(EngineTest, AddChildRefusesANodeThatWouldBecomeItsOwnAncestor) {
    // root > middle > leaf, off the scene; `placed` in the running scene.
    Node* root = Node::create();
    Node* middle = Node::create();
    Node* leaf = Node::create();
    root->addChild(middle);
    middle->addChild(leaf);
    Node* placed = Node::create();
    scene->addChild(placed);
    struct Case {
        const char* what;
        Node* parent;
        Node* child;
        const char* logged;
    };
    const Case cases[] = {
        {"no node", leaf, nullptr, "no child to add"},
        {"the node itself", leaf, leaf, "no child to add"},
        {"its parent", middle, root, "is an ancestor of the node"},
        {"its grandparent", leaf, root, "is an ancestor of the node"},
        {"the running scene", placed, scene, "is an ancestor of the node"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Three of the cases expect the same message, so the capture is begun anew for each one: a
        // line from an earlier case must not stand in for a missing one.
        Log::startCapture();
        size_t children = c.parent->getChildrenCount();
        // The parent before the call, which a refusal must leave as it was. With a null child
        // there is none to ask.
        Node* parentOfChild = c.child != nullptr ? c.child->getParent() : nullptr;
        c.parent->addChild(c.child);
        EXPECT_EQ(c.parent->getChildrenCount(), children);
        if (c.child != nullptr) {
            EXPECT_EQ(c.child->getParent(), parentOfChild);
        }
        EXPECT_TRUE(app.logContains(c.logged));
    }
    // The trees are still trees: cleaning them up ends.
    root->cleanup();
    scene->cleanup();
}

TEST_F(EngineTest, ConvertsBetweenWorldAndNodeSpace) {
    struct Case {
        const char* name;
        // Run only when its case is reached, so each case adds its nodes to the scene in its own
        // turn.
        std::function<Node*()> build;  // returns the node to convert into
        Vec2 world;
        Vec2 local;
    };
    auto make = [&](Node* parent, Vec2 position, Vec2 anchor, Size size, float scale,
                    float rotation) {
        Node* node = Node::create();
        node->setPosition(position);
        node->setAnchorPoint(anchor);
        node->setContentSize(size);
        node->setScale(scale);
        node->setRotation(rotation);
        parent->addChild(node);
        return node;
    };
    const Case cases[] = {
        {"centre anchor, scale 2",
         [&] {
             // Scaled by 2, the 40 by 20 node covers 80 by 40 around (100, 100), so its lower left
             // corner is at (60, 80). World (100, 100) is (40, 20) from there, which divided by
             // the scale is (20, 10).
             return make(scene, {100, 100}, {0.5f, 0.5f}, {40, 20}, 2, 0);
         },
         {100, 100},
         {20, 10}},
        {"origin of the same",
         [&] {
             return make(scene, {100, 100}, {0.5f, 0.5f}, {40, 20}, 2, 0);
         },
         {60, 80},
         {0, 0}},
        {"scaled parent",
         [&] {
             // Local (10, 10) is (30, 30) in the parent; halved by the parent's scale and moved by
             // (50, 0), it is (65, 15) in the world.
             Node* parent = make(scene, {50, 0}, {0, 0}, {100, 100}, 0.5f, 0);
             return make(parent, {20, 20}, {0, 0}, {10, 10}, 1, 0);
         },
         {65, 15},
         {10, 10}},
        {"clockwise quarter turn",
         [&] {
             // The y axis points up, so a clockwise quarter turn takes the node's x axis to world
             // down: local (10, 0) lands at (0, -10).
             return make(scene, {0, 0}, {0, 0}, {10, 10}, 1, 90);
         },
         {0, -10},
         {10, 0}},
        {"layer scaled around its centre",
         [&] {
             // A layer fills the window, here 640 by 960, and scales around its centre while its
             // position still places its unscaled corner. The corner moves in by a quarter of each
             // side: 10 + 160 = 170 and 10 + 240 = 250.
             Layer* layer = Layer::create();
             layer->setPosition(10, 10);
             layer->setScale(0.5f);
             scene->addChild(layer);
             return layer;
         },
         {170, 250},
         {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = c.build();
        Vec2 local = node->convertToNodeSpace(c.world);
        EXPECT_NEAR(local.x, c.local.x, 1e-3);
        EXPECT_NEAR(local.y, c.local.y, 1e-3);
        // The way back starts from the expected local point, not the computed one, so an error in
        // one direction cannot cancel the same error in the other.
        Vec2 back = node->convertToWorldSpace(c.local);
        EXPECT_NEAR(back.x, c.world.x, 1e-3);
        EXPECT_NEAR(back.y, c.world.y, 1e-3);
    }
}

TEST_F(EngineTest, BoundingBoxesFollowAnchorScaleAndParents) {
    Node* parent = Node::create();
    parent->setPosition(10, 20);
    scene->addChild(parent);
    Node* node = Node::create();
    node->setPosition(100, 100);
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setContentSize(Size(40, 20));
    node->setScale(2);
    parent->addChild(node);
    // The size doubles to 80 by 40 and the centre anchor puts half of it on each side: 100 - 40 =
    // 60 and 100 - 20 = 80. The box is in the parent's space.
    EXPECT_EQ(node->getBoundingBox(), Rect(60, 80, 80, 40));
    // The parent adds its position (10, 20) and changes no size.
    EXPECT_EQ(node->getBoundingBoxInWorld(), Rect(70, 100, 80, 40));
}

TEST_F(EngineTest, OpacityCascadesAndVisibilityIsInherited) {
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandChild = Node::create();
    parent->addChild(child);
    child->addChild(grandChild);
    parent->setOpacity(128);
    grandChild->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    // Displayed opacity is the product along the chain on a scale of 255: 128 * 128 / 255 is
    // 64.25, kept as 64. The child between them has full opacity and changes nothing.
    EXPECT_EQ(grandChild->getDisplayedOpacity(), 64);
    parent->setVisible(false);
    // `isVisible` tells the node's own flag; the hidden parent counts only in `isVisibleInTree`.
    EXPECT_TRUE(grandChild->isVisible());
    EXPECT_FALSE(grandChild->isVisibleInTree());
}

TEST_F(EngineTest, AColourLayersAlphaIsItsFillsAloneAndDoesNotPassDown) {
    Node* parent = Node::create();
    parent->setOpacity(128);
    LayerColor* layer = LayerColor::create(Color4B(77, 77, 77, 0), 640, 960);
    Node* child = Node::create();
    parent->addChild(layer);
    layer->addChild(child);
    EXPECT_EQ(layer->getDisplayedOpacity(), 0);
    // The 128 comes from the parent, past the layer. Were the layer's alpha of 0 passed down, the
    // child would be invisible.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

TEST_F(EngineTest, ColourLayerCanBeInitialisedAgain) {
    LayerColor* layer = LayerColor::create(Color4B(77, 77, 77, 0), 640, 960);
    layer->initWithColor(Color4B(77, 77, 77, 50), 320, 480);
    EXPECT_EQ(layer->getOpacity(), 50);
    EXPECT_EQ(layer->getContentSize(), Size(320, 480));
    // Without a size, the layer takes the window's and does not keep the 320 by 480 set before.
    layer->initWithColor(Color4B(1, 2, 3, 4));
    EXPECT_EQ(layer->getColor(), Color3B(1, 2, 3));
    EXPECT_EQ(layer->getContentSize(), director().getWinSize());
}

TEST_F(EngineTest, ClippingStencilEntersAndLeavesWithItsNode) {
    bool freed = false;
    Node* stencil = TrackedNode::create(&freed);
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setInverted(true);
    clip->setAlphaThreshold(0.5f);
    scene->addChild(clip);
    // The stencil must be entered by the clipping node itself, since a walk over the children
    // would not reach it.
    EXPECT_TRUE(stencil->isRunning());
    EXPECT_EQ(clip->getChildrenCount(), 0u);  // the stencil is not a child
    scene->removeChild(clip);
    EXPECT_FALSE(stencil->isRunning());
    app.advanceFrames(1);
    // The pool held both nodes until the frame end. The stencil can be freed then only if the
    // clipping node, freed as well, releases it.
    EXPECT_TRUE(freed);
}

}  // namespace
