/*
 * Compares two draw items on every field but the node, clip included even when neither is clipped;
 * a new visible field must be added here too.
 */
#include "engine/render/DrawItem.h"

namespace engine {

bool DrawItem::looksLike(const DrawItem& other) const {
    return kind == other.kind && transform == other.transform && quad == other.quad &&
           color == other.color && texture == other.texture && source == other.source &&
           sourceRotated == other.sourceRotated && text == other.text && font == other.font &&
           fontSize == other.fontSize && hAlign == other.hAlign && vAlign == other.vAlign &&
           clipped == other.clipped && clip == other.clip;
}

}  // namespace engine
