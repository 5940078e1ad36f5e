#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;
class Texture;

// A picture, whole or one frame of a sprite sheet. Its content size is the picture's pixel
// size, or the frame's original size; the anchor is its centre.
class Sprite : public Node {
public:
    Sprite();
    ~Sprite() override;

    // A new, autoreleased sprite without a picture.
    static Sprite* create();
    // A new, autoreleased sprite of the picture `file` (found through the search paths);
    // null (logged) when there is no such picture.
    static Sprite* create(const std::string& file);
    // A new, autoreleased sprite of the frame named `frameName`; null (logged) when unknown.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    // A new, autoreleased sprite of `frame`; null when `frame` is null.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);

    // Shows the whole picture `file`; false (logged, picture kept) when there is none.
    bool setTexture(const std::string& file);
    // Shows the frame named `frameName`; false (logged, picture kept) when unknown.
    bool setSpriteFrame(const std::string& frameName);
    // Shows `frame`; false when it is null.
    bool setSpriteFrame(SpriteFrame* frame);
    // The picture shown; null when none.
    Texture* getTexture() const { return m_texture.get(); }
    // The frame shown; null when the whole picture (or nothing) is shown.
    SpriteFrame* getSpriteFrame() const { return m_frame.get(); }
    // The part of the picture shown, in pixels.
    const Rect& getTextureRect() const { return m_textureRect; }
    // Whether the shown part is stored turned by 90 degrees.
    bool isTextureRectRotated() const { return m_rotated; }

private:
    bool initWithFile(const std::string& file);
    bool initWithSpriteFrameName(const std::string& frameName);
    bool initWithSpriteFrame(SpriteFrame* frame);
    // Holds `texture` and `frame` (null for a whole picture) in place of the current ones and
    // shows `rect` of the texture, stored turned when `rotated`, at `size`.
    void show(Texture* texture, SpriteFrame* frame, const Rect& rect, bool rotated,
              const Size& size);

    RefPtr<Texture> m_texture;
    RefPtr<SpriteFrame> m_frame;
    Rect m_textureRect;
    bool m_rotated = false;
};

}  // namespace engine
