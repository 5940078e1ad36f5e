#pragma once

#include <map>
#include <string>

#include "engine/base/RefPtr.h"

namespace engine {

class SpriteFrame;

// Named sprite frames of the process, filled from sprite sheets ("*.plist", Apple
// property-list XML: one PNG named in metadata/textureFileName, found beside the plist, and
// per frame its "frame", "offset", "rotated" and "sourceSize").
class SpriteFrameCache {
public:
    // The one cache of the process.
    static SpriteFrameCache& instance();

    // Adds every frame of the sheet `plist` (a search-path name); false (logged) when the sheet
    // or its picture cannot be read. Frames already known by a name are replaced.
    bool addSpriteFramesWithFile(const std::string& plist);
    // Adds or replaces the frame named `name`.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // The frame named `name`; null (logged) when unknown.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // Whether a frame named `name` is known (nothing logged).
    bool hasSpriteFrame(const std::string& name) const;
    // Drops the frame named `name`.
    void removeSpriteFrameByName(const std::string& name);
    // Drops every frame that came from the sheet `plist`.
    void removeSpriteFramesFromFile(const std::string& plist);

private:
    struct Entry {
        RefPtr<SpriteFrame> frame;
        std::string sheet;  // full path of the plist it came from; empty when added by hand
    };

    SpriteFrameCache() = default;
    void put(const std::string& name, SpriteFrame* frame, const std::string& sheet);
    std::map<std::string, Entry> m_frames;
};

}  // namespace engine
