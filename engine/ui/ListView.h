#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/ui/ScrollView.h"

namespace engine {

namespace ui {

// A scroll view of items stacked from the top down with a margin between them. Items are
// widgets; default items are deep copies of the item model, so each row has widgets of its own.
// The inner container grows with the items.
class ListView : public ScrollView {
public:
    // A new, autoreleased, empty list.
    static ListView* create();

    // Sets the widget copied by pushBackDefaultItem (retained; it stays where it is).
    void setItemModel(Widget* model);
    // The item model; null when none.
    Widget* getItemModel() const { return m_model.get(); }
    // Appends a copy of the item model; nothing without a model.
    void pushBackDefaultItem();
    // Appends `item`.
    void pushBackCustomItem(Widget* item);
    // Inserts `item` before the item at `index` (at the end when `index` is past it).
    void insertCustomItem(Widget* item, size_t index);
    // Removes the item at `index`; nothing when out of range.
    void removeItem(size_t index);
    // Removes every item.
    void removeAllItems();
    // The item at `index`; null when out of range.
    Widget* getItem(size_t index) const;
    // The items, top first.
    std::vector<Widget*> getItems() const;
    // Sets the gap between items.
    void setItemsMargin(float margin);
    // The gap between items.
    float getItemsMargin() const { return m_margin; }
    // Items from a layout file are appended.
    void addLayoutChild(Widget* child) override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* source) override;
    void copyClonedChildren(const Widget* source) override;
    void onSizeChanged() override;

private:
    void arrangeItems();

    RefPtr<Widget> m_model;
    std::vector<RefPtr<Widget>> m_items;  // also children of the inner container
    float m_margin = 0;
};

}  // namespace ui
}  // namespace engine
