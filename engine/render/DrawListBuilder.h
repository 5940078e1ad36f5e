#pragma once

#include <cstdint>

#include "engine/base/AffineTransform.h"
#include "engine/base/Geometry.h"
#include "engine/render/DrawItem.h"

namespace engine {

class ClippingNode;
class Director;
class Label;
class NineSliceSprite;
class Node;
class Sprite;

// Walks a node tree in draw order into a draw list. Children go by (local z, arrival): those
// with a negative z before their parent, the others after it. Invisible nodes and their subtrees
// are left out, and so are items that would draw nothing (a fully clear colour, an empty text).
// Opacity multiplies down the tree; a node's colour tints only its own drawing.
// A clipping node clips its children to the world bounding box of its stencil (the stencil's
// visible subtree); inverted, it shows them only outside that box, as up to four clip rectangles
// (each a copy of the children's items). A clipping node without a stencil does not clip. A
// widget that clips its children (a panel with clipping on) clips them to its world bounds.
class DrawListBuilder {
public:
    // A builder for a window of `windowSize` points (the area inverted clipping leaves visible).
    explicit DrawListBuilder(const Size& windowSize) : m_window(Rect(Vec2(), windowSize)) {}

    // The frame the director shows: the running scene, or during a fade the scene shown under
    // the fade's black, then the black itself.
    static DrawList buildFrame(const Director& director);

    // Adds the items of the tree under `root`, placed by its own transform.
    void addTree(const Node* root);
    // Adds a window-sized fill of `color`.
    void addWindowFill(const Color4B& color);
    // Hands over the items added so far.
    DrawList take();

private:
    // What a node inherits from the nodes above it.
    struct Context {
        AffineTransform world;
        uint8_t opacity = 255;
        bool clipped = false;
        Rect clip;
    };

    void visit(const Node* node, const Context& parent);
    void visitChildren(const Node* node, const Context& context, bool belowParent);
    void visitClippedChildren(const ClippingNode* node, const Context& context);
    Rect clipWithin(const Context& context, const Rect& area) const;
    void drawSelf(const Node* node, const Context& context);
    void drawSprite(const Sprite* sprite, const Context& context);
    void drawNineSlice(const NineSliceSprite* sprite, const Context& context);
    void drawLabel(const Label* label, const Context& context);
    void drawFill(const Node* node, const Context& context);
    DrawItem makeItem(DrawItem::Kind kind, const Node* node, const Context& context,
                      const Rect& quad, const Color4B& color) const;
    void push(DrawItem item);

    Rect m_window;
    DrawList m_items;
};

}  // namespace engine
