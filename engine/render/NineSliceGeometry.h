#pragma once

#include <array>

#include "engine/base/Geometry.h"

namespace engine {

// Cuts a picture part into the nine pieces of a nine-slice stretched to a size.
class NineSliceGeometry {
public:
    // One piece: the part of the picture and where it goes.
    struct Piece {
        // Pixels of the picture as stored (from its top-left corner).
        Rect source;
        // The rectangle in the node's space (origin bottom-left, y up).
        Rect quad;
    };

    // The pieces of the part `textureRect` of a picture (stored turned 90 degrees clockwise
    // when `rotated`; `textureRect` then has the upright size) with the stretchable centre
    // `capInsets` (from the part's top-left corner; an empty rectangle cuts it into thirds),
    // stretched to `size`. Corners keep their size; when `size` is too small for them, they
    // shrink in proportion. Pieces of zero size are left out of `count`.
    static NineSliceGeometry cut(const Rect& textureRect, bool rotated, const Rect& capInsets,
                                 const Size& size);

    // The pieces, top row first, left to right.
    const std::array<Piece, 9>& pieces() const { return m_pieces; }
    // Number of pieces in use.
    size_t count() const { return m_count; }

private:
    std::array<Piece, 9> m_pieces;
    size_t m_count = 0;
};

}  // namespace engine
