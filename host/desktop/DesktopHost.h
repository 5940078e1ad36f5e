#pragma once

#include <memory>

#include "FrameClock.h"
#include "HostOptions.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SdlTextMetrics.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {
class Application;
}

// The desktop program: sets the engine up, starts the game and runs its frames, either in a
// window with mouse and keyboard, or offscreen for a number of seconds ending in a screenshot.
class DesktopHost {
public:
    explicit DesktopHost(const HostOptions& options);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // Runs the program; returns its exit status.
    int run();

private:
    bool setUpEngine();
    engine::Application* startGame();
    int runWindow(engine::Application& app);
    int runScreenshot();
    bool openWindow();
    void closeWindow();

    HostOptions m_options;
    engine::FontLibrary m_fonts;
    engine::SdlTextMetrics m_metrics{m_fonts};
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<FrameClock> m_clock;  // screenshot runs only
};
