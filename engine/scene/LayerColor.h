#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Layer.h"

namespace engine {

// A layer filled with one colour; the colour's alpha is the layer's opacity. That opacity
// is the fill's alone: it does not pass down, so a clear layer can hold solid children.
class LayerColor : public Layer {
public:
    LayerColor() { setCascadeOpacityEnabled(false); }

    // A new, autoreleased, clear black layer of the window's size.
    static LayerColor* create();
    // A new, autoreleased layer of `color` and the window's size.
    static LayerColor* create(const Color4B& color);
    // A new, autoreleased layer of `color` and size `width` x `height`.
    static LayerColor* create(const Color4B& color, float width, float height);

    // A clear black layer of the window's size.
    bool init() override;
    // Sets colour, opacity and size; may be called again on a layer in use.
    virtual bool initWithColor(const Color4B& color, float width, float height);
    // Sets colour and opacity, sized to the window.
    bool initWithColor(const Color4B& color);
};

}  // namespace engine
