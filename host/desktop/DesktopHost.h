#pragma once

#include <memory>

#include "FrameClock.h"
#include "FramePacer.h"
#include "HostOptions.h"
#include "IdleHeapRelease.h"
#include "QuitSignals.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SdlTextMetrics.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {
class Application;
class FrameChangeDetector;
class SdlBackend;
}  // namespace engine

// The desktop program: sets the engine up, starts the game on its portrait design page and runs
// its frames, either in a window with mouse and keyboard (the page fitted into the window,
// frames drawn only when the picture changes, the loop asleep between events and timers), or
// offscreen for a number of seconds ending in a screenshot. When a window's frames stop
// changing, the freed heap goes back to the system. However it ends (window closed,
// SIGINT, SIGTERM, SIGHUP, the game's own exit), the game leaves through its own way out.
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
    int runScreenshot(engine::Application& app);
    bool presentIfChanged(engine::SdlBackend& backend, engine::FrameChangeDetector& frames);
    int waitMillis(bool keepFramePace) const;
    bool openWindow();
    void closeWindow();

    // First, so that every thread of the process starts with the quit signals blocked.
    std::unique_ptr<QuitSignals> m_signals;
    HostOptions m_options;
    engine::FontLibrary m_fonts;
    engine::SdlTextMetrics m_metrics{m_fonts};
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<FrameClock> m_clock;  // screenshot runs only
    FramePacer m_pacer;                   // window runs only
    IdleHeapRelease m_idleHeap;           // window runs only
};
