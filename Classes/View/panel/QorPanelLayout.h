#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
namespace ui {
class Button;
}
}  // namespace engine

// The first steps of the bars and strips that carry their layout themselves instead of through
// a pop-up's clipping: reading the layout onto the panel, finding its container, and finding
// numbered widgets in it, each on its own so that a missing one leaves only its index empty.
// Also where the design page that pop-ups and bars are laid out on stands in the window.
class QorPanelLayout {
public:
    // The size of the design page every layout is drawn for.
    static constexpr float PAGE_WIDTH = 640;
    static constexpr float PAGE_HEIGHT = 960;

    // The lower left corner of the design page, scaled by the button scale and centred in the
    // window.
    static engine::Vec2 pageOrigin();
    // Anchors `layer` at its corner, scales it by the button scale and puts it at pageOrigin(),
    // so it keeps the layout's proportions on any window.
    static void placeOnPage(engine::Node* layer);
    // Reads `layout`, adds its root to `panel` and returns the root's child `containerName`;
    // null, with `failure` logged, when the layout or the container is missing.
    static engine::Node* addContainer(engine::Node* panel, const char* layout,
                                      const char* containerName = "Panel_1",
                                      const char* failure = "按钮容器加载失败了！");
    // The container's child `name`; null when missing (logged).
    static engine::Node* namedChild(engine::Node* container, const char* name);
    // The container's child named by `format` with `number`; null when missing (logged).
    static engine::Node* numberedChild(engine::Node* container, const char* format, int number);
    // buttons[i] := the container's button "btn_<i + 1>", null when missing (logged).
    static void findButtons(engine::Node* container, int count, engine::ui::Button** buttons);
};
