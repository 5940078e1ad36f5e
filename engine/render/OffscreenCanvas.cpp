/*
 * Pairs an SDL surface with a software renderer that targets it, so what is drawn lands in memory.
 * The constructor stops at the first step that fails, which leaves the renderer null. pixel() and
 * savePng() flush the renderer before reading, because SDL may still hold draws that have not
 * reached the surface.
 */
#include "engine/render/OffscreenCanvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/base/Log.h"

namespace engine {

OffscreenCanvas::OffscreenCanvas(int width, int height) {
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!m_surface) {
        Log::format("render: cannot make a %d x %d picture: %s", width, height, SDL_GetError());
        return;
    }
    m_renderer = SDL_CreateSoftwareRenderer(m_surface);
    if (!m_renderer) {
        Log::format("render: cannot make a software renderer: %s", SDL_GetError());
        return;
    }
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

OffscreenCanvas::~OffscreenCanvas() {
    // The renderer goes first because it draws into the surface.
    if (m_renderer) {
        SDL_DestroyRenderer(m_renderer);
    }
    if (m_surface) {
        SDL_FreeSurface(m_surface);
    }
}

Color4B OffscreenCanvas::pixel(int x, int y) const {
    if (!m_surface || x < 0 || y < 0 || x >= m_surface->w || y >= m_surface->h) {
        return Color4B(0, 0, 0, 0);
    }
    // Drawing may still be queued in the renderer.
    SDL_RenderFlush(m_renderer);
    // Rows are `pitch` bytes apart, which may be more than 4 * w; pixel (3, 2) starts at byte 2 *
    // pitch + 12.
    const auto* row = static_cast<const uint8_t*>(m_surface->pixels) + y * m_surface->pitch;
    uint32_t value = 0;
    std::memcpy(&value, row + x * 4, sizeof(value));
    Color4B color;
    SDL_GetRGBA(value, m_surface->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

bool OffscreenCanvas::savePng(const std::string& path) const {
    if (m_renderer) {
        SDL_RenderFlush(m_renderer);
    }
    // A canvas without a surface fails here too, before SDL_image is called.
    if (!m_surface || IMG_SavePNG(m_surface, path.c_str()) != 0) {
        Log::format("render: cannot write %s: %s", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
