#pragma once

#include <string>
#include <vector>

namespace engine {

// Finds resources through an ordered list of search folders and owns the writable folder.
// Main thread only, apart from the read functions, which touch no shared state but the paths.
class FileUtils {
public:
    // The one instance of the process.
    static FileUtils& instance();

    // Replaces the resource search folders (each searched in order; "/" is added when missing).
    void setSearchPaths(const std::vector<std::string>& folders);
    // Adds one resource search folder after the others.
    void addSearchPath(const std::string& folder);
    // The resource search folders, each ending in "/".
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }
    // The full path of `file` in the first search folder that has it; `file` itself when it is
    // absolute or found as it is; empty when nowhere.
    std::string fullPathForFilename(const std::string& file) const;
    // Whether a regular file exists at `path` (a search-path name or a full path).
    bool isFileExist(const std::string& path) const;
    // The whole content of a file (a search-path name or a full path); false when unreadable.
    bool getContents(const std::string& path, std::string* contents) const;
    // The whole content of a file as text; empty when unreadable.
    std::string getStringFromFile(const std::string& path) const;

    // The folder for the game's own files, ending in "/", created on first use.
    std::string getWritablePath();
    // Sets the writable folder (tests give a fresh temporary folder; the host may give one).
    void setWritablePath(const std::string& folder);
    // The default writable folder: $XDG_DATA_HOME/qor-gomoku/ or ~/.local/share/qor-gomoku/.
    static std::string defaultWritablePath();
    // Creates `folder` and its missing parents; false when that fails.
    static bool createDirectories(const std::string& folder);
    // Replaces the file at `path` by `content` so that a crash or a power cut at any moment
    // leaves either the old file or the new one, whole: the content goes to `path` + ".tmp"
    // (made anew with `mode`, less the umask), reaches the disk, is renamed over `path`, and
    // the folder is synced so that the rename itself is kept. False when the file could not be
    // replaced; the old one is then untouched and no temporary file is left.
    static bool replaceFile(const std::string& path, const std::string& content,
                            unsigned mode = 0666);

private:
    FileUtils() = default;
    std::vector<std::string> m_searchPaths;
    std::string m_writablePath;
    bool m_writableReady = false;
};

}  // namespace engine
