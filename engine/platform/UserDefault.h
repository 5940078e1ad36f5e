#pragma once

#include <map>
#include <string>

namespace engine {

// Booleans, integers and texts by key, kept in one XML file ("UserDefault.xml") in the
// writable folder. The file is read on first use and rewritten whole after every change.
// Main thread only.
class UserDefault {
public:
    // The one store of the process; it follows the writable folder FileUtils gives.
    static UserDefault& instance();
    // Drops the store; the next instance() reads the file again, as after a restart.
    static void destroyInstance();

    // The boolean kept under `key`, or `defaultValue` when there is none.
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    // Keeps `value` under `key` and rewrites the file.
    void setBoolForKey(const std::string& key, bool value);
    // The integer kept under `key`, or `defaultValue` when there is none or it is no integer.
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    // Keeps `value` under `key` and rewrites the file.
    void setIntegerForKey(const std::string& key, int value);
    // The text kept under `key`, or `defaultValue` when there is none.
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");
    // Keeps `value` under `key` and rewrites the file.
    void setStringForKey(const std::string& key, const std::string& value);

    // The full path of the store's file in the current writable folder.
    static std::string getFilePath();

private:
    UserDefault() = default;
    // Reads the file when it has not been read yet or the writable folder has changed.
    void load();
    // Keeps `value` under `key` and rewrites the file.
    void set(const std::string& key, const std::string& value);
    // Rewrites the whole file through a temporary file and a rename; false when that fails.
    bool flush() const;

    std::map<std::string, std::string> m_values;
    std::string m_loadedPath;
};

}  // namespace engine
