#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// A picture known by its file and pixel size. Pixels are not decoded here: the renderer loads
// them from the path when it draws.
class Texture : public Ref {
public:
    // A new, autoreleased texture for the PNG at `fullPath`; null when the file is not a PNG.
    static Texture* createFromPng(const std::string& fullPath);
    // Reads the width and height from a PNG file's header; false when it is not a PNG.
    static bool readPngSize(const std::string& fullPath, int* width, int* height);

    // The full path of the picture file.
    const std::string& getPath() const { return m_path; }
    // Width in pixels.
    int getPixelsWide() const { return m_width; }
    // Height in pixels.
    int getPixelsHigh() const { return m_height; }
    // The size in points (one point per pixel).
    Size getContentSize() const {
        return Size(static_cast<float>(m_width), static_cast<float>(m_height));
    }

private:
    std::string m_path;
    int m_width = 0;
    int m_height = 0;
};

}  // namespace engine
