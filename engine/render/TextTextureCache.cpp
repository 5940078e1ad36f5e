#include "engine/render/TextTextureCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Frames a line stays cached without being drawn, so that texts shown every frame (and texts
// that blink) are rendered once.
constexpr unsigned long kKeepFrames = 120;

}  // namespace

TextTextureCache::~TextTextureCache() {
    for (auto& entry : m_lines) {
        if (entry.second.line.texture) {
            SDL_DestroyTexture(entry.second.line.texture);
        }
    }
}

TextTextureCache::Line TextTextureCache::get(TTF_Font* font, const std::string& text) {
    auto key = std::make_pair(font, text);
    auto found = m_lines.find(key);
    if (found == m_lines.end()) {
        Entry entry;
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255});
        if (surface) {
            entry.line.texture = SDL_CreateTextureFromSurface(m_renderer, surface);
            entry.line.width = surface->w;
            entry.line.height = surface->h;
            SDL_FreeSurface(surface);
        }
        if (entry.line.texture) {
            SDL_SetTextureBlendMode(entry.line.texture, SDL_BLENDMODE_BLEND);
        } else {
            Log::format("render: cannot render a text line: %s", TTF_GetError());
        }
        found = m_lines.emplace(key, entry).first;
    }
    found->second.lastUsed = m_frame;
    return found->second.line;
}

void TextTextureCache::endFrame() {
    for (auto it = m_lines.begin(); it != m_lines.end();) {
        if (m_frame - it->second.lastUsed > kKeepFrames) {
            if (it->second.line.texture) {
                SDL_DestroyTexture(it->second.line.texture);
            }
            it = m_lines.erase(it);
        } else {
            ++it;
        }
    }
    ++m_frame;
}

}  // namespace engine
