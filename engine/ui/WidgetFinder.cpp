/*
 * Searches a node tree for a widget, either among one parent's children or through a whole
 * subtree. Both subtree searches hand a test on name or tag to seek, which walks the nodes
 * breadth-first from the root. No match gives null.
 */
#include "engine/ui/WidgetFinder.h"

#include <deque>
#include <functional>

#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

namespace {

Widget* seek(const Node* root, const std::function<bool(const Widget&)>& wanted) {
    if (!root) {
        return nullptr;
    }
    std::deque<const Node*> queue{root};
    while (!queue.empty()) {
        const Node* node = queue.front();
        queue.pop_front();
        auto* widget = dynamic_cast<Widget*>(const_cast<Node*>(node));
        if (widget && wanted(*widget)) {
            return widget;
        }
        // Children of plain nodes are queued too, so a widget under a node that is not one is
        // still found.
        for (const Node* child : node->getChildren()) {
            queue.push_back(child);
        }
    }
    return nullptr;
}

}  // namespace

Widget* WidgetFinder::childByName(const Node* parent, const std::string& name) {
    if (!parent) {
        return nullptr;
    }
    if (const auto* view = dynamic_cast<const ScrollView*>(parent)) {
        return dynamic_cast<Widget*>(view->getChildByName(name));
    }
    // A match that is not a widget gives null; no other child of that name is tried.
    return dynamic_cast<Widget*>(parent->getChildByName(name));
}

Widget* WidgetFinder::seekWidgetByName(const Node* root, const std::string& name) {
    return seek(root, [&name](const Widget& w) { return w.getName() == name; });
}

Widget* WidgetFinder::seekWidgetByTag(const Node* root, int tag) {
    return seek(root, [tag](const Widget& w) { return w.getTag() == tag; });
}

}  // namespace ui
}  // namespace engine
