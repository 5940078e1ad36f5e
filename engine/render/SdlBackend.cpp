#include "engine/render/SdlBackend.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/PageFit.h"
#include "engine/render/SdlTextMetrics.h"

namespace engine {

SdlBackend::SdlBackend(SDL_Renderer* renderer, FontLibrary& fonts)
    : m_renderer(renderer), m_fonts(fonts), m_textures(renderer), m_text(renderer) {}

void SdlBackend::draw(const DrawList& items, const Size& pagePoints) {
    int wide = 0;
    int high = 0;
    SDL_GetRendererOutputSize(m_renderer, &wide, &high);
    PageFit fit(pagePoints, wide, high);

    // The clear covers the whole target, bars included, whatever the viewport.
    SDL_RenderSetViewport(m_renderer, nullptr);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, m_clear.r, m_clear.g, m_clear.b, m_clear.a);
    SDL_RenderClear(m_renderer);
    if (!fit.isEmpty()) {
        // The viewport keeps what lies beyond the page (a panel sliding in) off the bars.
        SDL_Rect page = {fit.x(), fit.y(), fit.width(), fit.height()};
        SDL_RenderSetViewport(m_renderer, &page);
        ScreenMapping mapping(pagePoints, fit.width(), fit.height());
        for (const DrawItem& item : items) {
            drawItem(item, mapping);
        }
        SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_RenderSetViewport(m_renderer, nullptr);
    }
    m_textures.endFrame();
    m_text.endFrame();
    m_fonts.endFrame();
}

void SdlBackend::drawItem(const DrawItem& item, const ScreenMapping& mapping) {
    if (!applyClip(item, mapping)) {
        return;
    }
    switch (item.kind) {
        case DrawItem::Kind::FILL:
            drawFill(item, mapping);
            break;
        case DrawItem::Kind::IMAGE:
            drawImage(item, mapping);
            break;
        case DrawItem::Kind::TEXT:
            drawText(item, mapping);
            break;
    }
}

bool SdlBackend::applyClip(const DrawItem& item, const ScreenMapping& mapping) {
    if (!item.clipped) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return true;
    }
    SDL_Rect clip;
    mapping.toPixelRect(item.clip, &clip.x, &clip.y, &clip.w, &clip.h);
    // SDL reads an empty clip rectangle as no clipping at all, so an item clipped to nothing
    // is left out instead.
    if (clip.w <= 0 || clip.h <= 0) {
        return false;
    }
    SDL_RenderSetClipRect(m_renderer, &clip);
    return true;
}

void SdlBackend::drawImage(const DrawItem& item, const ScreenMapping& mapping) {
    SDL_Texture* texture = m_textures.get(item.texture);
    if (texture) {
        copy(texture, &item.source, item.sourceRotated, mapping.place(item.transform, item.quad),
             item.color);
    }
}

void SdlBackend::drawFill(const DrawItem& item, const ScreenMapping& mapping) {
    SDL_Texture* white = m_textures.white();
    if (white) {
        copy(white, nullptr, false, mapping.place(item.transform, item.quad), item.color);
    }
}

void SdlBackend::drawText(const DrawItem& item, const ScreenMapping& mapping) {
    // Pixels per point of the label's own space, across and down: the text is set at the size
    // it is shown at, so that it stays sharp however the page and the label are scaled.
    const AffineTransform& t = item.transform;
    float shownX = mapping.scaleX() * std::hypot(t.a, t.b);
    float shownY = mapping.scaleY() * std::hypot(t.c, t.d);
    int pixelSize = static_cast<int>(std::lround(item.fontSize * shownY));
    if (shownX <= 0 || pixelSize <= 0) {
        return;
    }
    FontLibrary::Font font = m_fonts.fontFor(item.font, item.text, pixelSize);
    if (!font.ttf) {
        return;
    }
    std::vector<std::string> lines = SdlTextMetrics::splitLines(item.text);
    float lineHeight = TTF_FontLineSkip(font.ttf) / shownY;
    float block = lineHeight * lines.size();
    const Rect& quad = item.quad;
    float top = quad.getMaxY();
    if (item.vAlign == TextVAlignment::CENTER) {
        top = quad.getMidY() + block / 2;
    } else if (item.vAlign == TextVAlignment::BOTTOM) {
        top = quad.getMinY() + block;
    }
    for (const std::string& text : lines) {
        if (!text.empty()) {
            TextTextureCache::Line line = m_text.get(font, text);
            if (line.texture) {
                float width = line.width / shownX;
                float height = line.height / shownY;
                float x = quad.getMinX();
                if (item.hAlign == TextHAlignment::CENTER) {
                    x = quad.getMidX() - width / 2;
                } else if (item.hAlign == TextHAlignment::RIGHT) {
                    x = quad.getMaxX() - width;
                }
                copy(line.texture, nullptr, false,
                     mapping.place(item.transform, Rect(x, top - height, width, height)),
                     item.color);
            }
        }
        top -= lineHeight;
    }
}

void SdlBackend::copy(SDL_Texture* texture, const Rect* source, bool sourceRotated,
                      const ScreenMapping::Placement& placement, const Color4B& color) {
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);

    SDL_Rect part;
    if (source) {
        part = {static_cast<int>(std::lround(source->origin.x)),
                static_cast<int>(std::lround(source->origin.y)),
                static_cast<int>(std::lround(source->size.width)),
                static_cast<int>(std::lround(source->size.height))};
    }
    // A part stored turned a quarter clockwise is drawn turned back: its stored width becomes
    // the drawn height, and a top-to-bottom mirror of the picture runs across the stored part.
    float width = sourceRotated ? placement.height : placement.width;
    float height = sourceRotated ? placement.width : placement.height;
    double angle = sourceRotated ? placement.angle - 90.0 : placement.angle;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    if (placement.mirrored) {
        flip = sourceRotated ? SDL_FLIP_HORIZONTAL : SDL_FLIP_VERTICAL;
    }
    // Edges on whole pixels, so that pieces meeting at an edge (a nine-slice's) leave no seam.
    float left = std::round(placement.center.x - width / 2);
    float top = std::round(placement.center.y - height / 2);
    SDL_FRect target = {left, top, std::round(placement.center.x + width / 2) - left,
                        std::round(placement.center.y + height / 2) - top};
    SDL_RenderCopyExF(m_renderer, texture, source ? &part : nullptr, &target, angle, nullptr, flip);
}

}  // namespace engine
