/*
 * Runs engine actions on nodes frame by frame in a headless app and checks what they do to
 * position, rotation, opacity and visibility. The fixture puts one bare node on the running scene;
 * a test gives it actions or hangs children below it, then advances an exact number of frames. The
 * counts rest on 60 frames per second, so 0.5 s is 30 frames, and several checks stand one frame
 * before an end and then right on it. The later tests turn to pausing and lifetime: stopped
 * animation, removal while actions run, and a node that has no scene yet.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/scene/actions/Actions.h"

namespace {

using namespace engine;

class ActionTest : public EngineTest {
protected:
    // The base fixture has already set the scene running, so the node is on stage at once and its
    // actions advance from the next frame.
    ActionTest() : node(Node::create()) { scene->addChild(node); }
    Node* node;
};

TEST_F(ActionTest, IntervalActionsReachTheirEndOnTheLastFrame) {
    struct Case {
        const char* name;
        std::function<Action*()> make;
        std::function<bool()> atEnd;
    };
    // The cases share one node, so their order matters: "move by" starts from the (30, 60) left by
    // "move to" and ends at (20, 65), and "fade in" needs the opacity 0 left by "fade out", or its
    // end check would hold too early.
    const Case cases[] = {
        {"move to", [] { return MoveTo::create(0.5f, Vec2(30, 60)); },
         [&] { return node->getPosition() == Vec2(30, 60); }},
        {"move by", [] { return MoveBy::create(0.5f, Vec2(-10, 5)); },
         [&] { return node->getPosition() == Vec2(20, 65); }},
        {"rotate by", [] { return RotateBy::create(0.5f, 90); },
         [&] { return node->getRotation() == 90; }},
        {"fade out", [] { return FadeOut::create(0.5f); }, [&] { return node->getOpacity() == 0; }},
        {"fade in", [] { return FadeIn::create(0.5f); }, [&] { return node->getOpacity() == 255; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        node->runAction(c.make());
        app.advanceFrames(29);
        EXPECT_FALSE(c.atEnd());
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        app.advanceFrames(1);
        EXPECT_TRUE(c.atEnd());
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTest, ToastSequenceActsOnAChildAndFadesItsText) {
    Node* frame = Node::create();
    Node* text = Node::create();
    frame->addChild(text);
    node->addChild(frame);
    frame->setVisible(false);
    bool called = false;
    // The node runs the sequence, but each targeted step acts on the frame. A 1 s delay and a 1 s
    // fade make 120 frames; the instant steps add none.
    node->runAction(Sequence::create({TargetedAction::create(frame, Show::create()),
                                      TargetedAction::create(frame, DelayTime::create(1.0f)),
                                      TargetedAction::create(frame, FadeOut::create(1.0f)),
                                      TargetedAction::create(frame, Hide::create()),
                                      CallFunc::create([&] { called = true; })}));
    app.advanceFrames(1);
    EXPECT_TRUE(frame->isVisible());
    app.advanceFrames(59 + 30);
    // 90 frames are 1.5 s, half way through the fade, so 255 * 0.5 gives about 128. The fade
    // reaches the child only through its displayed opacity; its own value stays 255.
    EXPECT_NEAR(text->getDisplayedOpacity(), 128, 2);
    EXPECT_EQ(text->getOpacity(), 255);
    app.advanceFrames(29);
    EXPECT_FALSE(called);
    app.advanceFrames(1);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(called);
}

TEST_F(ActionTest, SpinnerRepeatsInstantTurnsAndDelaysForever) {
    std::vector<FiniteTimeAction*> steps;
    for (int i = 0; i < 6; ++i) {
        steps.push_back(RotateBy::create(0, 30));
        steps.push_back(DelayTime::create(0.05f));
    }
    node->runAction(RepeatForever::create(Sequence::create(steps)));
    app.advanceFrames(1);
    EXPECT_FLOAT_EQ(node->getRotation(), 30);  // the first turn is at once
    app.advanceFrames(1);
    EXPECT_FLOAT_EQ(node->getRotation(), 30);
    app.advanceFrames(1);  // 0.05 s: the next turn is due
    EXPECT_FLOAT_EQ(node->getRotation(), 60);
    // A round lasts 6 * 0.05 = 0.3 s and turns 6 * 30 = 180 degrees, so 3 s bring 1800 degrees.
    app.advanceFrames(177);  // 180 frames: ten rounds of six turns, and the next round's first
    EXPECT_FLOAT_EQ(node->getRotation(), 30 + 360 * 5);
}

TEST_F(ActionTest, StoppedAnimationFreezesActionsAndResumesWhereTheyStood) {
    node->runAction(MoveTo::create(1.0f, Vec2(60, 0)));
    app.advanceFrames(30);
    director().stopAnimation();
    app.advanceFrames(300);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30);
    director().startAnimation();
    // The 300 stopped frames count for nothing: 30 + 15 frames of a 60-frame move give x = 45.
    app.advanceFrames(15);
    EXPECT_FLOAT_EQ(node->getPositionX(), 45);
}

TEST_F(ActionTest, RemovalWithCleanupStopsActionsAndFreesTheNode) {
    bool freed = false;
    TrackedNode* child = TrackedNode::create(&freed);
    node->addChild(child);
    Node* grandChild = Node::create();
    grandChild->retain();  // to look at it after its parent is gone
    child->addChild(grandChild);
    child->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    grandChild->runAction(MoveBy::create(5, Vec2(1, 1)));
    // These frames also drain the autorelease pool, which leaves the parent with the only
    // reference to the child; without them the removal would not free it at once.
    app.advanceFrames(2);
    child->removeFromParent();
    EXPECT_EQ(grandChild->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(freed);
    grandChild->release();
}

TEST_F(ActionTest, AnActionMayStopItsOwnNodeWhileRunning) {
    bool freed = false;
    TrackedNode* child = TrackedNode::create(&freed);
    node->addChild(child);
    // The callback comes due at 0.1 s, the sixth frame, and drops the last reference to the node
    // while its own sequence is still being stepped.
    child->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] {
                                           child->stopAllActions();
                                           child->removeFromParent();
                                       }),
                                       MoveBy::create(1, Vec2(5, 5))}));
    app.advanceFrames(10);
    EXPECT_TRUE(freed);
}

TEST_F(ActionTest, ActionsOfANodeOffStageWaitForItsEntry) {
    Node* loose = Node::create();
    // Without a parent only the pool would hold the node, and the frames below drain it.
    loose->retain();
    loose->runAction(MoveBy::create(0.5f, Vec2(10, 0)));
    app.advanceFrames(30);
    EXPECT_EQ(loose->getPositionX(), 0);
    scene->addChild(loose);
    app.advanceFrames(30);
    EXPECT_FLOAT_EQ(loose->getPositionX(), 10);
    loose->release();
}

}  // namespace
