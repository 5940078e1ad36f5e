#include "engine/base/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {
namespace {

std::string withSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

}  // namespace

FileUtils& FileUtils::instance() {
    static FileUtils* utils = new FileUtils();
    return *utils;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& folders) {
    m_searchPaths.clear();
    for (const std::string& folder : folders) {
        addSearchPath(folder);
    }
}

void FileUtils::addSearchPath(const std::string& folder) {
    m_searchPaths.push_back(withSlash(folder));
}

std::string FileUtils::fullPathForFilename(const std::string& file) const {
    if (file.empty()) {
        return "";
    }
    if (file.front() == '/') {
        return isRegularFile(file) ? file : "";
    }
    for (const std::string& folder : m_searchPaths) {
        std::string candidate = folder + file;
        if (isRegularFile(candidate)) {
            return candidate;
        }
    }
    return isRegularFile(file) ? file : "";
}

bool FileUtils::isFileExist(const std::string& path) const {
    return !fullPathForFilename(path).empty();
}

bool FileUtils::getContents(const std::string& path, std::string* contents) const {
    std::string full = fullPathForFilename(path);
    if (full.empty()) {
        return false;
    }
    std::ifstream in(full, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    *contents = buffer.str();
    return true;
}

std::string FileUtils::getStringFromFile(const std::string& path) const {
    std::string contents;
    return getContents(path, &contents) ? contents : std::string();
}

std::string FileUtils::getWritablePath() {
    if (m_writablePath.empty()) {
        m_writablePath = defaultWritablePath();
    }
    if (!m_writableReady) {
        m_writableReady = createDirectories(m_writablePath);
        if (!m_writableReady) {
            Log::format("cannot create the writable folder %s", m_writablePath.c_str());
        }
    }
    return m_writablePath;
}

void FileUtils::setWritablePath(const std::string& folder) {
    m_writablePath = withSlash(folder);
    m_writableReady = false;
}

std::string FileUtils::defaultWritablePath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') {
        return withSlash(dataHome) + "qor-gomoku/";
    }
    const char* home = std::getenv("HOME");
    return withSlash(home != nullptr ? home : "/tmp") + ".local/share/qor-gomoku/";
}

bool FileUtils::createDirectories(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return std::filesystem::is_directory(folder, ec);
}

}  // namespace engine
