#pragma once

#include <string>

namespace engine {

class Node;

namespace ui {

class Widget;

// Finds widgets in a tree by name or tag.
class WidgetFinder {
public:
    // The direct child of `parent` named `name` that is a widget (for a scroll view, also among
    // its inner container's children); null when none or `parent` is null.
    static Widget* childByName(const Node* parent, const std::string& name);
    // The nearest widget named `name`, `root` itself included, searched breadth-first (so a
    // shallower widget wins over a deeper one of the same name); null when none.
    static Widget* seekWidgetByName(const Node* root, const std::string& name);
    // The nearest widget with tag `tag`, searched the same way; null when none.
    static Widget* seekWidgetByTag(const Node* root, int tag);
};

}  // namespace ui
}  // namespace engine
