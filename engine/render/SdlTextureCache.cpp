#include "engine/render/SdlTextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Log.h"

namespace engine {

SdlTextureCache::~SdlTextureCache() {
    for (auto& entry : m_textures) {
        if (entry.second) {
            SDL_DestroyTexture(entry.second);
        }
    }
    if (m_white) {
        SDL_DestroyTexture(m_white);
    }
}

SDL_Texture* SdlTextureCache::get(const std::string& path) {
    auto found = m_textures.find(path);
    if (found != m_textures.end()) {
        return found->second;
    }
    SDL_Texture* texture = IMG_LoadTexture(m_renderer, path.c_str());
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    } else {
        Log::format("render: cannot load picture %s: %s", path.c_str(), IMG_GetError());
    }
    m_textures.emplace(path, texture);
    return texture;
}

SDL_Texture* SdlTextureCache::white() {
    if (!m_white) {
        SDL_Surface* pixel = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
        if (!pixel) {
            return nullptr;
        }
        SDL_FillRect(pixel, nullptr, SDL_MapRGBA(pixel->format, 255, 255, 255, 255));
        m_white = SDL_CreateTextureFromSurface(m_renderer, pixel);
        SDL_FreeSurface(pixel);
        if (m_white) {
            SDL_SetTextureBlendMode(m_white, SDL_BLENDMODE_BLEND);
        }
    }
    return m_white;
}

}  // namespace engine
