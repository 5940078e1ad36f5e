/*
 * Keeps a vector of item widgets in step with the children of the scroll view's inner container.
 * Adding or removing an item, setting the margin and a size change all end in arrangeItems, which
 * measures the items, resizes the container and repositions the whole stack. The order from top to
 * bottom comes from the vector, not from the container's children.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <utility>

#include "engine/base/Create.h"

namespace engine {
namespace ui {

// The init used here is inherited from ScrollView and makes the inner container that
// insertCustomItem adds to.
ListView* ListView::create() {
    return createAutoreleased<ListView>(&ListView::init);
}

void ListView::setItemModel(Widget* model) {
    m_model = model;
}

void ListView::pushBackDefaultItem() {
    if (m_model) {
        pushBackCustomItem(m_model->clone());
    }
}

void ListView::pushBackCustomItem(Widget* item) {
    insertCustomItem(item, m_items.size());
}

void ListView::insertCustomItem(Widget* item, size_t index) {
    if (!item) {
        return;
    }
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_items.size())),
                   item);
    getInnerContainer()->addChild(item);
    arrangeItems();
}

void ListView::removeItem(size_t index) {
    if (index >= m_items.size()) {
        return;
    }
    // This reference keeps the widget alive after its slot is erased, until it has left the inner
    // container.
    RefPtr<Widget> item = std::move(m_items[index]);
    m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(index));
    item->removeFromParent();
    item.reset();
    arrangeItems();
}

void ListView::removeAllItems() {
    while (!m_items.empty()) {
        removeItem(m_items.size() - 1);
    }
}

Widget* ListView::getItem(size_t index) const {
    return index < m_items.size() ? m_items[index].get() : nullptr;
}

std::vector<Widget*> ListView::getItems() const {
    std::vector<Widget*> items;
    for (const RefPtr<Widget>& item : m_items) {
        items.push_back(item.get());
    }
    return items;
}

void ListView::setItemsMargin(float margin) {
    m_margin = margin;
    arrangeItems();
}

void ListView::addLayoutChild(Widget* child) {
    pushBackCustomItem(child);
}

Widget* ListView::createCloneInstance() const {
    return ListView::create();
}

void ListView::copySpecialProperties(const Widget* source) {
    ScrollView::copySpecialProperties(source);
    const auto* list = static_cast<const ListView*>(source);
    // The clone shares the source's model; the model itself is not copied.
    setItemModel(list->m_model.get());
    m_margin = list->m_margin;
}

void ListView::copyClonedChildren(const Widget* source) {
    // Walks the items, not the container's children, so the clone keeps their order.
    for (const RefPtr<Widget>& item : static_cast<const ListView*>(source)->m_items) {
        pushBackCustomItem(item->clone());
    }
}

void ListView::onSizeChanged() {
    ScrollView::onSizeChanged();
    arrangeItems();
}

void ListView::arrangeItems() {
    if (!getInnerContainer()) {
        return;
    }
    float total = 0;
    for (size_t i = 0; i < m_items.size(); ++i) {
        total += m_items[i]->getBoundingBox().size.height + (i > 0 ? m_margin : 0);
    }
    setInnerContainerSize(Size(getContentSize().width, total));
    // Read back because the container is never shorter than the view. Heights 50 and 30 with
    // margin 10 total 90; in a view 200 high, top starts at 200 and the items span 150 to 200 and
    // 110 to 140.
    float top = getInnerContainerSize().height;
    for (const RefPtr<Widget>& item : m_items) {
        Rect box = item->getBoundingBox();
        // Place the item's box with its left edge at 0 and its top at `top`.
        Vec2 shift(-box.getMinX(), top - box.getMaxY());
        item->setPosition(item->getPosition() + shift);
        top -= box.size.height + m_margin;
    }
}

}  // namespace ui
}  // namespace engine
