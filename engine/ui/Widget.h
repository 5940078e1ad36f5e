#pragma once

#include <functional>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class Touch;

namespace ui {

// Base of every widget: a node that can take the one touch in progress. A touch-enabled widget
// registers a swallowing touch listener at its own scene-graph priority while it is in a
// running scene, so widgets drawn above others (children above their panel) are asked first.
// It claims a touch that begins inside its bounds while it is enabled and shown (itself and
// every ancestor), and inside every clipping ancestor, and reports the phases to its callback.
class Widget : public Node {
public:
    // The phases reported to touch callbacks.
    enum class TouchEventType { BEGAN = 0, MOVED = 1, ENDED = 2, CANCELED = 3 };
    // A touch callback: the widget and the phase. ENDED means released inside, CANCELED
    // released outside (or the touch was cancelled or taken over by a scrolling ancestor).
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;

    Widget();
    ~Widget() override;

    // A new, autoreleased plain widget (a host for other nodes; takes no touch by default).
    static Widget* create();

    // Sets the touch callback (replacing the previous one).
    void addTouchEventListener(TouchCallback callback);
    // Lets the widget claim touches or not.
    void setTouchEnabled(bool enabled);
    // Whether the widget claims touches.
    bool isTouchEnabled() const { return m_touchEnabled; }
    // Enables or disables the widget; a disabled widget takes no touch and looks disabled.
    virtual void setEnabled(bool enabled);
    // Whether the widget is enabled.
    bool isEnabled() const { return m_enabled; }
    // Shows the bright (normal) or the dim (disabled) look; a dim widget still takes touches.
    virtual void setBright(bool bright);
    // Whether the widget shows its bright look.
    bool isBright() const { return m_bright; }
    // Whether a claimed touch keeps the touch from the listeners below (true by default).
    void setSwallowTouches(bool swallow);
    // Whether claims swallow the touch.
    bool isSwallowTouches() const { return m_swallowTouches; }
    // Whether a touch is held on the widget and is inside it now.
    bool isHighlighted() const { return m_highlighted; }
    // Whether `worldPoint` lies inside the widget's content rectangle.
    bool hitTest(const Vec2& worldPoint) const;
    // Whether a touch at `worldPoint` would be claimed now.
    bool canTakeTouchAt(const Vec2& worldPoint) const;
    // Sets the content size and lays out the widget's pictures and text again.
    void setContentSize(const Size& size) override;
    // Sets the colour, which also tints the widget's own pictures and texts.
    void setColor(const Color3B& color) override;

    // A deep copy of this widget and its widget children: identity, transform, look, touch
    // settings and callbacks, and the class's own options. Nodes that are not widgets (labels
    // added by code) are not copied. Returns an autoreleased widget.
    Widget* clone() const;
    // Adds a child as a layout file's child of this widget: containers with an inner area
    // (scroll and list views) put it there.
    virtual void addLayoutChild(Widget* child);
    // Whether children are drawn and touched only inside this widget's bounds.
    virtual bool clipsChildren() const { return false; }
    // Hears a touch phase that a descendant claimed (scroll views drag with it); by default
    // passes it on to the nearest widget above.
    virtual void interceptTouch(TouchEventType type, const Vec2& location, Widget* sender);
    // Turns the press in progress into one that ends as CANCELED (an ancestor took it over).
    void cancelPress();

    void onEnter() override;
    void onExit() override;

protected:
    // A new widget of the same class, for clone.
    virtual Widget* createCloneInstance() const;
    // Copies the class's own options from `source` (of the same class), for clone.
    virtual void copySpecialProperties(const Widget* source);
    // Clones `source`'s widget children into this widget, for clone.
    virtual void copyClonedChildren(const Widget* source);
    // Lays out pictures and text after the content size changed.
    virtual void onSizeChanged();
    // Shows the look for the current bright, enabled and highlighted state.
    virtual void onLookChanged();
    // Called when a press is released inside the widget, before the ENDED callback.
    virtual void onClicked();
    // Touch handling; overrides call the base. The dispatcher holds the widget while each
    // handler runs, so a callback may remove it (or its panel) from the scene.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // Calls the touch callback.
    void reportTouch(TouchEventType type);
    // Hands a phase of this widget's touch to the nearest widget above.
    void passToAncestor(TouchEventType type, const Vec2& location);
    // Adds a node that draws part of this widget, at a RendererOrder z, tinted by its colour.
    void addRenderer(Node* renderer, int localZ);
    // Replaces `renderer` (removed when set) by a new node drawing `picture`, added at z
    // `localZ`; when `sizesWidget`, a widget without a size takes the picture's. Returns whether
    // a node was made (`renderer` is null otherwise).
    bool replacePictureRenderer(Node*& renderer, const Picture& picture, int localZ,
                                bool sizesWidget);

private:
    void registerListener();
    void unregisterListener();
    void setHighlighted(bool highlighted);

    TouchCallback m_callback;
    RefPtr<EventListenerTouchOneByOne> m_listener;  // while registered
    bool m_touchEnabled = false;
    bool m_enabled = true;
    bool m_bright = true;
    bool m_swallowTouches = true;
    bool m_highlighted = false;
    bool m_pressCancelled = false;
};

}  // namespace ui
}  // namespace engine
