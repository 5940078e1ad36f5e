#pragma once

#include "engine/base/Geometry.h"
#include "engine/ui/Picture.h"

namespace engine {

class Node;

namespace ui {

// Makes and places the nodes that draw widget pictures.
class PictureRenderer {
public:
    // A new, autoreleased node drawing `picture` (a sprite, or a nine-slice with cap insets);
    // null when none is named or it cannot be found (logged).
    static Node* create(const Picture& picture);
    // Lays `renderer` (made from `picture`) over a box of `size` at the box's centre: a
    // nine-slice stretches to it, a plain picture scales to it.
    static void fit(Node* renderer, const Picture& picture, const Size& size);
};

}  // namespace ui
}  // namespace engine
