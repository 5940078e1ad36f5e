#pragma once

#include <map>
#include <string>

#include "engine/base/RefPtr.h"

namespace engine {

class Texture;

// The textures of the process, one per picture file, kept until removed.
class TextureCache {
public:
    // The one cache of the process.
    static TextureCache& instance();

    // The texture for `path` (a search-path name or a full path), loaded on first use;
    // null (logged) when the file is missing or not a PNG.
    Texture* addImage(const std::string& path);

private:
    TextureCache() = default;
    std::map<std::string, RefPtr<Texture>> m_textures;  // by full path
};

}  // namespace engine
