#pragma once

#include <string>

// The static methods the desktop host offers the game through the host bridge: the channel,
// the version, the device id and model, and exit.
class HostMethods {
public:
    // Registers every method; the device id is kept in `writableFolder` (ending in "/").
    static void registerAll(const std::string& writableFolder);
    // The distribution channel this host reports.
    static const char* channel() { return "desktop"; }
    // The model this host reports: the system's name and machine ("Linux x86_64").
    static std::string model();
};
