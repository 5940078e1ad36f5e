/*
 * Serves typed reads from an in-memory map filled from XML on demand, and writes the whole map
 * back on each set. Getters and setters all go through load(), which compares the current path
 * with m_loadedPath and rereads only when they differ, so a change of writable folder switches
 * stores by itself. Values live as text; the boolean and integer getters parse it and fall back to
 * the caller's default when it doesn't fit.
 */
#include "engine/platform/UserDefault.h"

#include <tinyxml2.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr const char* kFileName = "UserDefault.xml";
constexpr const char* kRootName = "UserDefault";
constexpr const char* kEntryName = "entry";

std::unique_ptr<UserDefault>& slot() {
    static std::unique_ptr<UserDefault> store;
    return store;
}

}  // namespace

UserDefault& UserDefault::instance() {
    std::unique_ptr<UserDefault>& store = slot();
    if (!store) {
        store.reset(new UserDefault());
    }
    return *store;
}

// References handed out by instance() dangle once this runs, so callers must fetch a new one.
void UserDefault::destroyInstance() {
    slot().reset();
}

std::string UserDefault::getFilePath() {
    return FileUtils::instance().getWritablePath() + kFileName;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    load();
    auto it = m_values.find(key);
    if (it == m_values.end()) {
        return defaultValue;
    }
    if (it->second == "true") {
        return true;
    }
    if (it->second == "false") {
        return false;
    }
    return defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    set(key, value ? "true" : "false");
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    load();
    auto it = m_values.find(key);
    // An empty text must be caught here: strtol would return 0 with end at the terminator, which
    // passes the checks below.
    if (it == m_values.end() || it->second.empty()) {
        return defaultValue;
    }
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(it->second.c_str(), &end, 10);
    // "12abc" stops at 'a' and is refused; the int bounds matter where long is wider than int.
    if (errno != 0 || *end != '\0' || value < INT_MIN || value > INT_MAX) {
        return defaultValue;
    }
    return static_cast<int>(value);
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    set(key, std::to_string(value));
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    load();
    auto it = m_values.find(key);
    return it == m_values.end() ? defaultValue : it->second;
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    set(key, value);
}

void UserDefault::load() {
    std::string path = getFilePath();
    if (path == m_loadedPath) {
        return;
    }
    // Recorded before reading, so a missing or unreadable file leaves an empty store that is not
    // retried on every call.
    m_loadedPath = path;
    m_values.clear();
    if (!FileUtils::instance().isFileExist(path)) {
        return;
    }
    tinyxml2::XMLDocument doc;
    const tinyxml2::XMLElement* root = nullptr;
    if (doc.LoadFile(path.c_str()) == tinyxml2::XML_SUCCESS) {
        root = doc.FirstChildElement(kRootName);
    }
    if (root == nullptr) {
        Log::format("UserDefault: %s is unreadable, starting empty", path.c_str());
        return;
    }
    for (const tinyxml2::XMLElement* entry = root->FirstChildElement(kEntryName); entry != nullptr;
         entry = entry->NextSiblingElement(kEntryName)) {
        const char* key = entry->Attribute("key");
        const char* value = entry->Attribute("value");
        if (key != nullptr && value != nullptr) {
            m_values[key] = value;
        }
    }
}

void UserDefault::set(const std::string& key, const std::string& value) {
    // Loading first keeps the values of an earlier folder out of the file written next.
    load();
    m_values[key] = value;
    // A failed write is only logged: the new value stays readable in memory until the store is
    // dropped or reloaded.
    if (!flush()) {
        Log::format("UserDefault: cannot write %s", m_loadedPath.c_str());
    }
}

bool UserDefault::flush() const {
    tinyxml2::XMLDocument doc;
    doc.InsertEndChild(doc.NewDeclaration());
    tinyxml2::XMLElement* root = doc.NewElement(kRootName);
    doc.InsertEndChild(root);
    for (const auto& [key, value] : m_values) {
        tinyxml2::XMLElement* entry = doc.NewElement(kEntryName);
        entry->SetAttribute("key", key.c_str());
        entry->SetAttribute("value", value.c_str());
        root->InsertEndChild(entry);
    }

    // A crash while writing leaves the old file whole: the new one replaces it only once complete.
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    // CStrSize() counts the terminating null, which must not reach the file.
    return FileUtils::replaceFile(
        m_loadedPath, std::string(printer.CStr(), static_cast<size_t>(printer.CStrSize() - 1)));
}

}  // namespace engine
