#pragma once

#include <set>
#include <string>

#include "engine/render/RecentUseCache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// The pictures of one SDL renderer, loaded through SDL2_image and kept while recent frames draw
// them (RecentUseCache): a screen's pictures stay while it shows, and those of a screen that was
// left are freed a little later, so the pictures of every screen ever shown do not all stay
// resident. A picture that does not load is logged once and stays missing.
class SdlTextureCache {
public:
    // A cache for `renderer` (not owned; it must outlive the cache).
    explicit SdlTextureCache(SDL_Renderer* renderer);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // The texture of the picture at `path` (a full path), marked as used by this frame; null
    // when it does not load.
    SDL_Texture* get(const std::string& path);
    // A 1 x 1 white texture, tinted to draw colour fills.
    SDL_Texture* white();
    // Ends a drawn frame: frees the pictures that recent frames no longer drew.
    void endFrame() { m_textures.endFrame(); }
    // Number of pictures loaded now.
    size_t loadedPictures() const { return m_textures.size(); }

private:
    SDL_Renderer* m_renderer;
    RecentUseCache<std::string, SDL_Texture*> m_textures;
    std::set<std::string> m_missing;
    SDL_Texture* m_white = nullptr;
};

}  // namespace engine
