#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

// What the command line asks of the desktop host.
struct HostOptions {
    // How the window is drawn.
    enum class Renderer {
        // SDL's software renderer where the only OpenGL is a software one, else the GPU's.
        AUTO,
        // SDL's software renderer.
        SOFTWARE,
        // SDL's accelerated renderer (OpenGL), falling back to the software one.
        ACCELERATED,
    };

    // The window's size in points; the game's page is fitted into it.
    engine::Size windowSize{480, 720};
    // How the window is drawn.
    Renderer renderer = Renderer::AUTO;
    // The resource folder; empty to search the usual places.
    std::string resources;
    // The writable folder; empty for the default one.
    std::string writable;
    // Where to write a screenshot; empty to open a window and play.
    std::string screenshot;
    // Seconds of game time to run before the screenshot.
    double screenshotAfter = 0;

    // Reads `args` (without the program name); false with `error` set on a bad argument.
    static bool parse(const std::vector<std::string>& args, HostOptions* options,
                      std::string* error);
    // The usage text.
    static const char* usage();
};
