/*
 * Resolves a picture name to its full path, then returns the stored texture or loads and stores a
 * new one.
 */
#include "engine/scene/TextureCache.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/scene/Texture.h"

namespace engine {

TextureCache& TextureCache::instance() {
    static TextureCache* cache = new TextureCache();
    return *cache;
}

Texture* TextureCache::addImage(const std::string& path) {
    std::string fullPath = FileUtils::instance().fullPathForFilename(path);
    if (fullPath.empty()) {
        Log::format("TextureCache: no picture '%s'", path.c_str());
        return nullptr;
    }
    // Keyed by the resolved path, so different names for one file share a texture.
    auto found = m_textures.find(fullPath);
    if (found != m_textures.end()) {
        return found->second.get();
    }
    Texture* texture = Texture::createFromPng(fullPath);
    // Failures are not stored, so a later call tries the file again.
    if (texture == nullptr) {
        Log::format("TextureCache: '%s' is not a PNG picture", fullPath.c_str());
        return nullptr;
    }
    m_textures[fullPath] = texture;
    return texture;
}

}  // namespace engine
