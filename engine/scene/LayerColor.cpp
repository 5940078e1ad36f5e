/*
 * Builds coloured layers by storing the fill in the node's own colour, opacity and content size.
 * Every route, init() included, ends in the three-argument initWithColor, which is virtual, so a
 * subclass that overrides it sees them all.
 */
#include "engine/scene/LayerColor.h"

#include "engine/base/Create.h"
#include "engine/scene/Director.h"

namespace engine {

LayerColor* LayerColor::create() {
    return createAutoreleased<LayerColor>(&LayerColor::init);
}

LayerColor* LayerColor::create(const Color4B& color) {
    // The typed member pointer picks one overload; the bare name would be ambiguous as a template
    // argument.
    bool (LayerColor::*init)(const Color4B&) = &LayerColor::initWithColor;
    return createAutoreleased<LayerColor>(init, color);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    bool (LayerColor::*init)(const Color4B&, float, float) = &LayerColor::initWithColor;
    return createAutoreleased<LayerColor>(init, color, width, height);
}

bool LayerColor::init() {
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

bool LayerColor::initWithColor(const Color4B& color) {
    const Size& win = Director::instance().getWinSize();
    return initWithColor(color, win.width, win.height);
}

}  // namespace engine
