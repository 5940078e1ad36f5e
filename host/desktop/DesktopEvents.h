#pragma once

union SDL_Event;

namespace engine {
class Application;
}

class DesktopInput;

// What the desktop host does with SDL's events: a quit (the window manager's close, or a signal
// turned into one) asks the game to close its own way, minimising and restoring the window send
// the game to the background and back, a change of the window's size or a loss of its picture
// calls for the frame to be drawn again, and everything else goes to the input.
class DesktopEvents {
public:
    // Events for `app`, with input handed to `input` (neither owned).
    DesktopEvents(engine::Application& app, DesktopInput& input) : m_app(app), m_input(input) {}

    // Handles one event.
    void handle(const SDL_Event& event);
    // Asks the game to close, as a quit event does; only the first request reaches the game.
    void requestQuit();
    // Whether the window is minimised (the game is in the background).
    bool isInBackground() const { return m_background; }
    // Whether the window needs its frame drawn again, whether or not it changed; clears it.
    bool takeRedraw();

private:
    void handleWindow(const SDL_Event& event);

    engine::Application& m_app;
    DesktopInput& m_input;
    bool m_background = false;
    bool m_redraw = false;
    bool m_quitRequested = false;
};
