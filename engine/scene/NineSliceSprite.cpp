/*
 * Loads a picture, whole or from a named sprite frame, and records which part of it to use and how
 * it is cut. The two init methods look everything up first and change fields only on success, then
 * leave the content size at the unstretched size until a preferred size is set.
 */
#include "engine/scene/NineSliceSprite.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"

namespace engine {

NineSliceSprite::NineSliceSprite() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

NineSliceSprite::~NineSliceSprite() = default;

NineSliceSprite* NineSliceSprite::create() {
    return createAutoreleased<NineSliceSprite>(&NineSliceSprite::init);
}

NineSliceSprite* NineSliceSprite::create(const std::string& file, const Rect& rect) {
    return createAutoreleased<NineSliceSprite>(&NineSliceSprite::initWithFile, file, rect);
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrameName(const std::string& frameName,
                                                            const Rect& capInsets) {
    return createAutoreleased<NineSliceSprite>(&NineSliceSprite::initWithSpriteFrameName, frameName,
                                               capInsets);
}

bool NineSliceSprite::initWithFile(const std::string& file, const Rect& rect) {
    Texture* texture = TextureCache::instance().addImage(file);
    if (texture == nullptr) {
        Log::format("NineSliceSprite: no picture '%s'", file.c_str());
        return false;
    }
    m_texture = texture;
    // The rectangle is taken as given and not compared with the picture's size. The cap insets
    // keep their default here.
    m_textureRect = rect;
    m_originalSize = rect.size;
    setContentSize(rect.size);
    return init();
}

bool NineSliceSprite::initWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
    SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(frameName);
    // A null texture stands for both an unknown frame and a frame whose picture cannot be loaded,
    // so `frame` is known to be valid after the check below.
    Texture* texture =
        frame != nullptr ? TextureCache::instance().addImage(frame->getTextureFile()) : nullptr;
    if (texture == nullptr) {
        Log::format("NineSliceSprite: no frame '%s'", frameName.c_str());
        return false;
    }
    m_texture = texture;
    m_textureRect = frame->getRect();
    m_rotated = frame->isRotated();
    m_capInsets = capInsets;
    m_originalSize = frame->getOriginalSize();
    setContentSize(m_originalSize);
    return init();
}

}  // namespace engine
