#pragma once

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

// A picture widget (a file or a frame, plain or nine-slice) that fills its size.
class ImageView : public Widget {
public:
    // A new, autoreleased image view without a picture.
    static ImageView* create();
    // A new, autoreleased image view of `picture`, at the picture's size.
    static ImageView* create(const Picture& picture);

    // Shows `picture`; the view takes its size when it has none yet.
    void loadTexture(const Picture& picture);
    // The picture shown; empty when none.
    const Picture& getPicture() const { return m_picture; }
    // The node drawing the picture; null when none.
    Node* getRenderer() const { return m_renderer; }

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* source) override;
    void onSizeChanged() override;

private:
    Picture m_picture;
    Node* m_renderer = nullptr;
};

}  // namespace ui
}  // namespace engine
