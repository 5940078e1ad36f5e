#pragma once

#include <string>

#include "engine/ui/Layout.h"

namespace engine {
namespace ui {

// A clipping panel whose content lies in an inner container that can be taller than the view
// and is scrolled vertically by dragging, also when the drag starts on a widget inside it (that
// widget's press then ends as CANCELED). Unscrolled, the inner container's top meets the view's.
class ScrollView : public Layout {
public:
    ScrollView();

    // A new, autoreleased, empty scroll view.
    static ScrollView* create();

    // Makes the inner container.
    bool init() override;

    // The inner container holding the content.
    Layout* getInnerContainer() const { return m_inner; }
    // Sets the inner container's size (never smaller than the view), keeping the scrolled amount.
    void setInnerContainerSize(const Size& size);
    // The inner container's size.
    const Size& getInnerContainerSize() const;
    // How far the content is scrolled up from its top, in points (0 at the top).
    float getScrolledDistance() const;
    // Scrolls by `distance` points (positive shows content further down), within the content.
    void scrollBy(float distance);
    // Shows the top of the content.
    void scrollToTop();
    // Shows the bottom of the content.
    void scrollToBottom();
    // A direct child named `name`, looking among the inner container's children too.
    Node* getChildByName(const std::string& name) const;
    // Content from a layout file goes into the inner container.
    void addLayoutChild(Widget* child) override;
    void interceptTouch(TouchEventType type, const Vec2& location, Widget* sender) override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* source) override;
    void copyClonedChildren(const Widget* source) override;
    void onSizeChanged() override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

private:
    void drag(TouchEventType type, const Vec2& location, Widget* sender);
    void placeInner(float scrolled);

    Layout* m_inner = nullptr;
    bool m_dragging = false;
    Vec2 m_dragStart;
    Vec2 m_dragLast;
};

}  // namespace ui
}  // namespace engine
