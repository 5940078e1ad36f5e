#include "engine/render/SdlTextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Log.h"

namespace engine {

namespace {

// A picture no drawn frame has used for this many frames is freed (half a second of animation;
// the fade from a screen that was left takes longer), and at most this many such pictures wait
// meanwhile. Showing the screen again decodes its pictures anew, once.
constexpr unsigned long kKeepFrames = 30;
constexpr size_t kKeepIdle = 16;

void destroyTexture(SDL_Texture*& texture) {
    SDL_DestroyTexture(texture);
}

}  // namespace

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer)
    : m_renderer(renderer), m_textures(kKeepFrames, kKeepIdle, destroyTexture) {}

SdlTextureCache::~SdlTextureCache() {
    m_textures.clear();
    if (m_white) {
        SDL_DestroyTexture(m_white);
    }
}

SDL_Texture* SdlTextureCache::get(const std::string& path) {
    if (SDL_Texture** kept = m_textures.find(path)) {
        return *kept;
    }
    if (m_missing.count(path) > 0) {
        return nullptr;
    }
    SDL_Texture* texture = IMG_LoadTexture(m_renderer, path.c_str());
    if (!texture) {
        Log::format("render: cannot load picture %s: %s", path.c_str(), IMG_GetError());
        m_missing.insert(path);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return m_textures.add(path, texture);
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
