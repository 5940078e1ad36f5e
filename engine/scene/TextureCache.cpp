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
    auto found = m_textures.find(fullPath);
    if (found != m_textures.end()) {
        return found->second;
    }
    Texture* texture = Texture::createFromPng(fullPath);
    if (texture == nullptr) {
        Log::format("TextureCache: '%s' is not a PNG picture", fullPath.c_str());
        return nullptr;
    }
    texture->retain();
    m_textures[fullPath] = texture;
    return texture;
}

Texture* TextureCache::getTextureForKey(const std::string& path) const {
    auto found = m_textures.find(FileUtils::instance().fullPathForFilename(path));
    return found == m_textures.end() ? nullptr : found->second;
}

void TextureCache::removeTextureForKey(const std::string& path) {
    auto found = m_textures.find(FileUtils::instance().fullPathForFilename(path));
    if (found != m_textures.end()) {
        found->second->release();
        m_textures.erase(found);
    }
}

void TextureCache::removeAllTextures() {
    for (auto& entry : m_textures) {
        entry.second->release();
    }
    m_textures.clear();
}

}  // namespace engine
