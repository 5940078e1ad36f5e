/*
 * Places a picture in the middle of the window as a layer's background.
 */
#include "Classes/View/layer/QorLayerSetup.h"

#include "Classes/App/QorWindowUtil.h"
#include "engine/scene/Sprite.h"

engine::Sprite* QorLayerSetup::addBackground(engine::Node* layer, const char* picture) {
    engine::Sprite* background = engine::Sprite::create(picture);
    if (background == nullptr) {
        return nullptr;
    }
    // The window's own factors are used and the picture's size is not measured, so the result
    // depends on both.
    background->setScale(QorWindowUtil::scale_x, QorWindowUtil::scale_y);
    background->setPosition(engine::Vec2(QorWindowUtil::width / 2, QorWindowUtil::height / 2));
    layer->addChild(background);
    return background;
}
