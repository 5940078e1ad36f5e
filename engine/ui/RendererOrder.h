#pragma once

#include <limits>

namespace engine {
namespace ui {

// Local z of the nodes widgets draw themselves with, below every child a layout or the game
// adds (those sit at z 0 and up unless placed lower on purpose). The widget's colour tints the
// pictures and texts (PICTURE up to CONTENT), not a background colour fill.
struct RendererOrder {
    static constexpr int BACKGROUND = std::numeric_limits<int>::min();
    static constexpr int PICTURE = BACKGROUND + 1;  // up to PICTURE + 2 for layered pictures
    static constexpr int CONTENT = BACKGROUND + 4;
    // Above the content and not tinted: a mark in a colour of its own (an edit box's caret).
    static constexpr int CARET = CONTENT + 1;
};

}  // namespace ui
}  // namespace engine
