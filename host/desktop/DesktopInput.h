#pragma once

#include "engine/base/Geometry.h"

union SDL_Event;

// Hands SDL's input to the engine: the left mouse button as the one touch (y flipped into
// points), Escape and Backspace as the host's back key, typed text and Backspace to the focused
// edit box.
class DesktopInput {
public:
    // Input on a window of `windowPoints` points.
    explicit DesktopInput(const engine::Size& windowPoints) : m_points(windowPoints) {}

    // Handles `event` when it is input; false for other events.
    bool handle(const SDL_Event& event);

private:
    engine::Vec2 toPoints(int windowId, int x, int y) const;
    void handleKey(const SDL_Event& event);

    engine::Size m_points;
    bool m_pressed = false;
};
