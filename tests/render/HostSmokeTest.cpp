#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

#ifdef QOR_DESKTOP_BINARY
const char* const kBinary = QOR_DESKTOP_BINARY;
#else
const char* const kBinary = "";
#endif

}  // namespace

// The real game, three seconds after its start, drawn offscreen: the host starts the game,
// exits cleanly and writes a picture of the window's size.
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

    SDL_Surface* picture = IMG_Load(shot.c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, 480);
    EXPECT_EQ(picture->h, 720);
    SDL_FreeSurface(picture);
    std::filesystem::remove_all(folder);
}
