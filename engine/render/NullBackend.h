#pragma once

#include "engine/render/RenderBackend.h"

namespace engine {

// A backend that shows nothing and keeps the last frame's draw list, for tests.
class NullBackend : public RenderBackend {
public:
    // Keeps `items` as the last frame.
    void draw(const DrawList& items, const Size& windowPoints) override;

    // The items of the last frame.
    const DrawList& lastFrame() const { return m_items; }
    // The window size of the last frame, in points.
    const Size& lastWindow() const { return m_window; }
    // Number of frames drawn.
    unsigned long frameCount() const { return m_frames; }

private:
    DrawList m_items;
    Size m_window;
    unsigned long m_frames = 0;
};

}  // namespace engine
