#include <gtest/gtest.h>
#include <sys/wait.h>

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

// How a run of qor-desktop ended, and what it printed.
struct HostRun {
    int status = -1;
    std::string output;
};

// Runs qor-desktop with `arguments`, after the shell words `prefix`, with `folder` + "/data" as
// its writable folder.
HostRun runHost(const std::string& folder, const std::string& prefix,
                const std::string& arguments) {
    const std::string command = prefix + " '" + kBinary +
                                "' --resources '" QOR_SOURCE_DIR "/Resources' --writable '" +
                                folder + "/data' " + arguments + " > '" + folder + "/log' 2>&1";
    HostRun run;
    run.status = std::system(command.c_str());
    std::ifstream log(folder + "/log");
    run.output.assign(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>());
    return run;
}

class HostSmoke : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::string(kBinary).empty() || !std::filesystem::exists(kBinary)) {
            GTEST_SKIP() << "qor-desktop is not built";
        }
        char pattern[] = "/tmp/qor-host-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
    }

    void TearDown() override {
        if (!m_folder.empty()) {
            std::filesystem::remove_all(m_folder);
        }
    }

    std::string m_folder;
};

}  // namespace

// The real game, three seconds after its start, drawn offscreen: the host starts the game,
// exits cleanly and writes a picture of the window's size.
TEST_F(HostSmoke, ScreenshotOfTheRunningGame) {
    const std::string shot = m_folder + "/shot.png";
    const HostRun run =
        runHost(m_folder, "", "--size 480x720 --screenshot '" + shot + "' --after 3");
    ASSERT_EQ(run.status, 0) << run.output;

    SDL_Surface* picture = IMG_Load(shot.c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, 480);
    EXPECT_EQ(picture->h, 720);
    SDL_FreeSurface(picture);
}

// Started where there is no display and no video driver was chosen, the host says so and what to
// do, and ends at once with a failure instead of running the game where no one sees it (the
// time-out would end such a run with 124).
TEST_F(HostSmoke, WithoutADisplayItSaysSoAndEnds) {
    const HostRun run =
        runHost(m_folder, "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60", "");
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    EXPECT_EQ(WEXITSTATUS(run.status), 1) << run.output;
    EXPECT_NE(run.output.find("qor-desktop: no display to show the window on (neither DISPLAY nor "
                              "WAYLAND_DISPLAY is set): run it in a desktop session, or set "
                              "DISPLAY\n"),
              std::string::npos)
        << run.output;
}
