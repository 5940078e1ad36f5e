/*
 * Creates textures from the first bytes of a PNG file. The header reader checks the format and
 * extracts the size; the factory builds an object only when that succeeds, so a created texture
 * has a width and height of at least 1.
 */
#include "engine/scene/Texture.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

// PNG stores integers with the most significant byte first; shifting gives the same result on
// every host: 0, 0, 2, 128 is 640.
uint32_t bigEndian32(const unsigned char* bytes) {
    return (uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) | (uint32_t(bytes[2]) << 8) |
           uint32_t(bytes[3]);
}

}  // namespace

bool Texture::readPngSize(const std::string& fullPath, int* width, int* height) {
    // Signature (8 bytes), then the IHDR chunk: length (4), type (4), width (4), height (4).
    static const unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 8 + 4 + 4 + 4 + 4 bytes, ending with the height; a missing or shorter file fails the read.
    unsigned char header[24];
    std::ifstream in(fullPath, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header), sizeof(header))) {
        return false;
    }
    if (std::memcmp(header, SIGNATURE, 8) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0) {
        return false;
    }
    uint32_t w = bigEndian32(header + 16);
    uint32_t h = bigEndian32(header + 20);
    // Zero is not a valid PNG dimension, and larger values would not fit the int outputs, which
    // stay unwritten on failure.
    if (w == 0 || h == 0 || w > INT32_MAX || h > INT32_MAX) {
        return false;
    }
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    return true;
}

Texture* Texture::createFromPng(const std::string& fullPath) {
    int width = 0;
    int height = 0;
    if (!readPngSize(fullPath, &width, &height)) {
        return nullptr;
    }
    auto* texture = new Texture();
    texture->m_path = fullPath;
    texture->m_width = width;
    texture->m_height = height;
    texture->autorelease();
    return texture;
}

}  // namespace engine
