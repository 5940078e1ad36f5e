/*
 * Turns property-list sprite sheets into named frames and keeps them in one map. Loading resolves
 * the plist path, parses the XML, loads the sheet's picture through the texture cache, and only
 * then stores frames, so a sheet that fails before that point adds none. Each entry also records
 * the plist's full path, which is how a whole sheet is dropped later. Frames added by hand go
 * through the same storing step with an empty sheet path.
 */
#include "engine/scene/SpriteFrameCache.h"

#include <tinyxml2.h>

#include <cstdio>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/TextureCache.h"

namespace engine {

namespace {

using tinyxml2::XMLElement;

// The value element that follows <key>name</key> in a property-list <dict>; null when absent.
const XMLElement* dictValue(const XMLElement* dict, const char* name) {
    // Keys and values are siblings in a property-list dict, so the value is the element right
    // after its key. A null dict yields null, which lets callers chain lookups without checking;
    // with duplicate keys the first wins.
    for (const XMLElement* key = dict ? dict->FirstChildElement("key") : nullptr; key != nullptr;
         key = key->NextSiblingElement("key")) {
        const char* text = key->GetText();
        if (text != nullptr && std::string(text) == name) {
            return key->NextSiblingElement();
        }
    }
    return nullptr;
}

// A missing key and an element without text both come back as "", so callers cannot tell them
// apart.
std::string stringValue(const XMLElement* dict, const char* name) {
    const XMLElement* value = dictValue(dict, name);
    const char* text = value != nullptr ? value->GetText() : nullptr;
    return text != nullptr ? text : "";
}

bool parseRect(const std::string& text, Rect* rect) {
    float x, y, w, h;
    // Blanks in the format match any amount of whitespace, none included: "{{2,3},{40,50}}" gives
    // x 2, y 3, w 40, h 50. Four numbers are required, and the output is written only then.
    if (std::sscanf(text.c_str(), " { { %f , %f } , { %f , %f } }", &x, &y, &w, &h) != 4) {
        return false;
    }
    *rect = Rect(x, y, w, h);
    return true;
}

bool parsePair(const std::string& text, float* first, float* second) {
    return std::sscanf(text.c_str(), " { %f , %f }", first, second) == 2;
}

// Keeps the trailing slash, so a file name can be appended directly: "ui/hero.plist" gives "ui/",
// and a path without a slash gives "".
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::string pictureNameFor(const std::string& plistPath, const XMLElement* metadata) {
    std::string name = stringValue(metadata, "textureFileName");
    if (name.empty()) {
        name = stringValue(metadata, "realTextureFileName");
    }
    if (!name.empty()) {
        return folderOf(plistPath) + name;
    }
    // Without a name in the metadata the picture is taken to share the plist's base name:
    // "ui/hero.plist" leads to "ui/hero.png".
    size_t dot = plistPath.find_last_of('.');
    return plistPath.substr(0, dot) + ".png";
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    // Allocated once and never deleted, so no destructor runs at exit while other static objects
    // may still use the cache.
    static SpriteFrameCache* cache = new SpriteFrameCache();
    return *cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    FileUtils& files = FileUtils::instance();
    std::string fullPath = files.fullPathForFilename(plist);
    std::string content;
    if (fullPath.empty() || !files.getContents(fullPath, &content)) {
        Log::format("SpriteFrameCache: no sprite sheet '%s'", plist.c_str());
        return false;
    }
    tinyxml2::XMLDocument doc;
    if (doc.Parse(content.data(), content.size()) != tinyxml2::XML_SUCCESS) {
        Log::format("SpriteFrameCache: '%s' is not a property list", plist.c_str());
        return false;
    }
    const XMLElement* root = doc.FirstChildElement("plist");
    const XMLElement* top = root != nullptr ? root->FirstChildElement("dict") : nullptr;
    const XMLElement* frames = dictValue(top, "frames");
    if (frames == nullptr) {
        Log::format("SpriteFrameCache: '%s' lists no frames", plist.c_str());
        return false;
    }
    std::string picture = pictureNameFor(fullPath, dictValue(top, "metadata"));
    if (TextureCache::instance().addImage(picture) == nullptr) {
        Log::format("SpriteFrameCache: the picture of '%s' is missing", plist.c_str());
        return false;
    }
    for (const XMLElement* key = frames->FirstChildElement("key"); key != nullptr;
         key = key->NextSiblingElement("key")) {
        const XMLElement* info = key->NextSiblingElement();
        const char* name = key->GetText();
        Rect rect;
        // A malformed frame is logged and skipped; the remaining ones still load and the call
        // still returns true.
        if (name == nullptr || info == nullptr || !parseRect(stringValue(info, "frame"), &rect)) {
            Log::format("SpriteFrameCache: a frame of '%s' has no rectangle", plist.c_str());
            continue;
        }
        Vec2 offset;
        parsePair(stringValue(info, "offset"), &offset.x, &offset.y);
        // The defaults are set before parsing because a missing text leaves them untouched: the
        // offset keeps its initial value and the original size equals the frame's own rectangle.
        Size original = rect.size;
        parsePair(stringValue(info, "sourceSize"), &original.width, &original.height);
        const XMLElement* rotated = dictValue(info, "rotated");
        // Property-list booleans are the empty elements <true/> and <false/>, so the value is the
        // element's name, not its text.
        bool isRotated = rotated != nullptr && std::string(rotated->Name()) == "true";
        put(name, SpriteFrame::create(picture, rect, isRotated, offset, original), fullPath);
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame == nullptr) {
        Log::format("SpriteFrameCache: no frame to add as '%s'", name.c_str());
        return;
    }
    put(name, frame, "");
}

void SpriteFrameCache::put(const std::string& name, SpriteFrame* frame, const std::string& sheet) {
    // Replaces the sheet path together with the frame, so a name redefined by a second sheet is no
    // longer dropped with the first.
    m_frames[name] = Entry{frame, sheet};
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto found = m_frames.find(name);
    if (found == m_frames.end()) {
        Log::format("SpriteFrameCache: unknown frame '%s'", name.c_str());
        return nullptr;
    }
    return found->second.frame.get();
}

bool SpriteFrameCache::hasSpriteFrame(const std::string& name) const {
    return m_frames.count(name) != 0;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto found = m_frames.find(name);
    if (found != m_frames.end()) {
        m_frames.erase(found);
    }
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    std::string fullPath = FileUtils::instance().fullPathForFilename(plist);
    for (auto it = m_frames.begin(); it != m_frames.end();) {
        // Hand-added frames have an empty sheet path; without the check for an empty fullPath, an
        // unresolved plist name would match and remove them all.
        if (!fullPath.empty() && it->second.sheet == fullPath) {
            it = m_frames.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
