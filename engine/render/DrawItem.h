#pragma once

#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Label.h"

namespace engine {

class Node;

// One thing to draw, in plain values: a rectangle `quad` of a node's own space placed in the
// world by `transform`, filled with a colour, a part of a picture or a text. Colours carry the
// cascaded opacity in their alpha. World points have their origin bottom-left, y up.
struct DrawItem {
    // What fills the quad.
    enum class Kind { FILL, IMAGE, TEXT };

    Kind kind = Kind::FILL;
    // The node the item comes from (valid only while the tree that was walked is unchanged).
    const Node* node = nullptr;
    // From the node's space to world points.
    AffineTransform transform;
    // The rectangle drawn, in the node's space.
    Rect quad;
    // Fill colour, picture tint or text colour; alpha is the opacity as drawn.
    Color4B color;

    // IMAGE: the full path of the picture.
    std::string texture;
    // IMAGE: the part of the picture, in pixels from its top-left corner.
    Rect source;
    // IMAGE: the part is stored turned 90 degrees clockwise (its width runs down the picture).
    bool sourceRotated = false;

    // TEXT: the UTF-8 text, its lines broken at '\n'.
    std::string text;
    // TEXT: the font the label names (system font name or font file).
    std::string font;
    // TEXT: the font size in points.
    float fontSize = 0;
    // TEXT: where lines sit across the quad.
    TextHAlignment hAlign = TextHAlignment::LEFT;
    // TEXT: where the text block sits in the quad.
    TextVAlignment vAlign = TextVAlignment::TOP;

    // Whether the item shows only inside `clip`.
    bool clipped = false;
    // The clip rectangle in world points.
    Rect clip;

    // Whether `other` draws exactly the same (the node it comes from is not compared).
    bool looksLike(const DrawItem& other) const;
};

// The items of one frame, back to front.
using DrawList = std::vector<DrawItem>;

}  // namespace engine
