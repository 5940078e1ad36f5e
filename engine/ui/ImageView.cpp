#include "engine/ui/ImageView.h"

#include "engine/base/Create.h"
#include "engine/ui/PictureRenderer.h"
#include "engine/ui/RendererOrder.h"

namespace engine {
namespace ui {

ImageView* ImageView::create() {
    return createAutoreleased<ImageView>(&ImageView::init);
}

ImageView* ImageView::create(const Picture& picture) {
    ImageView* view = create();
    if (view) {
        view->loadTexture(picture);
    }
    return view;
}

void ImageView::loadTexture(const Picture& picture) {
    m_picture = picture;
    if (replacePictureRenderer(m_renderer, picture, RendererOrder::PICTURE, true)) {
        onSizeChanged();
    }
}

Widget* ImageView::createCloneInstance() const {
    return ImageView::create();
}

void ImageView::copySpecialProperties(const Widget* source) {
    loadTexture(static_cast<const ImageView*>(source)->m_picture);
}

void ImageView::onSizeChanged() {
    PictureRenderer::fit(m_renderer, m_picture, getContentSize());
}

}  // namespace ui
}  // namespace engine
