#include "DesktopHost.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "DesktopEvents.h"
#include "DesktopInput.h"
#include "DisplayCheck.h"
#include "FrameClock.h"
#include "HostMethods.h"
#include "RendererChoice.h"
#include "ResourceLocator.h"
#include "engine/base/Application.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/HostEntry.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/platform/AudioEngine.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/FrameChangeDetector.h"
#include "engine/render/OffscreenCanvas.h"
#include "engine/render/SdlBackend.h"
#include "engine/scene/Director.h"
#include "engine/scene/WindowView.h"

using engine::Director;
using engine::Log;

namespace {

// The game's own name, the window's title.
const char* const kGameTitle = "五子棋";
// The page every layout of the game is made for; the game sees it whatever the window's shape.
const engine::Size kDesignPage(640, 960);
// The longest the loop sleeps with nothing to do: per-frame timers run in the frames caught up
// at each wake, a second's worth at most.
constexpr int64_t kMaxWaitMicros = 500000;

}  // namespace

DesktopHost::DesktopHost(const HostOptions& options)
    : m_signals(std::make_unique<QuitSignals>()), m_options(options) {}

DesktopHost::~DesktopHost() {
    engine::TextMetrics::setCurrent(nullptr);
    // No signal may push an event while SDL shuts down.
    m_signals.reset();
    closeWindow();
    SDL_Quit();
}

int DesktopHost::run() {
    if (!setUpEngine()) {
        return 1;
    }
    bool offscreen = !m_options.screenshot.empty();
    if (offscreen) {
        // The game's clock follows the frames, which run faster than real time.
        m_clock = std::make_unique<FrameClock>();
    } else {
        if (!openWindow()) {
            return 1;
        }
        // Sound is a bonus: without a device the game plays silently.
        engine::AudioEngine::instance().openDevice();
    }
    engine::Application* app = startGame();
    if (!app) {
        return 1;
    }
    int status = offscreen ? runScreenshot(*app) : runWindow(*app);
    engine::AudioEngine::instance().closeDevice();
    return status;
}

bool DesktopHost::setUpEngine() {
    engine::FileUtils& files = engine::FileUtils::instance();
    std::string resources = m_options.resources;
    if (resources.empty()) {
        resources = ResourceLocator::find(ResourceLocator::executableDir());
        if (resources.empty()) {
            std::fprintf(stderr, "qor-desktop: no Resources folder found; give --resources DIR\n");
            return false;
        }
    }
    files.setSearchPaths({resources});
    if (!m_options.writable.empty()) {
        files.setWritablePath(m_options.writable);
    }
    std::string writable = files.getWritablePath();
    if (!engine::FileUtils::createDirectories(writable)) {
        std::fprintf(stderr, "qor-desktop: cannot make the writable folder %s\n", writable.c_str());
        return false;
    }
    HostMethods::registerAll(writable);
    // Labels take their sizes from the real fonts before the game makes the first one.
    engine::TextMetrics::setCurrent(&m_metrics);
    Director::instance().setWinSize(kDesignPage);
    Log::format("host: resources %s, writable %s, window %.0f x %.0f points", resources.c_str(),
                writable.c_str(), m_options.windowSize.width, m_options.windowSize.height);
    return true;
}

engine::Application* DesktopHost::startGame() {
    engineHostLoad(this);
    // The engine's window view exists before the game is made, titled by the host.
    Director::instance().setView(engine::WindowView::create(kGameTitle));
    engineApplicationInit();
    engine::Application* app = engine::Application::getInstance();
    if (!app) {
        Log::write("host: the game made no application");
        return nullptr;
    }
    if (!app->launch()) {
        Log::write("host: the game did not start");
        return nullptr;
    }
    if (m_window && Director::instance().getView()) {
        SDL_SetWindowTitle(m_window, Director::instance().getView()->getTitle().c_str());
    }
    return app;
}

bool DesktopHost::openWindow() {
    // The quit signals are taken by QuitSignals, not by SDL.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const bool started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    const std::string noWindow = DisplayCheck::problem(
        started ? SDL_GetCurrentVideoDriver() : nullptr, std::getenv("SDL_VIDEODRIVER"),
        std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    if (!noWindow.empty()) {
        std::fprintf(stderr, "qor-desktop: %s\n", noWindow.c_str());
        return false;
    }
    if (!started) {
        std::fprintf(stderr, "qor-desktop: cannot start SDL video: %s\n", SDL_GetError());
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    const engine::Size& points = m_options.windowSize;
    // Hidden until the game's first frame is drawn in it.
    m_window =
        SDL_CreateWindow(kGameTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(points.width), static_cast<int>(points.height),
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!m_window) {
        std::fprintf(stderr, "qor-desktop: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    if (RendererChoice::useSoftware(m_options.renderer)) {
        // On X11 SDL would show a software renderer's picture through an OpenGL texture, which
        // brings the OpenGL driver back; this keeps it on plain X11 images.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    } else {
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED);
    }
    if (!m_renderer) {
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!m_renderer) {
        std::fprintf(stderr, "qor-desktop: cannot draw in the window: %s\n", SDL_GetError());
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(m_renderer, &info) == 0) {
        Log::format("host: drawing with SDL's %s renderer", info.name);
    }
    SDL_StartTextInput();
    return true;
}

void DesktopHost::closeWindow() {
    if (m_renderer) {
        SDL_DestroyRenderer(m_renderer);
        m_renderer = nullptr;
    }
    if (m_window) {
        SDL_DestroyWindow(m_window);
        m_window = nullptr;
    }
}

int DesktopHost::runWindow(engine::Application& app) {
    Director& director = Director::instance();
    engine::SdlBackend backend(m_renderer, m_fonts);
    engine::FrameChangeDetector frames;
    DesktopInput input(director.getWinSize());
    int wide = 0;
    int high = 0;
    SDL_GetWindowSize(m_window, &wide, &high);
    input.setWindowSize(wide, high);
    DesktopEvents events(app, input);
    // Work handed to the main thread by another thread (a computer move, an HTTP reply) wakes
    // the loop.
    const Uint32 wakeEvent = SDL_RegisterEvents(1);
    engine::MainThreadQueue::instance().setWakeUp([wakeEvent] {
        SDL_Event wake{};
        wake.type = wakeEvent;
        SDL_PushEvent(&wake);
    });
    m_pacer.restart(engine::Clock::monotonicMicros(), director.getAnimationInterval());
    bool changed = presentIfChanged(backend, frames);
    SDL_ShowWindow(m_window);

    while (!director.isEnded()) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, waitMillis(changed))) {
            do {
                events.handle(event);
            } while (!director.isEnded() && SDL_PollEvent(&event));
        }
        if (m_signals->received()) {
            events.requestQuit();
        }
        int64_t now = engine::Clock::monotonicMicros();
        // While frames do nothing (in the background), no time is owed to them.
        if (!director.isAnimationRunning() ||
            m_pacer.interval() != director.getAnimationInterval()) {
            m_pacer.restart(now, director.getAnimationInterval());
        }
        for (long due = m_pacer.takeDueFrames(now); due > 0 && !director.isEnded(); --due) {
            director.mainLoop();
        }
        if (events.takeRedraw()) {
            frames.invalidate();
        }
        changed =
            !director.isEnded() && !events.isInBackground() && presentIfChanged(backend, frames);
        m_idleHeap.afterTurn(changed);
    }
    engine::MainThreadQueue::instance().setWakeUp(nullptr);
    return 0;
}

bool DesktopHost::presentIfChanged(engine::SdlBackend& backend,
                                   engine::FrameChangeDetector& frames) {
    Director& director = Director::instance();
    if (!frames.changed(engine::DrawListBuilder::buildFrame(director))) {
        return false;
    }
    backend.draw(frames.last(), director.getWinSize());
    SDL_RenderPresent(m_renderer);
    return true;
}

int DesktopHost::waitMillis(bool keepFramePace) const {
    int64_t now = engine::Clock::monotonicMicros();
    int64_t wake = now + kMaxWaitMicros;
    // A frame that changed the picture may be followed by more (a per-frame timer moving
    // something): the next frame runs on time, and the loop slows down only once one did not.
    double work = keepFramePace ? 0 : Director::instance().secondsUntilWork();
    if (std::isfinite(work)) {
        wake = std::min(wake, m_pacer.dueMicros(m_pacer.framesFor(work)));
    }
    return wake > now ? static_cast<int>((wake - now + 999) / 1000) : 0;
}

int DesktopHost::runScreenshot(engine::Application& app) {
    Director& director = Director::instance();
    double interval = director.getAnimationInterval();
    long frames = interval > 0 ? std::lround(m_options.screenshotAfter / interval) : 0;
    for (long i = 0; i < frames && !director.isEnded(); ++i) {
        if (m_signals->received()) {
            app.requestQuit();
            Log::write("host: stopped before the screenshot");
            return 1;
        }
        m_clock->advance(interval);
        director.mainLoop();
    }
    const engine::Size& points = m_options.windowSize;
    engine::OffscreenCanvas canvas(static_cast<int>(points.width), static_cast<int>(points.height));
    if (!canvas.isValid()) {
        return 1;
    }
    engine::SdlBackend backend(canvas.renderer(), m_fonts);
    backend.draw(engine::DrawListBuilder::buildFrame(director), director.getWinSize());
    bool saved = canvas.savePng(m_options.screenshot);
    // The run ends as every run does.
    app.requestQuit();
    if (!saved) {
        return 1;
    }
    Log::format("host: wrote %s after %ld frames", m_options.screenshot.c_str(), frames);
    return 0;
}
