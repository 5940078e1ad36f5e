/*
 * Cuts a picture part into a grid of up to nine source and target rectangles. splitAxis() handles
 * columns and rows independently, and cut() combines them row by row from the top, mapping each
 * source through storedRect(). Source y runs down while target y runs up, so the two advance in
 * opposite directions.
 */
#include "engine/render/NineSliceGeometry.h"

namespace engine {

namespace {

// Three spans along one axis: the fixed start, the stretched middle and the fixed end.
struct Spans {
    float source[3];
    float target[3];
};

Spans splitAxis(float length, float insetStart, float insetLength, float targetLength) {
    float start = insetStart;
    float middle = insetLength;
    // Without a middle inset the length is cut in thirds: 30 gives 10, 10 and 10.
    if (middle <= 0) {
        start = length / 3;
        middle = length / 3;
    }
    float end = std::max(0.0f, length - start - middle);
    start = std::min(start, length);
    middle = std::max(0.0f, std::min(middle, length - start));

    float fixed = start + end;
    // Caps keep their size unless both together don't fit: 10 + 10 in a target of 15 shrinks by
    // 0.75 to 7.5 each, leaving no middle.
    float shrink = (fixed > targetLength && fixed > 0) ? targetLength / fixed : 1.0f;
    float targetStart = start * shrink;
    float targetEnd = end * shrink;
    float targetMiddle = std::max(0.0f, targetLength - targetStart - targetEnd);
    return {{start, middle, end}, {targetStart, targetMiddle, targetEnd}};
}

// Where the upright sub-rectangle `part` of the picture part `rect` lies in a picture stored
// turned 90 degrees clockwise: its left column became the top row.
Rect storedRect(const Rect& rect, bool rotated, const Rect& part) {
    if (!rotated) {
        return Rect(rect.origin.x + part.origin.x, rect.origin.y + part.origin.y, part.size.width,
                    part.size.height);
    }
    float uprightHeight = rect.size.height;
    // For an upright 60x40 part at (0, 0), its top-left piece of 10x8 is stored at x = 40 - 0 - 8
    // = 32, y = 0, sized 8x10.
    return Rect(rect.origin.x + uprightHeight - part.origin.y - part.size.height,
                rect.origin.y + part.origin.x, part.size.height, part.size.width);
}

}  // namespace

NineSliceGeometry NineSliceGeometry::cut(const Rect& textureRect, bool rotated,
                                         const Rect& capInsets, const Size& size) {
    Spans columns =
        splitAxis(textureRect.size.width, capInsets.origin.x, capInsets.size.width, size.width);
    Spans rows =
        splitAxis(textureRect.size.height, capInsets.origin.y, capInsets.size.height, size.height);

    NineSliceGeometry geometry;
    float sourceY = 0;
    float targetTop = size.height;
    for (int row = 0; row < 3; ++row) {
        float sourceX = 0;
        float targetX = 0;
        for (int column = 0; column < 3; ++column) {
            Rect part(sourceX, sourceY, columns.source[column], rows.source[row]);
            Rect quad(targetX, targetTop - rows.target[row], columns.target[column],
                      rows.target[row]);
            // Pieces empty in source or target are skipped, so m_count can be below nine while the
            // kept ones stay packed from the front.
            if (part.size.width > 0 && part.size.height > 0 && quad.size.width > 0 &&
                quad.size.height > 0) {
                geometry.m_pieces[geometry.m_count++] = {storedRect(textureRect, rotated, part),
                                                         quad};
            }
            sourceX += columns.source[column];
            targetX += columns.target[column];
        }
        sourceY += rows.source[row];
        targetTop -= rows.target[row];
    }
    return geometry;
}

}  // namespace engine
