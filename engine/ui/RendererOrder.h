#pragma once

#include <limits>

namespace engine {
namespace ui {

// Local z of the nodes widgets draw themselves with, below every child a layout or the game
// adds (those sit at z 0 and up unless placed lower on purpose).
struct RendererOrder {
    static constexpr int BACKGROUND = std::numeric_limits<int>::min();
    static constexpr int PICTURE = BACKGROUND + 1;
    static constexpr int CONTENT = BACKGROUND + 2;
};

}  // namespace ui
}  // namespace engine
