/*
 * Reads the command line into HostOptions as pairs of an option and its value, stopping at the
 * first bad one with a one-line error. The helpers write their result only when the whole text is
 * valid, so a refused value leaves its field as it was. Options read before the error stay set, so
 * the struct is complete only when parse returns true.
 */
#include "HostOptions.h"

#include <cstdlib>

namespace {

// The largest window side accepted, in points.
constexpr long kMaxSide = 8192;

bool parseSize(const std::string& text, engine::Size* size) {
    size_t x = text.find('x');
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) {
        return false;
    }
    char* end = nullptr;
    long width = std::strtol(text.c_str(), &end, 10);
    // The width's digits must run right up to the x: "48a0x720" stops at the a and is refused.
    if (end != text.c_str() + x) {
        return false;
    }
    long height = std::strtol(text.c_str() + x + 1, &end, 10);
    // A number too large for a long comes back as LONG_MAX, which the side limit refuses.
    if (*end != '\0' || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        return false;
    }
    *size = engine::Size(static_cast<float>(width), static_cast<float>(height));
    return true;
}

bool parseSeconds(const std::string& text, double* seconds) {
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // Empty text needs its own test, since strtod then stops at the terminator as it does after a
    // full number. The negated comparison also refuses "nan", and the upper limit refuses "inf".
    if (text.empty() || *end != '\0' || !(value >= 0) || value > 3600) {
        return false;
    }
    *seconds = value;
    return true;
}

bool parseRenderer(const std::string& text, HostOptions::Renderer* renderer) {
    if (text == "auto") {
        *renderer = HostOptions::Renderer::AUTO;
    } else if (text == "software") {
        *renderer = HostOptions::Renderer::SOFTWARE;
    } else if (text == "accelerated") {
        *renderer = HostOptions::Renderer::ACCELERATED;
    } else {
        return false;
    }
    return true;
}

}  // namespace

const char* HostOptions::usage() {
    return "usage: qor-desktop [--size WxH] [--renderer auto|software|accelerated]\n"
           "                   [--resources DIR] [--writable DIR]\n"
           "                   [--screenshot FILE --after SECONDS]";
}

bool HostOptions::parse(const std::vector<std::string>& args, HostOptions* options,
                        std::string* error) {
    bool afterGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option != "--size" && option != "--renderer" && option != "--resources" &&
            option != "--writable" && option != "--screenshot" && option != "--after") {
            *error = "unknown argument '" + option + "'";
            return false;
        }
        if (i + 1 >= args.size()) {
            *error = option + " needs a value";
            return false;
        }
        // Takes the next argument whatever it looks like and steps over it: "--resources --size"
        // names a folder "--size". An option given twice keeps its last value.
        const std::string& value = args[++i];
        if (option == "--size" && !parseSize(value, &options->windowSize)) {
            *error = "--size wants WxH in points, e.g. 480x720";
            return false;
        }
        if (option == "--renderer" && !parseRenderer(value, &options->renderer)) {
            *error = "--renderer wants auto, software or accelerated";
            return false;
        }
        if (option == "--after") {
            if (!parseSeconds(value, &options->screenshotAfter)) {
                *error = "--after wants seconds between 0 and 3600";
                return false;
            }
            afterGiven = true;
        }
        if (option == "--resources") {
            options->resources = value;
        } else if (option == "--writable") {
            options->writable = value;
        } else if (option == "--screenshot") {
            options->screenshot = value;
        }
    }
    // Checked after the loop so that --after may come before --screenshot. A screenshot without
    // --after is taken at the default of 0 seconds.
    if (afterGiven && options->screenshot.empty()) {
        *error = "--after goes with --screenshot";
        return false;
    }
    return true;
}
