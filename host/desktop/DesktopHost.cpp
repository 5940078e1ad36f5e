#include "DesktopHost.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "DesktopInput.h"
#include "FrameClock.h"
#include "HostMethods.h"
#include "ResourceLocator.h"
#include "engine/base/Application.h"
#include "engine/base/FileUtils.h"
#include "engine/base/HostEntry.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/OffscreenCanvas.h"
#include "engine/render/SdlBackend.h"
#include "engine/scene/Director.h"
#include "engine/scene/WindowView.h"

using engine::Director;
using engine::Log;

namespace {

const char* const kDefaultTitle = "Qor Gomoku";

}  // namespace

DesktopHost::DesktopHost(const HostOptions& options) : m_options(options) {}

DesktopHost::~DesktopHost() {
    engine::TextMetrics::setCurrent(nullptr);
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
    int status = offscreen ? runScreenshot() : runWindow(*app);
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
    Director::instance().setWinSize(m_options.windowSize);
    Log::format("host: resources %s, writable %s, window %.0f x %.0f points", resources.c_str(),
                writable.c_str(), m_options.windowSize.width, m_options.windowSize.height);
    return true;
}

engine::Application* DesktopHost::startGame() {
    engineHostLoad(this);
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
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "qor-desktop: cannot start SDL video: %s\n", SDL_GetError());
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    const engine::Size& points = m_options.windowSize;
    m_window = SDL_CreateWindow(kDefaultTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(points.width), static_cast<int>(points.height),
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window) {
        std::fprintf(stderr, "qor-desktop: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED);
    if (!m_renderer) {
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!m_renderer) {
        std::fprintf(stderr, "qor-desktop: cannot draw in the window: %s\n", SDL_GetError());
        return false;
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
    DesktopInput input(m_options.windowSize);
    bool background = false;
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    uint64_t nextFrame = SDL_GetPerformanceCounter();

    while (!director.isEnded()) {
        SDL_Event event;
        bool quit = false;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) {
                quit = true;
            } else if (event.type == SDL_WINDOWEVENT) {
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !background) {
                    background = true;
                    app.enterBackground();
                } else if (event.window.event == SDL_WINDOWEVENT_RESTORED && background) {
                    background = false;
                    app.enterForeground();
                }
            } else {
                input.handle(event);
            }
        }
        if (quit) {
            break;
        }
        director.mainLoop();
        if (!background) {
            backend.draw(engine::DrawListBuilder::buildFrame(director), m_options.windowSize);
            SDL_RenderPresent(m_renderer);
        }
        // Frames at the director's interval; a late frame starts the next one at once.
        auto interval = static_cast<uint64_t>(director.getAnimationInterval() * ticksPerSecond);
        nextFrame += interval;
        uint64_t now = SDL_GetPerformanceCounter();
        if (now < nextFrame) {
            SDL_Delay(static_cast<uint32_t>((nextFrame - now) * 1000 / ticksPerSecond));
        } else {
            nextFrame = now;
        }
    }
    return 0;
}

int DesktopHost::runScreenshot() {
    Director& director = Director::instance();
    double interval = director.getAnimationInterval();
    long frames = interval > 0 ? std::lround(m_options.screenshotAfter / interval) : 0;
    for (long i = 0; i < frames && !director.isEnded(); ++i) {
        m_clock->advance(interval);
        director.mainLoop();
    }
    const engine::Size& points = m_options.windowSize;
    engine::OffscreenCanvas canvas(static_cast<int>(points.width), static_cast<int>(points.height));
    if (!canvas.isValid()) {
        return 1;
    }
    engine::SdlBackend backend(canvas.renderer(), m_fonts);
    backend.draw(engine::DrawListBuilder::buildFrame(director), points);
    if (!canvas.savePng(m_options.screenshot)) {
        return 1;
    }
    Log::format("host: wrote %s after %ld frames", m_options.screenshot.c_str(), frames);
    return 0;
}
