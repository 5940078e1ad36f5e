#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

#ifdef QOR_DESKTOP_BINARY
const char* const kBinary = QOR_DESKTOP_BINARY;
#else
const char* const kBinary = "";
#endif

}  // namespace

// The real game, three seconds after its start, drawn offscreen: the host exits cleanly and
// the picture has the window's size and shows more than one colour.
TEST(HostSmoke, ScreenshotOfTheRunningGame) {
    if (std::string(kBinary).empty() || !std::filesystem::exists(kBinary)) {
        GTEST_SKIP() << "qor-desktop is not built";
    }
    char pattern[] = "/tmp/qor-host-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string folder = pattern;
    std::string shot = folder + "/shot.png";
    std::string command = std::string("'") + kBinary +
                          "' --resources '" QOR_SOURCE_DIR "/Resources' --writable '" + folder +
                          "/data' --size 480x720" + " --screenshot '" + shot + "' --after 3 > '" +
                          folder + "/log' 2>&1";
    int status = std::system(command.c_str());
    std::ifstream log(folder + "/log");
    std::string output((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    ASSERT_EQ(status, 0) << output;

    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 480);
    EXPECT_EQ(picture->h, 720);
    std::set<uint32_t> colours;
    for (int y = 0; y < picture->h; y += 8) {
        const auto* row = static_cast<const uint32_t*>(picture->pixels) + y * picture->pitch / 4;
        for (int x = 0; x < picture->w; x += 8) {
            colours.insert(row[x]);
        }
    }
    SDL_FreeSurface(picture);
    EXPECT_GT(colours.size(), 10u);
    std::filesystem::remove_all(folder);
}
