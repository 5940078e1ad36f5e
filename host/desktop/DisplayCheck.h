#pragma once

#include <string>

// Whether the video driver SDL started with can show the game's window. Where there is no
// display (as over a plain remote shell) SDL falls back on a driver that draws into memory and
// shows nothing, and the game would run on unseen.
class DisplayCheck {
public:
    // What to tell the player when no window can be shown, in one line; empty when one can.
    // `driver` is the video driver SDL started (null when none did); `chosen` is the user's
    // SDL_VIDEODRIVER, honoured as it is whatever it shows; `display` and `wayland` are the
    // environment's DISPLAY and WAYLAND_DISPLAY (null when unset).
    static std::string problem(const char* driver, const char* chosen, const char* display,
                               const char* wayland);
};
