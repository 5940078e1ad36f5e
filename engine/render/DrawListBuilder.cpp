/*
 * Turns a scene tree into a flat, back-to-front list of draw items. visit() recurses with a
 * Context of world transform, opacity and clip, copied at each node, so a node derives its own
 * from its parent's and siblings can't affect one another. The draw functions build items from a
 * node, and push() is the single gate into m_items, dropping what would not show. Clipping is
 * reduced to axis-aligned world rectangles, with stencils measured by coveredBounds(). List order
 * is drawing order, so the sequence of calls matters.
 */
#include "engine/render/DrawListBuilder.h"

#include <cmath>
#include <utility>

#include "engine/render/NineSliceGeometry.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {

// Treats 255 as 1.0 and rounds to nearest: 255 leaves the other value unchanged, and 128 * 128
// gives (16384 + 127) / 255 = 64.
uint8_t multiply(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((static_cast<unsigned>(a) * b + 127) / 255);
}

bool isEmpty(const Rect& r) {
    return r.size.width <= 0 || r.size.height <= 0;
}

// The smallest rectangle holding both; an empty one adds nothing.
Rect unite(const Rect& a, const Rect& b) {
    // Empty rectangles are skipped because their position alone would otherwise stretch the box.
    if (isEmpty(a)) {
        return b;
    }
    if (isEmpty(b)) {
        return a;
    }
    float x0 = std::min(a.getMinX(), b.getMinX());
    float y0 = std::min(a.getMinY(), b.getMinY());
    float x1 = std::max(a.getMaxX(), b.getMaxX());
    float y1 = std::max(a.getMaxY(), b.getMaxY());
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// The world box of what `node` and its visible subtree cover, `parentWorld` placing its parent.
Rect coveredBounds(const Node* node, const AffineTransform& parentWorld) {
    if (!node->isVisible()) {
        return Rect();
    }
    AffineTransform world = parentWorld.concat(node->getNodeToParentTransform());
    Rect own(Vec2(), node->getContentSize());
    Rect bounds = isEmpty(own) ? Rect() : world.applyToRect(own);
    for (const Node* child : node->getChildren()) {
        bounds = unite(bounds, coveredBounds(child, world));
    }
    return bounds;
}

// The parts of `area` outside `hole`: up to four rectangles (below, above, left, right).
std::vector<Rect> outside(const Rect& area, const Rect& hole) {
    Rect inner = area.intersection(hole);
    if (isEmpty(inner)) {
        return {area};
    }
    // Below and above take the full width, left and right only the hole's height, so the parts
    // never overlap. An area of 100x100 at (0, 0) with a hole of 40x50 at (20, 30) gives 100x30 at
    // y 0, 100x20 at y 80, 20x50 at x 0 and 40x50 at x 60.
    std::vector<Rect> parts = {
        Rect(area.getMinX(), area.getMinY(), area.size.width, inner.getMinY() - area.getMinY()),
        Rect(area.getMinX(), inner.getMaxY(), area.size.width, area.getMaxY() - inner.getMaxY()),
        Rect(area.getMinX(), inner.getMinY(), inner.getMinX() - area.getMinX(), inner.size.height),
        Rect(inner.getMaxX(), inner.getMinY(), area.getMaxX() - inner.getMaxX(), inner.size.height),
    };
    std::vector<Rect> kept;
    for (const Rect& part : parts) {
        if (!isEmpty(part)) {
            kept.push_back(part);
        }
    }
    return kept;
}

}  // namespace

DrawList DrawListBuilder::buildFrame(const Director& director) {
    DrawListBuilder builder(director.getWinSize());
    const FadeState& fade = director.getFadeState();
    if (!fade.active) {
        if (director.getRunningScene()) {
            builder.addTree(director.getRunningScene());
        }
        return builder.take();
    }
    if (fade.visibleScene()) {
        builder.addTree(fade.visibleScene());
    }
    // Clamped so the cast to a byte can't wrap; 0.5 becomes lround(127.5) = 128, and level 0 gives
    // a clear fill that push() drops.
    float black = std::min(1.0f, std::max(0.0f, fade.blackLevel()));
    builder.addWindowFill(Color4B(0, 0, 0, static_cast<uint8_t>(std::lround(black * 255))));
    return builder.take();
}

void DrawListBuilder::addTree(const Node* root) {
    visit(root, Context());
}

void DrawListBuilder::addWindowFill(const Color4B& color) {
    DrawItem item;
    item.kind = DrawItem::Kind::FILL;
    item.quad = m_window;
    item.color = color;
    push(std::move(item));
}

DrawList DrawListBuilder::take() {
    DrawList items;
    items.swap(m_items);
    return items;
}

void DrawListBuilder::visit(const Node* node, const Context& parent) {
    if (!node->isVisible()) {
        return;
    }
    Context context = parent;
    context.world = parent.world.concat(node->getNodeToParentTransform());
    context.opacity = multiply(parent.opacity, node->getOpacity());
    // The node draws itself with `context` while its children get their own copy. With cascading
    // off they take the parent's opacity instead: a node at 128 under an opaque parent draws at
    // 128, and its children start from 255.
    Context children = context;
    if (!node->isCascadeOpacityEnabled()) {
        children.opacity = parent.opacity;
    }

    if (auto clipping = dynamic_cast<const ClippingNode*>(node)) {
        if (clipping->getStencil()) {
            // Returning after this means a stencilled clipping node adds only its children's
            // items, not a drawing of its own.
            visitClippedChildren(clipping, children);
            return;
        }
    }
    auto widget = dynamic_cast<const ui::Widget*>(node);
    if (widget && widget->clipsChildren()) {
        // Only the children's context is narrowed; the widget's own drawing keeps the inherited
        // clip.
        children.clipped = true;
        children.clip =
            clipWithin(context, context.world.applyToRect(Rect(Vec2(), node->getContentSize())));
    }
    visitChildren(node, children, true);
    drawSelf(node, context);
    visitChildren(node, children, false);
}

void DrawListBuilder::visitChildren(const Node* node, const Context& context, bool belowParent) {
    for (const Node* child : node->getChildren()) {
        // Each child passes in exactly one of the two calls, by the sign of its z; order within a
        // pass is that of getChildren().
        if ((child->getLocalZOrder() < 0) == belowParent) {
            visit(child, context);
        }
    }
}

void DrawListBuilder::visitClippedChildren(const ClippingNode* node, const Context& context) {
    // The stencil is placed like a child of the clipping node, since context.world already
    // includes that node's transform.
    Rect stencil = coveredBounds(node->getStencil(), context.world);
    std::vector<Rect> clips;
    if (node->isInverted()) {
        // An inverted clip needs an outer limit, so it starts from the inherited clip or else the
        // window. An empty stencil leaves that whole area, whereas the normal branch then yields
        // an empty clip and shows nothing.
        clips = outside(context.clipped ? context.clip : m_window, stencil);
    } else {
        clips = {clipWithin(context, stencil)};
    }
    for (const Rect& clip : clips) {
        if (isEmpty(clip)) {
            continue;
        }
        // The children are walked once per rectangle; as the rectangles don't overlap, their
        // copies don't blend twice over the same area.
        Context inner = context;
        inner.clipped = true;
        inner.clip = clip;
        visitChildren(node, inner, true);
        visitChildren(node, inner, false);
    }
}

Rect DrawListBuilder::clipWithin(const Context& context, const Rect& area) const {
    return context.clipped ? context.clip.intersection(area) : area;
}

void DrawListBuilder::drawSelf(const Node* node, const Context& context) {
    // The first matching type wins. A node matching none adds no item, but its children are still
    // visited.
    if (auto sprite = dynamic_cast<const Sprite*>(node)) {
        drawSprite(sprite, context);
    } else if (auto nineSlice = dynamic_cast<const NineSliceSprite*>(node)) {
        drawNineSlice(nineSlice, context);
    } else if (auto label = dynamic_cast<const Label*>(node)) {
        drawLabel(label, context);
    } else if (dynamic_cast<const LayerColor*>(node)) {
        drawFill(node, context);
    }
}

void DrawListBuilder::drawSprite(const Sprite* sprite, const Context& context) {
    if (!sprite->getTexture()) {
        return;
    }
    const Rect& rect = sprite->getTextureRect();
    const Size& size = sprite->getContentSize();
    Vec2 offset = sprite->getSpriteFrame() ? sprite->getSpriteFrame()->getOffset() : Vec2();
    // Centres the picture part in the content box, then shifts it by the frame's offset: a 60x40
    // part in 100x80 with offset (5, 0) lands at (25, 20).
    Rect quad((size.width - rect.size.width) / 2 + offset.x,
              (size.height - rect.size.height) / 2 + offset.y, rect.size.width, rect.size.height);
    const Color3B& c = sprite->getColor();
    DrawItem item = makeItem(DrawItem::Kind::IMAGE, sprite, context, quad,
                             Color4B(c.r, c.g, c.b, context.opacity));
    item.texture = sprite->getTexture()->getPath();
    bool rotated = sprite->isTextureRectRotated();
    // The rectangle keeps its upright size, so a turned 60x40 part occupies 40x60 in the picture.
    item.source = rotated ? Rect(rect.origin, Size(rect.size.height, rect.size.width)) : rect;
    item.sourceRotated = rotated;
    push(std::move(item));
}

void DrawListBuilder::drawNineSlice(const NineSliceSprite* sprite, const Context& context) {
    if (!sprite->getTexture()) {
        return;
    }
    const Color3B& c = sprite->getColor();
    Color4B color(c.r, c.g, c.b, context.opacity);
    NineSliceGeometry geometry =
        NineSliceGeometry::cut(sprite->getTextureRect(), sprite->isTextureRectRotated(),
                               sprite->getCapInsets(), sprite->getContentSize());
    for (size_t i = 0; i < geometry.count(); ++i) {
        const NineSliceGeometry::Piece& piece = geometry.pieces()[i];
        DrawItem item = makeItem(DrawItem::Kind::IMAGE, sprite, context, piece.quad, color);
        item.texture = sprite->getTexture()->getPath();
        // cut() has already turned the source for storage, so unlike in drawSprite() it is used as
        // is.
        item.source = piece.source;
        item.sourceRotated = sprite->isTextureRectRotated();
        push(std::move(item));
    }
}

void DrawListBuilder::drawLabel(const Label* label, const Context& context) {
    if (label->getString().empty()) {
        return;
    }
    const Color4B& text = label->getTextColor();
    const Color3B& tint = label->getColor();
    Color4B color(multiply(text.r, tint.r), multiply(text.g, tint.g), multiply(text.b, tint.b),
                  multiply(text.a, context.opacity));
    DrawItem item = makeItem(DrawItem::Kind::TEXT, label, context,
                             Rect(Vec2(), label->getContentSize()), color);
    item.text = label->getString();
    item.font = label->getFontName();
    item.fontSize = label->getFontSize();
    item.hAlign = label->getHorizontalAlignment();
    item.vAlign = label->getVerticalAlignment();
    push(std::move(item));
}

void DrawListBuilder::drawFill(const Node* node, const Context& context) {
    const Color3B& c = node->getColor();
    push(makeItem(DrawItem::Kind::FILL, node, context, Rect(Vec2(), node->getContentSize()),
                  Color4B(c.r, c.g, c.b, context.opacity)));
}

DrawItem DrawListBuilder::makeItem(DrawItem::Kind kind, const Node* node, const Context& context,
                                   const Rect& quad, const Color4B& color) const {
    DrawItem item;
    item.kind = kind;
    item.node = node;
    item.transform = context.world;
    item.quad = quad;
    item.color = color;
    item.clipped = context.clipped;
    // An unclipped context still holds a default clip, which keeps looksLike() steady since it
    // compares the clip regardless.
    item.clip = context.clip;
    return item;
}

void DrawListBuilder::push(DrawItem item) {
    if (item.color.a == 0 || isEmpty(item.quad)) {
        return;
    }
    m_items.push_back(std::move(item));
}

}  // namespace engine
