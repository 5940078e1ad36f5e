#pragma once

#include <map>
#include <string>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Rendered lines of text, white on clear (tinted when drawn), kept while they are drawn: a
// line not drawn for a while is freed at the end of a frame.
class TextTextureCache {
public:
    // A rendered line and its size in pixels.
    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    // A cache for `renderer` (not owned; it must outlive the cache).
    explicit TextTextureCache(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~TextTextureCache();
    TextTextureCache(const TextTextureCache&) = delete;
    TextTextureCache& operator=(const TextTextureCache&) = delete;

    // The line `text` set in `font`; a null texture when it cannot be rendered.
    Line get(TTF_Font* font, const std::string& text);
    // Ends a frame: frees the lines not used for the last few frames.
    void endFrame();

private:
    struct Entry {
        Line line;
        unsigned long lastUsed = 0;
    };

    SDL_Renderer* m_renderer;
    std::map<std::pair<TTF_Font*, std::string>, Entry> m_lines;
    unsigned long m_frame = 0;
};

}  // namespace engine
