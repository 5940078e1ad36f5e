// The sprite-sheet lists ("*.plist"), read by the engine's sprite-frame cache as start-up reads
// the game's three sheets; the sheet's frames are dropped again after each input.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/scene/SpriteFrameCache.h"
#include "fuzz/support/FuzzEngine.h"

namespace {

// The signature and size header of a 2 x 2 PNG picture: all the cache reads of a picture.
const uint8_t kPicture[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D',
                            'R',  0,   0,   0,   2,    0,    0,    0,    2, 8, 6, 0,  0,   0};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzEngine& engine = []() -> FuzzEngine& {
        FuzzEngine::instance().writeFile("sheet.png", kPicture, sizeof kPicture);
        return FuzzEngine::instance();
    }();
    const std::string sheet = engine.writeFile("sheet.plist", data, size);
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::instance();
    cache.addSpriteFramesWithFile(sheet);
    cache.removeSpriteFramesFromFile(sheet);
    // The frames made are autoreleased: the frame's end frees them.
    engine.advanceFrame();
    return 0;
}
