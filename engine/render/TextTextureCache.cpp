/*
 * Renders a line of text to a texture on first use and returns the kept one while recent frames
 * ask for it. Lines are rendered in white, so the colour modulation set when drawing gives them
 * their final colour, and one texture serves every colour.
 */
#include "engine/render/TextTextureCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Drawn frames a line stays unused, so that texts that blink are rendered once, and how many
// unused lines stay at most.
constexpr unsigned long kKeepFrames = 120;
constexpr size_t kKeepIdle = 64;

void destroyLine(TextTextureCache::Line& line) {
    if (line.texture) {
        SDL_DestroyTexture(line.texture);
    }
}

}  // namespace

TextTextureCache::TextTextureCache(SDL_Renderer* renderer)
    : m_renderer(renderer), m_lines(kKeepFrames, kKeepIdle, destroyLine) {}

TextTextureCache::Line TextTextureCache::get(const FontLibrary::Font& font,
                                             const std::string& text) {
    // The same text under another font serial is a separate entry.
    auto key = std::make_pair(font.serial, text);
    if (Line* kept = m_lines.find(key)) {
        return *kept;
    }
    Line line;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font.ttf, text.c_str(), {255, 255, 255, 255});
    if (surface) {
        line.texture = SDL_CreateTextureFromSurface(m_renderer, surface);
        line.width = surface->w;
        line.height = surface->h;
        SDL_FreeSurface(surface);
    }
    if (line.texture) {
        SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
    } else {
        // Reached when either the surface or the texture could not be made.
        Log::format("render: cannot render a text line: %s", TTF_GetError());
    }
    // A failed line is kept as well, so it is neither retried nor logged again while frames keep
    // using it.
    return m_lines.add(key, line);
}

}  // namespace engine
