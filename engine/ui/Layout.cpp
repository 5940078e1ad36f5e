#include "engine/ui/Layout.h"

#include "engine/base/Create.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/PictureRenderer.h"
#include "engine/ui/RendererOrder.h"

namespace engine {
namespace ui {

Layout::Layout() {
    setAnchorPoint(Vec2());
}

Layout* Layout::create() {
    return createAutoreleased<Layout>(&Layout::init);
}

void Layout::setBackgroundColor(const Color3B& color, uint8_t opacity) {
    m_backgroundColor = color;
    m_backgroundOpacity = opacity;
    const Size& size = getContentSize();
    Color4B fill(color.r, color.g, color.b, opacity);
    if (m_colorRenderer) {
        m_colorRenderer->initWithColor(fill, size.width, size.height);
        return;
    }
    m_colorRenderer = LayerColor::create(fill, size.width, size.height);
    m_colorRenderer->setPosition(Vec2());
    addChild(m_colorRenderer, RendererOrder::BACKGROUND);
}

void Layout::removeBackgroundColor() {
    if (m_colorRenderer) {
        removeChild(m_colorRenderer, true);
        m_colorRenderer = nullptr;
    }
}

void Layout::setBackgroundPicture(const Picture& picture) {
    m_background = picture;
    if (replacePictureRenderer(m_pictureRenderer, picture, RendererOrder::PICTURE, true)) {
        PictureRenderer::fit(m_pictureRenderer, m_background, getContentSize());
    }
}

Widget* Layout::createCloneInstance() const {
    return Layout::create();
}

void Layout::copySpecialProperties(const Widget* source) {
    const auto* panel = static_cast<const Layout*>(source);
    if (panel->hasBackgroundColor()) {
        setBackgroundColor(panel->m_backgroundColor, panel->m_backgroundOpacity);
    }
    if (!panel->m_background.empty()) {
        setBackgroundPicture(panel->m_background);
    }
    m_clipping = panel->m_clipping;
}

void Layout::onSizeChanged() {
    const Size& size = getContentSize();
    if (m_colorRenderer) {
        m_colorRenderer->setContentSize(size);
    }
    PictureRenderer::fit(m_pictureRenderer, m_background, size);
}

}  // namespace ui
}  // namespace engine
