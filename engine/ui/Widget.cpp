/*
 * Claims touches for a node and keeps its look, size and colour in step with the nodes that draw
 * it. Entering a running scene with touches on registers a listener whose lambdas call the four
 * touch handlers; leaving it, or switching touches off, drops that listener. A claimed touch goes
 * to the nearest widget above before a move or release is judged, so an ancestor can cancel the
 * press, and then to the callback. Changes of size and look end in onSizeChanged and
 * onLookChanged, which are empty here for subclasses to fill.
 */
#include "engine/ui/Widget.h"

#include <utility>

#include "engine/base/Create.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/scene/Director.h"
#include "engine/ui/PictureRenderer.h"
#include "engine/ui/RendererOrder.h"

namespace engine {
namespace ui {

namespace {

Widget* widgetAbove(const Node* node) {
    for (Node* up = node->getParent(); up; up = up->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(up)) {
            return widget;
        }
    }
    return nullptr;
}

// The z order alone marks a node as the widget's own drawing, so a child added at a z above
// BACKGROUND and up to CONTENT is tinted too.
bool isTinted(int localZ) {
    return localZ > RendererOrder::BACKGROUND && localZ <= RendererOrder::CONTENT;
}

}  // namespace

Widget::Widget() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Widget::~Widget() {
    // The listener's lambdas hold a bare pointer to this widget, so it must leave the dispatcher
    // first.
    unregisterListener();
}

Widget* Widget::create() {
    return createAutoreleased<Widget>(&Widget::init);
}

void Widget::addTouchEventListener(TouchCallback callback) {
    m_callback = std::move(callback);
}

void Widget::setTouchEnabled(bool enabled) {
    m_touchEnabled = enabled;
    // Outside a running scene only the flag is kept; onEnter registers the listener from it.
    if (!isRunning()) {
        return;
    }
    if (enabled) {
        registerListener();
    } else {
        unregisterListener();
    }
}

void Widget::setEnabled(bool enabled) {
    m_enabled = enabled;
    // The listener stays registered; canTakeTouchAt turns touches away while the flag is off.
    onLookChanged();
}

void Widget::setBright(bool bright) {
    m_bright = bright;
    onLookChanged();
}

void Widget::setSwallowTouches(bool swallow) {
    m_swallowTouches = swallow;
    if (m_listener) {
        m_listener->setSwallowTouches(swallow);
    }
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    const Size& size = getContentSize();
    return Rect(Vec2(), size).containsPoint(convertToNodeSpace(worldPoint));
}

bool Widget::canTakeTouchAt(const Vec2& worldPoint) const {
    if (!m_touchEnabled || !m_enabled || !isVisibleInTree() || !hitTest(worldPoint)) {
        return false;
    }
    // A clipping ancestor hides what lies outside it, so a point inside this widget but outside
    // that ancestor must not claim the touch. Plain nodes between widgets are skipped.
    for (Widget* up = widgetAbove(this); up; up = widgetAbove(up)) {
        if (up->clipsChildren() && !up->hitTest(worldPoint)) {
            return false;
        }
    }
    return true;
}

void Widget::setContentSize(const Size& size) {
    Node::setContentSize(size);
    onSizeChanged();
}

void Widget::setColor(const Color3B& color) {
    Node::setColor(color);
    for (Node* child : getChildren()) {
        if (isTinted(child->getLocalZOrder())) {
            child->setColor(color);
        }
    }
}

void Widget::addRenderer(Node* renderer, int localZ) {
    addChild(renderer, localZ);
    if (isTinted(localZ)) {
        renderer->setColor(getColor());
    }
}

bool Widget::replacePictureRenderer(Node*& renderer, const Picture& picture, int localZ,
                                    bool sizesWidget) {
    if (renderer) {
        removeChild(renderer, true);
        // The reference is the caller's own member; clearing it keeps it from pointing at the
        // removed node when no new one can be made.
        renderer = nullptr;
    }
    renderer = PictureRenderer::create(picture);
    if (!renderer) {
        return false;
    }
    if (sizesWidget && getContentSize() == Size()) {
        // The Node version skips onSizeChanged; the caller lays out after this returns, as
        // Slider::loadPart does.
        Node::setContentSize(renderer->getContentSize());
    }
    addRenderer(renderer, localZ);
    return true;
}

Widget* Widget::clone() const {
    Widget* copy = createCloneInstance();
    copy->setName(getName());
    copy->setTag(getTag());
    copy->setPosition(getPosition());
    copy->setAnchorPoint(getAnchorPoint());
    copy->setIgnoreAnchorPointForPosition(isIgnoreAnchorPointForPosition());
    copy->setScale(getScaleX(), getScaleY());
    copy->setRotation(getRotation());
    copy->setVisible(isVisible());
    // Comes before copySpecialProperties, so renderers made there take this colour in addRenderer.
    copy->setColor(getColor());
    copy->setOpacity(getOpacity());
    copy->m_callback = m_callback;
    copy->m_enabled = m_enabled;
    copy->m_bright = m_bright;
    copy->setSwallowTouches(m_swallowTouches);
    copy->setTouchEnabled(m_touchEnabled);
    copy->copySpecialProperties(this);
    // Comes after copySpecialProperties, because loading a picture or text there can set a size of
    // its own.
    copy->setContentSize(getContentSize());
    // The enabled and bright flags were written straight to the fields, so the look is refreshed
    // here, after the class's own options are in place.
    copy->onLookChanged();
    copy->copyClonedChildren(this);
    return copy;
}

void Widget::addLayoutChild(Widget* child) {
    addChild(child, child->getLocalZOrder());
}

void Widget::interceptTouch(TouchEventType type, const Vec2& location, Widget* sender) {
    if (Widget* up = widgetAbove(this)) {
        up->interceptTouch(type, location, sender);
    }
}

void Widget::cancelPress() {
    // Holds until the next onTouchBegan: moves no longer highlight, and the release reports
    // CANCELED without onClicked.
    m_pressCancelled = true;
    setHighlighted(false);
}

void Widget::onEnter() {
    Node::onEnter();
    if (m_touchEnabled) {
        registerListener();
    }
}

void Widget::onExit() {
    unregisterListener();
    // Leaving the scene in mid-press would otherwise keep the pressed look on when the widget
    // comes back.
    setHighlighted(false);
    Node::onExit();
}

// A subclass whose copySpecialProperties casts to its own type, as Slider and Text do, must return
// that type here too.
Widget* Widget::createCloneInstance() const {
    return Widget::create();
}

void Widget::copySpecialProperties(const Widget*) {}

void Widget::copyClonedChildren(const Widget* source) {
    for (Node* child : source->getChildren()) {
        if (auto* widget = dynamic_cast<Widget*>(child)) {
            addChild(widget->clone(), widget->getLocalZOrder());
        }
    }
}

void Widget::onSizeChanged() {}

void Widget::onLookChanged() {}

void Widget::onClicked() {}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    if (!canTakeTouchAt(touch->getLocation())) {
        return false;
    }
    // Reset before the ancestor hears BEGAN, so a cancelPress made from there lasts.
    m_pressCancelled = false;
    setHighlighted(true);
    passToAncestor(TouchEventType::BEGAN, touch->getLocation());
    reportTouch(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    passToAncestor(TouchEventType::MOVED, touch->getLocation());
    if (!m_pressCancelled) {
        setHighlighted(hitTest(touch->getLocation()));
    }
    reportTouch(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    passToAncestor(TouchEventType::ENDED, touch->getLocation());
    // Judged once, before onClicked or the callback can move or resize the widget.
    bool inside = !m_pressCancelled && hitTest(touch->getLocation());
    setHighlighted(false);
    if (inside) {
        onClicked();
    }
    reportTouch(inside ? TouchEventType::ENDED : TouchEventType::CANCELED);
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    passToAncestor(TouchEventType::CANCELED, touch->getLocation());
    setHighlighted(false);
    reportTouch(TouchEventType::CANCELED);
}

void Widget::reportTouch(TouchEventType type) {
    if (!m_callback) {
        return;
    }
    // A copy, so a callback that replaces the callback does not destroy the one running.
    TouchCallback callback = m_callback;
    callback(this, type);
}

void Widget::passToAncestor(TouchEventType type, const Vec2& location) {
    if (Widget* up = widgetAbove(this)) {
        up->interceptTouch(type, location, this);
    }
}

void Widget::registerListener() {
    // A second call while registered must not add a second listener, which would handle each touch
    // twice.
    if (m_listener && m_listener->isRegistered()) {
        return;
    }
    unregisterListener();
    m_listener = EventListenerTouchOneByOne::create();
    m_listener->setSwallowTouches(m_swallowTouches);
    m_listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    m_listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    m_listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    m_listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        m_listener.get(), this);
}

void Widget::unregisterListener() {
    if (!m_listener) {
        return;
    }
    Director::instance().getEventDispatcher().removeEventListener(m_listener.get());
    m_listener.reset();
}

void Widget::setHighlighted(bool highlighted) {
    if (m_highlighted == highlighted) {
        return;
    }
    m_highlighted = highlighted;
    onLookChanged();
}

}  // namespace ui
}  // namespace engine
