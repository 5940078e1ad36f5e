/*
 * Gives a node a picture, either a whole texture or one frame's rectangle of a texture. The
 * factories that take a picture run init() and then a setter; the setters get the texture from the
 * texture cache and end in show(), which replaces the whole picture state. A failed lookup returns
 * false before show(), so the sprite keeps the picture it had.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Sprite::~Sprite() = default;

Sprite* Sprite::create() {
    return createAutoreleased<Sprite>(&Sprite::init);
}

Sprite* Sprite::create(const std::string& file) {
    return createAutoreleased<Sprite>(&Sprite::initWithFile, file);
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return createAutoreleased<Sprite>(&Sprite::initWithSpriteFrameName, frameName);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createAutoreleased<Sprite>(&Sprite::initWithSpriteFrame, frame);
}

bool Sprite::initWithFile(const std::string& file) {
    return init() && setTexture(file);
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
    return init() && setSpriteFrame(frameName);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    return init() && setSpriteFrame(frame);
}

bool Sprite::setTexture(const std::string& file) {
    Texture* texture = TextureCache::instance().addImage(file);
    if (texture == nullptr) {
        Log::format("Sprite: no picture '%s'", file.c_str());
        return false;
    }
    // The null frame drops the one left by an earlier setSpriteFrame().
    show(texture, nullptr, Rect(Vec2(), texture->getContentSize()), false,
         texture->getContentSize());
    return true;
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(frameName);
    if (frame == nullptr) {
        Log::format("Sprite: no frame '%s'", frameName.c_str());
        return false;
    }
    return setSpriteFrame(frame);
}

bool Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) {
        return false;
    }
    Texture* texture = TextureCache::instance().addImage(frame->getTextureFile());
    if (texture == nullptr) {
        return false;
    }
    // The content size comes from the frame's original size, not from its rectangle, so anchor and
    // bounding box follow the former where the two differ.
    show(texture, frame, frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    return true;
}

// Texture, frame, rectangle and rotation change together, since a rectangle only makes sense on
// the texture it was given with.
void Sprite::show(Texture* texture, SpriteFrame* frame, const Rect& rect, bool rotated,
                  const Size& size) {
    m_texture = texture;
    m_frame = frame;
    m_textureRect = rect;
    m_rotated = rotated;
    setContentSize(size);
}

}  // namespace engine
