#pragma once

#include "engine/base/Color.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/ScreenMapping.h"
#include "engine/render/SdlTextureCache.h"
#include "engine/render/TextTextureCache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class FontLibrary;

// Draws draw lists on an SDL renderer (a window's or a software one's): pictures through
// SDL2_image, text through SDL2_ttf (set at the size it is shown at), each item turned and
// mirrored by SDL_RenderCopyEx. The page is scaled to fit the renderer's output with its shape
// kept and centred, with plain bars of the clear colour beside or above it (PageFit); nothing
// is drawn on the bars. Does not present the frame.
class SdlBackend : public RenderBackend {
public:
    // Draws on `renderer` with the fonts of `fonts` (neither owned; both outlive the backend).
    SdlBackend(SDL_Renderer* renderer, FontLibrary& fonts);

    // Clears the target to the clear colour and draws `items` of a page of `pagePoints`; ends a
    // frame of its pictures, text lines and fonts (each drops what recent frames did not use).
    void draw(const DrawList& items, const Size& pagePoints) override;
    // Sets the colour the target is cleared to; black by default.
    void setClearColor(const Color4B& color) { m_clear = color; }

private:
    void drawItem(const DrawItem& item, const ScreenMapping& mapping);
    bool applyClip(const DrawItem& item, const ScreenMapping& mapping);
    void drawImage(const DrawItem& item, const ScreenMapping& mapping);
    void drawFill(const DrawItem& item, const ScreenMapping& mapping);
    void drawText(const DrawItem& item, const ScreenMapping& mapping);
    void copy(SDL_Texture* texture, const Rect* source, bool sourceRotated,
              const ScreenMapping::Placement& placement, const Color4B& color);

    SDL_Renderer* m_renderer;
    FontLibrary& m_fonts;
    SdlTextureCache m_textures;
    TextTextureCache m_text;
    Color4B m_clear{0, 0, 0, 255};
};

}  // namespace engine
