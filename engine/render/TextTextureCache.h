#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "engine/render/FontLibrary.h"
#include "engine/render/RecentUseCache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Rendered lines of text, white on clear (tinted when drawn), kept while frames draw them
// (RecentUseCache), so that a line is rendered once however often it is drawn, and the lines of
// text sizes no longer shown (after a resize) are freed.
class TextTextureCache {
public:
    // A rendered line and its size in pixels.
    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    // A cache for `renderer` (not owned; it must outlive the cache).
    explicit TextTextureCache(SDL_Renderer* renderer);
    TextTextureCache(const TextTextureCache&) = delete;
    TextTextureCache& operator=(const TextTextureCache&) = delete;

    // The line `text` set in `font` (open); a null texture when it cannot be rendered.
    Line get(const FontLibrary::Font& font, const std::string& text);
    // Ends a drawn frame: frees the lines the cache no longer keeps.
    void endFrame() { m_lines.endFrame(); }
    // How many lines are kept.
    size_t keptLines() const { return m_lines.size(); }

private:
    SDL_Renderer* m_renderer;
    // By the font's serial number and the text.
    RecentUseCache<std::pair<unsigned long, std::string>, Line> m_lines;
};

}  // namespace engine
