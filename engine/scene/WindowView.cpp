/*
 * Creates an autoreleased view; a caller keeping it must hold a reference.
 */
#include "engine/scene/WindowView.h"

namespace engine {

WindowView* WindowView::create(const std::string& title) {
    auto* view = new WindowView();
    view->m_title = title;
    view->autorelease();
    return view;
}

}  // namespace engine
