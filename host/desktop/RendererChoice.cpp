/*
 * Decides whether the window is drawn in software. An explicit choice wins outright; only the
 * automatic one goes on to weigh the environment variable and then the device names gathered from
 * two folders.
 */
#include "RendererChoice.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

bool RendererChoice::useSoftware(HostOptions::Renderer choice) {
    switch (choice) {
        case HostOptions::Renderer::SOFTWARE:
            return true;
        case HostOptions::Renderer::ACCELERATED:
            return false;
        case HostOptions::Renderer::AUTO:
            break;
    }
    return onlySoftwareOpenGl(deviceNames(), std::getenv("LIBGL_ALWAYS_SOFTWARE"));
}

bool RendererChoice::onlySoftwareOpenGl(const std::vector<std::string>& devices,
                                        const char* forcedSoftware) {
    // An unset or empty variable, "0" and "false" force nothing. The comparison is exact, so "no"
    // or "False" does force software.
    if (forcedSoftware != nullptr && *forcedSoftware != '\0' &&
        std::strcmp(forcedSoftware, "0") != 0 && std::strcmp(forcedSoftware, "false") != 0) {
        return true;
    }
    // A GPU's OpenGL needs a DRM node (Mesa's drivers) or the NVIDIA driver's device.
    for (const std::string& name : devices) {
        // Searching backwards from position 0 tests the prefix alone: "card0" matches, "mycard0"
        // does not.
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0 ||
            name.rfind("nvidia", 0) == 0) {
            return false;
        }
    }
    return true;
}

std::vector<std::string> RendererChoice::deviceNames() {
    std::vector<std::string> names;
    for (const char* folder : {"/dev", "/dev/dri"}) {
        std::error_code error;
        // With the error code given, a folder that cannot be opened, such as an absent /dev/dri,
        // adds no names instead of throwing.
        for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error)) {
            names.push_back(it->path().filename().string());
        }
    }
    return names;
}
