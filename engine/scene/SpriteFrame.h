#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// A named part of a sprite-sheet picture: where it lies in the picture, whether it is stored
// turned by 90 degrees, and the size and offset of the untrimmed original.
class SpriteFrame : public Ref {
public:
    // A new, autoreleased frame. `rect` is in pixels of the picture at `textureFile` (a full
    // path); `offset` moves the trimmed part from the original's centre.
    static SpriteFrame* create(const std::string& textureFile, const Rect& rect, bool rotated,
                               const Vec2& offset, const Size& originalSize);

    // The full path of the picture holding the frame.
    const std::string& getTextureFile() const { return m_textureFile; }
    // Where the frame lies in the picture.
    const Rect& getRect() const { return m_rect; }
    // Whether the frame is stored turned by 90 degrees.
    bool isRotated() const { return m_rotated; }
    // The trimmed part's offset from the original's centre.
    const Vec2& getOffset() const { return m_offset; }
    // The size of the untrimmed original.
    const Size& getOriginalSize() const { return m_originalSize; }

private:
    std::string m_textureFile;
    Rect m_rect;
    bool m_rotated = false;
    Vec2 m_offset;
    Size m_originalSize;
};

}  // namespace engine
