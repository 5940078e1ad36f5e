#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/PageFit.h"

union SDL_Event;

// Hands SDL's input to the engine: the left mouse button as the one touch, mapped from the
// window onto the page the way the page is drawn (PageFit: scaled to fit, centred, y flipped),
// Escape and Backspace as the host's back key, typed text and Backspace to the focused edit box.
// A touch that begins on a bar beside the page goes nowhere; one begun on the page follows the
// mouse beyond it until released.
class DesktopInput {
public:
    // Input for a page of `pagePoints`, shown on a window of the same size until told otherwise.
    explicit DesktopInput(const engine::Size& pagePoints);

    // Handles `event` when it is input; false for other events.
    bool handle(const SDL_Event& event);
    // The window now measures `wide` x `high` (mouse coordinates).
    void setWindowSize(int wide, int high);

private:
    void handleKey(const SDL_Event& event);

    engine::Size m_page;
    engine::PageFit m_fit;
    bool m_pressed = false;
};
