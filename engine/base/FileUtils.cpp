/*
 * Finds and reads files through an ordered list of folders, and provides a writable folder for the
 * game's own data. Reads resolve the name with fullPathForFilename first, so they follow the same
 * search order as isFileExist. replaceFile works on the path exactly as given, without the search
 * folders, and swaps in the new content by a rename.
 */
#include "engine/base/FileUtils.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {
namespace {

// An empty folder stays empty, since adding a slash would turn it into the root; "assets" becomes
// "assets/".
std::string withSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

bool isRegularFile(const std::string& path) {
    // The error_code overload reports a failed lookup as false instead of throwing; folders also
    // give false.
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// Writes all of `content` to `fd`; false at the first write that fails or takes nothing.
bool writeAll(int fd, const std::string& content) {
    size_t done = 0;
    while (done < content.size()) {
        // A write may take only part of the data: if 4 of 10 bytes go out, the next call starts at
        // byte 4 with 6 left. An interrupted call is simply repeated.
        const ssize_t count = ::write(fd, content.data() + done, content.size() - done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        done += static_cast<size_t>(count);
    }
    return true;
}

// Flushes the folder holding `path` to the disk, and with it a rename just made in it.
bool syncFolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    // "save/a.txt" gives "save", "/a.txt" gives "/", and "a.txt" gives the working directory.
    const std::string folder = slash == std::string::npos ? "."
                               : slash == 0               ? "/"
                                                          : path.substr(0, slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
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
    // The first folder holding the file wins, so the order of the search paths matters; the name
    // relative to the working directory comes last.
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
        // On failure `contents` keeps its old value; an empty file succeeds and gives an empty
        // string.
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
    // The flag is set only on success, so a failed creation is tried again at the next call. The
    // path is returned either way.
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
    // A relative XDG_DATA_HOME is ignored. "/data" gives "/data/qor-gomoku/"; otherwise a HOME of
    // "/home/u" gives "/home/u/.local/share/qor-gomoku/".
    if (dataHome != nullptr && dataHome[0] == '/') {
        return withSlash(dataHome) + "qor-gomoku/";
    }
    const char* home = std::getenv("HOME");
    return withSlash(home != nullptr ? home : "/tmp") + ".local/share/qor-gomoku/";
}

bool FileUtils::createDirectories(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Checks the folder itself, because create_directories also returns false when the folder
    // already exists.
    return std::filesystem::is_directory(folder, ec);
}

bool FileUtils::replaceFile(const std::string& path, const std::string& content, unsigned mode) {
    // The temporary file stands beside the target because rename cannot move a file across file
    // systems.
    const std::string temp = path + ".tmp";
    // A leftover of an earlier attempt goes first; O_EXCL then refuses whatever else stands
    // there (a folder, a link) instead of writing through it.
    ::unlink(temp.c_str());
    const int fd =
        ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) {
        return false;
    }
    // The content is flushed before the rename, so the final name does not come to point at data
    // still unwritten after a crash.
    bool written = writeAll(fd, content) && ::fsync(fd) == 0;
    // close stands first so that it runs even when writing failed; its own failure also counts.
    written = ::close(fd) == 0 && written;
    // Until the rename succeeds, a file already at `path` keeps its old content.
    if (!written || std::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // The new file is in place either way; only whether a power cut now could undo the rename
    // is in doubt.
    if (!syncFolderOf(path)) {
        Log::format("cannot sync the folder of %s", path.c_str());
    }
    return true;
}

}  // namespace engine
