#pragma once

#include <map>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// The pictures of one SDL renderer, loaded through SDL2_image once per file and kept until the
// cache goes. A picture that does not load is logged once and stays missing.
class SdlTextureCache {
public:
    // A cache for `renderer` (not owned; it must outlive the cache).
    explicit SdlTextureCache(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // The texture of the picture at `path` (a full path); null when it does not load.
    SDL_Texture* get(const std::string& path);
    // A 1 x 1 white texture, tinted to draw colour fills.
    SDL_Texture* white();

private:
    SDL_Renderer* m_renderer;
    std::map<std::string, SDL_Texture*> m_textures;
    SDL_Texture* m_white = nullptr;
};

}  // namespace engine
