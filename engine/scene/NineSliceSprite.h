#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

// A picture cut into nine parts by its cap insets: corners keep their size, edges and centre
// stretch to the content size (the preferred size). Zero cap insets cut it into thirds.
class NineSliceSprite : public Node {
public:
    NineSliceSprite();
    ~NineSliceSprite() override;

    // A new, autoreleased nine-slice without a picture.
    static NineSliceSprite* create();
    // A new, autoreleased nine-slice of the part `rect` of the picture `file`, zero cap insets;
    // null (logged) when there is no such picture. The content size starts as the rect's size.
    static NineSliceSprite* create(const std::string& file, const Rect& rect);
    // A new, autoreleased nine-slice of the frame `frameName` with `capInsets`; null (logged)
    // when the frame is unknown. The content size starts as the frame's original size.
    static NineSliceSprite* createWithSpriteFrameName(const std::string& frameName,
                                                      const Rect& capInsets);

    // Sets the size the picture stretches to.
    void setPreferredSize(const Size& size) { setContentSize(size); }
    // The size the picture stretches to.
    const Size& getPreferredSize() const { return getContentSize(); }
    // The picture; null when none.
    Texture* getTexture() const { return m_texture.get(); }
    // The part of the picture used, in pixels.
    const Rect& getTextureRect() const { return m_textureRect; }
    // Whether that part is stored turned by 90 degrees.
    bool isTextureRectRotated() const { return m_rotated; }
    // The cap insets, as a rectangle of the stretchable centre within the part's own size.
    const Rect& getCapInsets() const { return m_capInsets; }
    // The size of the unstretched picture part.
    const Size& getOriginalSize() const { return m_originalSize; }

private:
    bool initWithFile(const std::string& file, const Rect& rect);
    bool initWithSpriteFrameName(const std::string& frameName, const Rect& capInsets);

    RefPtr<Texture> m_texture;
    Rect m_textureRect;
    bool m_rotated = false;
    Rect m_capInsets;
    Size m_originalSize;
};

}  // namespace engine
