#pragma once

#include <string>
#include <vector>

// Finds the game's resource folder when the command line names none.
class ResourceLocator {
public:
    // The folders tried, in order: "Resources" beside the executable and up to three folders
    // above it (a build folder inside the source tree), then the source tree's own.
    static std::vector<std::string> candidates(const std::string& executableDir);
    // The first candidate that is a folder holding the game's layouts; empty when none is.
    static std::string find(const std::string& executableDir);
    // The folder holding the running executable.
    static std::string executableDir();
};
