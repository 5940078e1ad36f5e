#include "engine/ui/PictureRenderer.h"

#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"

namespace engine {
namespace ui {

namespace {

// A nine-slice of a whole picture file: the file is known to the frame cache as one frame
// under a name no sheet uses, so the nine-slice can take cap insets.
Node* nineSliceOfFile(const Picture& picture) {
    Texture* texture = TextureCache::instance().addImage(picture.name);
    if (!texture) {
        return nullptr;
    }
    const std::string frameName = "file:" + texture->getPath();
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    if (!frames.hasSpriteFrame(frameName)) {
        Size size = texture->getContentSize();
        frames.addSpriteFrame(
            SpriteFrame::create(texture->getPath(), Rect(Vec2(), size), false, Vec2(), size),
            frameName);
    }
    return NineSliceSprite::createWithSpriteFrameName(frameName, picture.capInsets);
}

}  // namespace

Node* PictureRenderer::create(const Picture& picture) {
    if (picture.empty()) {
        return nullptr;
    }
    Node* node = nullptr;
    if (picture.nineSlice) {
        node = picture.source == Picture::Source::FILE
                   ? nineSliceOfFile(picture)
                   : NineSliceSprite::createWithSpriteFrameName(picture.name, picture.capInsets);
    } else {
        node = picture.source == Picture::Source::FILE
                   ? Sprite::create(picture.name)
                   : Sprite::createWithSpriteFrameName(picture.name);
    }
    if (!node) {
        return nullptr;  // the scene layer has logged the missing picture
    }
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    return node;
}

void PictureRenderer::fit(Node* renderer, const Picture& picture, const Size& size) {
    if (!renderer) {
        return;
    }
    renderer->setPosition(size.width / 2, size.height / 2);
    if (picture.nineSlice) {
        renderer->setContentSize(size);
        return;
    }
    const Size& natural = renderer->getContentSize();
    renderer->setScale(natural.width > 0 ? size.width / natural.width : 1,
                       natural.height > 0 ? size.height / natural.height : 1);
}

}  // namespace ui
}  // namespace engine
