/*
 * Sizes a new node to the director's window once, at init, so the window size must be set before
 * layers are created.
 */
#include "engine/scene/Layer.h"

#include "engine/base/Create.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setIgnoreAnchorPointForPosition(true);
}

Layer* Layer::create() {
    return createAutoreleased<Layer>(&Layer::init);
}

bool Layer::init() {
    setContentSize(Director::instance().getWinSize());
    return true;
}

}  // namespace engine
