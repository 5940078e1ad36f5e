#include "DisplayCheck.h"

namespace {

bool isSet(const char* value) {
    return value != nullptr && *value != '\0';
}

// Whether SDL's video driver `driver` shows windows on a screen: its "offscreen" and "dummy"
// drivers only draw into memory, and "evdev" is the dummy one with keyboard input.
bool showsWindows(const std::string& driver) {
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

}  // namespace

std::string DisplayCheck::problem(const char* driver, const char* chosen, const char* display,
                                  const char* wayland) {
    if (isSet(chosen) || (driver != nullptr && showsWindows(driver))) {
        return "";
    }
    if (!isSet(display) && !isSet(wayland)) {
        return "no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set): "
               "run it in a desktop session, or set DISPLAY";
    }
    const std::string named = isSet(display) ? std::string("DISPLAY=") + display
                                             : std::string("WAYLAND_DISPLAY=") + wayland;
    return "cannot show a window on the display " + named +
           ": run it in a desktop session, or set DISPLAY to a display it can reach";
}
