#pragma once

#include <string>

#include "engine/base/Color.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

// A picture in memory with a software renderer drawing into it: frames without a window or a
// display, for screenshots and tests.
class OffscreenCanvas {
public:
    // A canvas of `width` x `height` pixels; check isValid().
    OffscreenCanvas(int width, int height);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    // Whether the picture and its renderer exist.
    bool isValid() const { return m_renderer != nullptr; }
    // The renderer drawing into the picture.
    SDL_Renderer* renderer() const { return m_renderer; }
    // The picture.
    SDL_Surface* surface() const { return m_surface; }
    // The colour of the pixel at (x, y) from the top-left corner; clear black outside.
    Color4B pixel(int x, int y) const;
    // Writes the picture as a PNG file; false (logged) on failure.
    bool savePng(const std::string& path) const;

private:
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
};

}  // namespace engine
