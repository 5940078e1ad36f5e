#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Action;

// A node of the scene graph: a transform, a look (visibility, opacity, colour) and children
// drawn in (local z, arrival) order; children with a negative z are drawn below their parent.
// Parents retain their children. Rotation is in degrees, clockwise. Main thread only.
class Node : public Ref {
public:
    Node();
    ~Node() override;

    // A new, autoreleased plain node.
    static Node* create();
    // Sets the node up; subclasses extend it and return false on failure.
    virtual bool init();

    // --- children ---
    // Adds `child` at local z 0; refused (logged) when the child already has a parent or is
    // this node or one of its ancestors.
    void addChild(Node* child);
    // Adds `child` at local z `localZ`.
    void addChild(Node* child, int localZ);
    // Adds `child` at local z `localZ` with tag `tag`.
    void addChild(Node* child, int localZ, int tag);
    // Adds `child` at local z `localZ` with name `name`.
    void addChild(Node* child, int localZ, const std::string& name);
    // Removes `child`; with `cleanup` its (and its subtree's) timers, actions and listeners stop.
    virtual void removeChild(Node* child, bool cleanup = true);
    // Removes this node from its parent with clean-up.
    void removeFromParent();
    // Removes this node from its parent, with or without clean-up.
    void removeFromParentAndCleanup(bool cleanup);
    // Removes every child with clean-up.
    void removeAllChildren();
    // Removes every child, with or without clean-up.
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    // The first direct child named `name`; null when none.
    Node* getChildByName(const std::string& name) const;
    // The first direct child with tag `tag`; null when none.
    Node* getChildByTag(int tag) const;
    // The nearest node below this one named `name`, searched breadth-first; null when none.
    Node* getDescendantByName(const std::string& name) const;
    // The children in draw order: by local z, then by arrival.
    const std::vector<Node*>& getChildren() const { return m_children; }
    // Number of direct children.
    size_t getChildrenCount() const { return m_children.size(); }
    // The parent; null for a root.
    Node* getParent() const { return m_parent; }
    // Moves `child` to local z `localZ` (it arrives last among its new equals).
    void reorderChild(Node* child, int localZ);
    // Sets this node's local z (reorders it in its parent).
    void setLocalZOrder(int localZ);
    // The local z among siblings.
    int getLocalZOrder() const { return m_localZ; }

    // --- identity ---
    // Sets the name used by getChildByName.
    void setName(const std::string& name) { m_name = name; }
    // The name; empty by default.
    const std::string& getName() const { return m_name; }
    // Sets the integer tag.
    void setTag(int tag) { m_tag = tag; }
    // The integer tag; -1 by default.
    int getTag() const { return m_tag; }

    // --- transform ---
    // Sets the position of the anchor point in the parent's space.
    virtual void setPosition(const Vec2& position);
    // Sets the position from x and y.
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    // The position in the parent's space.
    const Vec2& getPosition() const { return m_position; }
    // Sets x alone.
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    // Sets y alone.
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
    // The x of the position.
    float getPositionX() const { return m_position.x; }
    // The y of the position.
    float getPositionY() const { return m_position.y; }
    // Sets the anchor point, as a fraction of the content size.
    virtual void setAnchorPoint(const Vec2& anchor);
    // The anchor point, as a fraction of the content size.
    const Vec2& getAnchorPoint() const { return m_anchor; }
    // The anchor point in points of the content.
    Vec2 getAnchorPointInPoints() const;
    // When set, the node's origin (not its anchor) sits at the position; scale and rotation
    // still turn around the anchor. Scenes and layers set it.
    void setIgnoreAnchorPointForPosition(bool ignore) { m_ignoreAnchor = ignore; }
    // Whether the origin, not the anchor, sits at the position.
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchor; }
    // Sets the untransformed size.
    virtual void setContentSize(const Size& size);
    // The untransformed size.
    const Size& getContentSize() const { return m_contentSize; }
    // Sets both scales.
    virtual void setScale(float scale);
    // Sets the x and y scales.
    void setScale(float scaleX, float scaleY);
    // Sets the x scale.
    virtual void setScaleX(float scaleX);
    // Sets the y scale.
    virtual void setScaleY(float scaleY);
    // The x scale (the scale when both are equal).
    float getScale() const { return m_scaleX; }
    // The x scale.
    float getScaleX() const { return m_scaleX; }
    // The y scale.
    float getScaleY() const { return m_scaleY; }
    // Sets the rotation in degrees, clockwise.
    virtual void setRotation(float degrees);
    // The rotation in degrees, clockwise.
    float getRotation() const { return m_rotation; }

    // --- look ---
    // Shows or hides the node and its subtree.
    virtual void setVisible(bool visible);
    // Whether the node itself is shown.
    bool isVisible() const { return m_visible; }
    // Whether the node and every ancestor are shown.
    bool isVisibleInTree() const;
    // Sets the opacity, 0 (clear) to 255 (solid); it multiplies down the subtree.
    virtual void setOpacity(uint8_t opacity);
    // The node's own opacity.
    uint8_t getOpacity() const { return m_opacity; }
    // The opacity as drawn: the own opacity times that of every ancestor that passes its
    // opacity down.
    uint8_t getDisplayedOpacity() const;
    // Sets whether the node's opacity multiplies its children's (on by default).
    void setCascadeOpacityEnabled(bool enabled) { m_cascadeOpacity = enabled; }
    // Whether the node's opacity multiplies its children's.
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    // Sets the tint colour.
    virtual void setColor(const Color3B& color);
    // The tint colour; white by default.
    const Color3B& getColor() const { return m_color; }

    // --- lifecycle ---
    // Called when the node joins a running scene; children enter first. Overrides call the base.
    virtual void onEnter();
    // Called when the node leaves a running scene. Overrides call the base.
    virtual void onExit();
    // Whether the node is in a running scene.
    bool isRunning() const { return m_running; }
    // Stops this subtree's timers and actions and removes its event listeners.
    virtual void cleanup();

    // --- actions ---
    // Runs `action` on this node; returns it.
    Action* runAction(Action* action);
    // Stops every action of this node.
    void stopAllActions();
    // Number of actions of this node still running.
    size_t getNumberOfRunningActions() const;

    // --- timers ---
    // Calls `callback` every `interval` seconds (0: every frame) under `key`.
    void schedule(const std::function<void(float)>& callback, float interval,
                  const std::string& key);
    // Stops the timer under `key`.
    void unschedule(const std::string& key);
    // Stops every timer of this node.
    void unscheduleAllCallbacks();

    // --- space conversion ---
    // The transform from this node's space to its parent's.
    AffineTransform getNodeToParentTransform() const;
    // The transform from this node's space to the world (the scene's space).
    AffineTransform getNodeToWorldTransform() const;
    // The transform from the world to this node's space.
    AffineTransform getWorldToNodeTransform() const;
    // A world point in this node's space (origin at its bottom-left).
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    // A point of this node's space in the world.
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The content rectangle in the parent's space.
    Rect getBoundingBox() const;
    // The content rectangle in the world.
    Rect getBoundingBoxInWorld() const;

private:
    void insertChild(Node* child, int localZ);
    // Puts `child` (not in the list) at local z `localZ`, after its equals.
    void placeChild(Node* child, int localZ);
    void detachChild(Node* child, bool cleanup);
    // The children now, each held while the copy lives: a handler may remove them meanwhile.
    std::vector<RefPtr<Node>> heldChildren() const;

    Node* m_parent = nullptr;
    std::vector<Node*> m_children;
    int m_localZ = 0;
    std::string m_name;
    int m_tag = -1;
    Vec2 m_position;
    Vec2 m_anchor;
    bool m_ignoreAnchor = false;
    Size m_contentSize;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_rotation = 0;
    bool m_visible = true;
    uint8_t m_opacity = 255;
    bool m_cascadeOpacity = true;
    Color3B m_color;
    bool m_running = false;
};

}  // namespace engine
