/*
 * Scrolls by moving one inner container up and down behind a clipped view. Position changes go
 * through placeInner, which clamps the scrolled distance and turns it into the container's y;
 * getScrolledDistance does the reverse. Touches on the view itself arrive through the onTouch
 * methods and those of widgets inside through interceptTouch; both feed drag, which scrolls once a
 * threshold is passed. The container exists only after init, which must come before sizing or
 * scrolling.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/event/Touch.h"

namespace engine {
namespace ui {

namespace {

// How far (in world points) a touch must move before it counts as a drag rather than a tap.
constexpr float DRAG_THRESHOLD = 10;

}  // namespace

ScrollView::ScrollView() {
    setTouchEnabled(true);
    setClippingEnabled(true);
}

ScrollView* ScrollView::create() {
    return createAutoreleased<ScrollView>(&ScrollView::init);
}

bool ScrollView::init() {
    if (!Layout::init()) {
        return false;
    }
    m_inner = Layout::create();
    addChild(m_inner);
    placeInner(0);
    return true;
}

void ScrollView::setInnerContainerSize(const Size& size) {
    // Must be read before the resize, because it depends on the container's height. With a view of
    // 100 and 50 scrolled, growing the container from 300 to 400 moves its y from -150 to -250.
    float scrolled = getScrolledDistance();
    const Size& view = getContentSize();
    m_inner->setContentSize(
        Size(std::max(size.width, view.width), std::max(size.height, view.height)));
    placeInner(scrolled);
}

const Size& ScrollView::getInnerContainerSize() const {
    return m_inner->getContentSize();
}

float ScrollView::getScrolledDistance() const {
    if (!m_inner) {
        return 0;
    }
    return m_inner->getPositionY() + m_inner->getContentSize().height - getContentSize().height;
}

void ScrollView::scrollBy(float distance) {
    placeInner(getScrolledDistance() + distance);
}

void ScrollView::scrollToTop() {
    placeInner(0);
}

void ScrollView::scrollToBottom() {
    placeInner(m_inner->getContentSize().height - getContentSize().height);
}

// With y pointing up, a container of 300 in a view of 100 has y -200 at the top and 0 at the
// bottom, a range of 200. The range is kept from going negative because std::clamp needs its low
// bound not above its high one.
void ScrollView::placeInner(float scrolled) {
    float range = std::max(0.0f, m_inner->getContentSize().height - getContentSize().height);
    scrolled = std::clamp(scrolled, 0.0f, range);
    m_inner->setPosition(
        Vec2(0, getContentSize().height - m_inner->getContentSize().height + scrolled));
}

Node* ScrollView::getChildByName(const std::string& name) const {
    Node* own = Node::getChildByName(name);
    return own ? own : m_inner->getChildByName(name);
}

void ScrollView::addLayoutChild(Widget* child) {
    m_inner->addChild(child, child->getLocalZOrder());
}

void ScrollView::interceptTouch(TouchEventType type, const Vec2& location, Widget* sender) {
    drag(type, location, sender);
    Layout::interceptTouch(type, location, sender);
}

void ScrollView::drag(TouchEventType type, const Vec2& location, Widget* sender) {
    switch (type) {
        case TouchEventType::BEGAN:
            m_dragging = false;
            m_dragStart = location;
            m_dragLast = location;
            break;
        case TouchEventType::MOVED:
            // Only vertical movement counts, and exactly 10 points is still a tap.
            if (!m_dragging && std::fabs(location.y - m_dragStart.y) > DRAG_THRESHOLD) {
                m_dragging = true;
                if (sender != this) {
                    sender->cancelPress();
                }
            }
            if (m_dragging) {
                // Measured from the last move, not from the start, so the content does not jump by
                // the threshold when a drag begins. Converting both points makes the step fit a
                // scaled view: at scale 2, 10 world points scroll by 5.
                float dy = convertToNodeSpace(location).y - convertToNodeSpace(m_dragLast).y;
                // Dragging up (positive dy) shows content further down.
                scrollBy(dy);
            }
            m_dragLast = location;
            break;
        case TouchEventType::ENDED:
        case TouchEventType::CANCELED:
            m_dragging = false;
            break;
    }
}

Widget* ScrollView::createCloneInstance() const {
    return ScrollView::create();
}

void ScrollView::copySpecialProperties(const Widget* source) {
    Layout::copySpecialProperties(source);
    const auto* view = static_cast<const ScrollView*>(source);
    // Set directly, without placing the container; copyClonedChildren does that at its end and
    // relies on this size.
    m_inner->setContentSize(view->getInnerContainerSize());
}

void ScrollView::copyClonedChildren(const Widget* source) {
    const auto* view = static_cast<const ScrollView*>(source);
    // The clone gets a container from its own init, so only the widgets inside are cloned;
    // children that are not widgets are left out.
    for (Node* child : view->m_inner->getChildren()) {
        if (auto* widget = dynamic_cast<Widget*>(child)) {
            addLayoutChild(widget->clone());
        }
    }
    placeInner(view->getScrolledDistance());
}

void ScrollView::onSizeChanged() {
    Layout::onSizeChanged();
    if (m_inner) {
        // Passing the container its own size stretches it to a view that has outgrown it and
        // clamps the scroll again.
        setInnerContainerSize(m_inner->getContentSize());
    }
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    // A touch refused by Layout must not start a drag.
    if (!Layout::onTouchBegan(touch, event)) {
        return false;
    }
    drag(TouchEventType::BEGAN, touch->getLocation(), this);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    Layout::onTouchMoved(touch, event);
    drag(TouchEventType::MOVED, touch->getLocation(), this);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    Layout::onTouchEnded(touch, event);
    drag(TouchEventType::ENDED, touch->getLocation(), this);
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    Layout::onTouchCancelled(touch, event);
    drag(TouchEventType::CANCELED, touch->getLocation(), this);
}

}  // namespace ui
}  // namespace engine
