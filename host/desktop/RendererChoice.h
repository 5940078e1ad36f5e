#pragma once

#include <string>
#include <vector>

#include "HostOptions.h"

// Which SDL renderer draws the window. Where OpenGL is only a software rasteriser (no GPU
// device, or one forced off), SDL's own software renderer draws the game's frames for less:
// it maps no driver code and starts no rasteriser threads.
class RendererChoice {
public:
    // Whether `choice` means SDL's software renderer on this machine.
    static bool useSoftware(HostOptions::Renderer choice);
    // Whether the only OpenGL here is a software one, judged from the device files present
    // (`devices`: the names in /dev and /dev/dri) and LIBGL_ALWAYS_SOFTWARE (`forcedSoftware`).
    static bool onlySoftwareOpenGl(const std::vector<std::string>& devices,
                                   const char* forcedSoftware);

private:
    static std::vector<std::string> deviceNames();
};
