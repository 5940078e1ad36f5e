/*
 * Finds the resource folder by listing candidate paths around the executable and taking the first
 * one that contains a "qorUI" folder, so the order of the list is the order of preference.
 */
#include "ResourceLocator.h"

#include <filesystem>
#include <system_error>

std::vector<std::string> ResourceLocator::candidates(const std::string& executableDir) {
    std::vector<std::string> folders;
    // executableDir returns an empty string when the link cannot be read; the search then starts
    // from the working directory, with "./Resources" first.
    std::string prefix = executableDir.empty() ? "." : executableDir;
    for (const char* up : {"", "/..", "/../..", "/../../.."}) {
        folders.push_back(prefix + up + "/Resources");
    }
    folders.push_back(QOR_SOURCE_RESOURCES);
    return folders;
}

std::string ResourceLocator::find(const std::string& executableDir) {
    for (const std::string& folder : candidates(executableDir)) {
        std::error_code error;
        if (std::filesystem::is_directory(folder + "/qorUI", error)) {
            return std::filesystem::weakly_canonical(folder, error).string();
        }
    }
    return std::string();
}

std::string ResourceLocator::executableDir() {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.parent_path().string();
}
