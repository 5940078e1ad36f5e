#pragma once

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {

class LayerColor;

namespace ui {

// A panel: a widget that holds other widgets, with an optional background colour and picture
// and optional clipping of its children to its bounds. Its anchor is its bottom-left corner; it
// takes no touch unless touch is enabled (a touch-enabled panel blocks what lies below it).
class Layout : public Widget {
public:
    Layout();

    // A new, autoreleased, empty panel.
    static Layout* create();

    // Fills the panel with `color` at `opacity`.
    void setBackgroundColor(const Color3B& color, uint8_t opacity = 255);
    // Removes the background colour.
    void removeBackgroundColor();
    // Whether a background colour is set.
    bool hasBackgroundColor() const { return m_colorRenderer != nullptr; }
    // The background colour.
    const Color3B& getBackgroundColor() const { return m_backgroundColor; }
    // The background colour's opacity.
    uint8_t getBackgroundOpacity() const { return m_backgroundOpacity; }
    // Shows `picture` behind the children (stretched when nine-slice); an empty one removes it.
    void setBackgroundPicture(const Picture& picture);
    // The background picture; empty when none.
    const Picture& getBackgroundPicture() const { return m_background; }
    // The node drawing the background picture; null when none.
    Node* getBackgroundRenderer() const { return m_pictureRenderer; }
    // Clips the children (drawing and touches) to the panel's bounds.
    void setClippingEnabled(bool clipping) { m_clipping = clipping; }
    // Whether the children are clipped to the panel's bounds.
    bool isClippingEnabled() const { return m_clipping; }
    bool clipsChildren() const override { return m_clipping; }

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* source) override;
    void onSizeChanged() override;

private:
    LayerColor* m_colorRenderer = nullptr;
    Node* m_pictureRenderer = nullptr;
    Picture m_background;
    Color3B m_backgroundColor;
    uint8_t m_backgroundOpacity = 255;
    bool m_clipping = false;
};

}  // namespace ui
}  // namespace engine
