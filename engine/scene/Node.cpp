/*
 * Implements the scene tree: ownership and order of children, entering and exiting, and the
 * transforms between node and world space. A parent holds one reference to each child and keeps
 * the list sorted by z, with equals in order of arrival. Actions, timers and listeners live in the
 * director's services, keyed by node; entering resumes them, exiting pauses them and cleanup drops
 * them. Handlers run during these walks and may change the tree, so the loops work on held copies
 * and check parent and running state again before each enter or exit.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/base/Create.h"
#include "engine/base/KeepAlive.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/actions/Action.h"
#include "engine/scene/actions/ActionManager.h"

namespace engine {

namespace {

// Compares z alone, so children of equal z count as equivalent and the insertion search can place
// a new one after them.
bool drawsBefore(const Node* x, const Node* y) {
    return x->getLocalZOrder() < y->getLocalZOrder();
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    for (Node* child : m_children) {
        // A child that someone else still holds outlives this node, so its parent pointer must not
        // be left pointing here.
        child->m_parent = nullptr;
        child->release();
    }
    Director& director = Director::instance();
    director.getScheduler().unscheduleAllForTarget(this);
    director.getActionManager().removeAllActionsFromTarget(this);
    director.getActionManager().resumeTarget(this);
    director.getEventDispatcher().removeEventListenersForTarget(this);
}

Node* Node::create() {
    return createAutoreleased<Node>(&Node::init);
}

bool Node::init() {
    return true;
}

// --- children ---

void Node::addChild(Node* child) {
    addChild(child, 0);
}

void Node::addChild(Node* child, int localZ) {
    ENGINE_ASSERT_MAIN_THREAD();
    if (child == nullptr || child == this) {
        Log::write("Node::addChild: no child to add");
        return;
    }
    // A child is never moved silently: it has to be removed from its old parent before it can be
    // added here.
    if (child->m_parent != nullptr) {
        Log::format("Node::addChild: child '%s' already has a parent", child->m_name.c_str());
        return;
    }
    // A root that is one of this node's ancestors would close a loop in the tree.
    for (const Node* ancestor = m_parent; ancestor != nullptr; ancestor = ancestor->m_parent) {
        if (ancestor == child) {
            Log::format("Node::addChild: child '%s' is an ancestor of the node",
                        child->m_name.c_str());
            return;
        }
    }
    insertChild(child, localZ);
    // Under a parent that is not running, the child waits and is entered by the parent's own
    // onEnter().
    if (m_running && !child->m_running) {
        child->onEnter();
    }
}

void Node::addChild(Node* child, int localZ, int tag) {
    if (child != nullptr) {
        // Set before the child is added, so the child's onEnter() can already read it.
        child->setTag(tag);
    }
    addChild(child, localZ);
}

void Node::addChild(Node* child, int localZ, const std::string& name) {
    if (child != nullptr) {
        child->setName(name);
    }
    addChild(child, localZ);
}

void Node::insertChild(Node* child, int localZ) {
    // This is the list's reference. It is given back in detachChild(),
    // removeAllChildrenWithCleanup() or the destructor.
    child->retain();
    child->m_parent = this;
    placeChild(child, localZ);
}

void Node::placeChild(Node* child, int localZ) {
    // The search below compares through m_localZ, so the new value must be stored first. The child
    // must not be in the list at this point. With z values 0, 0, 5, a new child of z 0 goes in at
    // index 2.
    child->m_localZ = localZ;
    // After every child of the same z: equals keep their order of arrival.
    auto at = std::upper_bound(m_children.begin(), m_children.end(), child, drawsBefore);
    m_children.insert(at, child);
}

void Node::removeChild(Node* child, bool cleanup) {
    ENGINE_ASSERT_MAIN_THREAD();
    if (child == nullptr || child->m_parent != this) {
        return;
    }
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // Exit and cleanup handlers may drop the last other reference to the child, which is still
    // used below.
    KeepAlive keepChild(child);
    if (child->m_running) {
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // The exit handlers may already have removed it.
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it != m_children.end()) {
        m_children.erase(it);
        child->m_parent = nullptr;
        child->release();
    }
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent != nullptr) {
        m_parent->removeChild(this, cleanup);
    }
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    ENGINE_ASSERT_MAIN_THREAD();
    std::vector<Node*> leaving;
    // Emptying the list first means that children added by the handlers land in the new list and
    // stay. A handler that removes one of the leaving children does not find it in the list, so
    // its reference is not released twice.
    leaving.swap(m_children);
    for (Node* child : leaving) {
        if (child->m_running) {
            child->onExit();
        }
        if (cleanup) {
            child->cleanup();
        }
        child->m_parent = nullptr;
    }
    // Released only after all have exited, so that a handler can still reach its siblings.
    for (Node* child : leaving) {
        child->release();  // the list's reference
    }
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : m_children) {
        if (child->m_name == name) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : m_children) {
        if (child->m_tag == tag) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getDescendantByName(const std::string& name) const {
    // Searches breadth first, so the match nearest to this node wins, and among equals in depth
    // the one earlier in child order. The node's own name is not tested.
    std::deque<const Node*> queue{this};
    while (!queue.empty()) {
        const Node* node = queue.front();
        queue.pop_front();
        for (Node* child : node->m_children) {
            if (child->m_name == name) {
                return child;
            }
            queue.push_back(child);
        }
    }
    return nullptr;
}

void Node::reorderChild(Node* child, int localZ) {
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) {
        return;
    }
    // The list's reference stays as it is; only the place changes. Even with an unchanged z, the
    // child moves behind its siblings of that z.
    m_children.erase(it);
    placeChild(child, localZ);
}

void Node::setLocalZOrder(int localZ) {
    if (m_parent != nullptr) {
        // The parent has to move the child, since writing m_localZ alone would leave the sorted
        // list out of order.
        m_parent->reorderChild(this, localZ);
    } else {
        m_localZ = localZ;
    }
}

std::vector<RefPtr<Node>> Node::heldChildren() const {
    // Each entry holds a reference, so callers can loop over the copy while handlers add, remove
    // or release children.
    return std::vector<RefPtr<Node>>(m_children.begin(), m_children.end());
}

// --- transform and look ---

void Node::setPosition(const Vec2& position) {
    m_position = position;
}

void Node::setAnchorPoint(const Vec2& anchor) {
    m_anchor = anchor;
}

Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height);
}

void Node::setContentSize(const Size& size) {
    m_contentSize = size;
}

void Node::setScale(float scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) {
    m_scaleX = scaleX;
}

void Node::setScaleY(float scaleY) {
    m_scaleY = scaleY;
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
}

void Node::setVisible(bool visible) {
    m_visible = visible;
}

bool Node::isVisibleInTree() const {
    for (const Node* node = this; node != nullptr; node = node->m_parent) {
        if (!node->m_visible) {
            return false;
        }
    }
    return true;
}

void Node::setOpacity(uint8_t opacity) {
    m_opacity = opacity;
}

uint8_t Node::getDisplayedOpacity() const {
    unsigned opacity = m_opacity;
    for (const Node* node = m_parent; node != nullptr; node = node->m_parent) {
        if (node->m_cascadeOpacity) {
            // Adding 127 rounds to the nearest value: 128 under a parent of 128 gives (16384 +
            // 127) / 255 = 64, and a parent of 255 changes nothing. The flag tested is the
            // ancestor's, so a node's own flag affects its descendants but not itself.
            opacity = (opacity * node->m_opacity + 127) / 255;
        }
    }
    return static_cast<uint8_t>(opacity);
}

void Node::setColor(const Color3B& color) {
    m_color = color;
}

// --- lifecycle ---

void Node::onEnter() {
    // Set before the children are visited, so a child added by a handler during the walk enters at
    // once through addChild().
    m_running = true;
    Director& director = Director::instance();
    director.getScheduler().resumeTarget(this);
    director.getActionManager().resumeTarget(this);
    director.getEventDispatcher().resumeEventListenersForTarget(this);
    std::vector<RefPtr<Node>> children = heldChildren();
    for (const RefPtr<Node>& child : children) {
        // An earlier sibling's handler may have removed this child or already caused it to enter.
        if (child->m_parent == this && !child->m_running) {
            child->onEnter();
        }
    }
}

void Node::onExit() {
    // Cleared first, so a child added while this node exits is not entered.
    m_running = false;
    Director& director = Director::instance();
    director.getScheduler().pauseTarget(this);
    director.getActionManager().pauseTarget(this);
    director.getEventDispatcher().pauseEventListenersForTarget(this);
    std::vector<RefPtr<Node>> children = heldChildren();
    for (const RefPtr<Node>& child : children) {
        if (child->m_parent == this && child->m_running) {
            child->onExit();
        }
    }
}

void Node::cleanup() {
    // Without this step, a removed node keeps its actions, timers and listeners paused, and they
    // resume when it enters again.
    stopAllActions();
    unscheduleAllCallbacks();
    Director::instance().getEventDispatcher().removeEventListenersForTarget(this);
    std::vector<RefPtr<Node>> children = heldChildren();
    for (const RefPtr<Node>& child : children) {
        child->cleanup();
    }
}

// --- actions ---

Action* Node::runAction(Action* action) {
    if (action == nullptr) {
        Log::write("Node::runAction: no action to run");
        return nullptr;
    }
    // On a node that is not running the action is added paused, and onEnter() starts it.
    Director::instance().getActionManager().addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions() {
    Director::instance().getActionManager().removeAllActionsFromTarget(this);
}

size_t Node::getNumberOfRunningActions() const {
    return Director::instance().getActionManager().getNumberOfRunningActionsInTarget(this);
}

// --- timers ---

void Node::schedule(const std::function<void(float)>& callback, float interval,
                    const std::string& key) {
    // Repeats forever with no extra delay. Like an action, the timer starts paused when the node
    // is not running.
    Director::instance().getScheduler().schedule(callback, this, key, interval,
                                                 Scheduler::REPEAT_FOREVER, 0, !m_running);
}

void Node::unschedule(const std::string& key) {
    Director::instance().getScheduler().unschedule(this, key);
}

void Node::unscheduleAllCallbacks() {
    Director::instance().getScheduler().unscheduleAllForTarget(this);
}

// --- space conversion ---

AffineTransform Node::getNodeToParentTransform() const {
    const double radians = m_rotation * M_PI / 180.0;
    const float cosine = static_cast<float>(std::cos(radians));
    const float sine = static_cast<float>(std::sin(radians));
    AffineTransform t;
    // Clockwise rotation in a y-up space, after the scale.
    t.a = cosine * m_scaleX;
    t.b = -sine * m_scaleX;
    t.c = sine * m_scaleY;
    t.d = cosine * m_scaleY;
    Vec2 anchor = getAnchorPointInPoints();
    // `origin` is where the anchor lands in the parent. With the anchor ignored, the position
    // names the unscaled corner instead: for a 100 x 100 node at (0, 0) with a centre anchor it is
    // (50, 50). At scale 2, tx is then 50 - 100 = -50, and the centre stays at 50.
    Vec2 origin = m_ignoreAnchor ? m_position + anchor : m_position;
    t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* node = m_parent; node != nullptr; node = node->m_parent) {
        // Works from the parent up to the root, each ancestor's transform wrapping the result so
        // far. Nothing is cached, so the cost grows with depth.
        t = node->getNodeToParentTransform().concat(t);
    }
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Rect Node::getBoundingBox() const {
    // Covers this node's content rectangle only; children that reach outside it are not counted.
    return getNodeToParentTransform().applyToRect(
        Rect(0, 0, m_contentSize.width, m_contentSize.height));
}

Rect Node::getBoundingBoxInWorld() const {
    return getNodeToWorldTransform().applyToRect(
        Rect(0, 0, m_contentSize.width, m_contentSize.height));
}

}  // namespace engine
