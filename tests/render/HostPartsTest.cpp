/*
 * Tests the desktop host's small parts one by one, without opening a window: command-line options,
 * the stored id, frame pacing, heap release, the choice of renderer and the display check. Time,
 * device names, driver names and display settings are handed in as plain arguments, so a test can
 * play through an hour or another machine's setup at once. Only the id store's test writes files,
 * in a temporary folder that it removes at its end. Many tests are tables of cases, with the case
 * named in the failure message.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "DisplayCheck.h"
#include "FramePacer.h"
#include "HostOptions.h"
#include "IdleHeapRelease.h"
#include "MobileIdStore.h"
#include "RendererChoice.h"

TEST(HostOptions, ReadsEveryOption) {
    HostOptions options;
    std::string error;
    ASSERT_TRUE(HostOptions::parse({"--size", "640x960", "--resources", "/r", "--writable", "/w",
                                    "--screenshot", "/s.png", "--after", "2.5"},
                                   &options, &error))
        << error;
    EXPECT_EQ(options.windowSize, engine::Size(640, 960));
    EXPECT_EQ(options.resources, "/r");
    EXPECT_EQ(options.writable, "/w");
    EXPECT_EQ(options.screenshot, "/s.png");
    EXPECT_DOUBLE_EQ(options.screenshotAfter, 2.5);
    EXPECT_EQ(options.renderer, HostOptions::Renderer::AUTO);
    for (const auto& [name, renderer] :
         {std::pair{"software", HostOptions::Renderer::SOFTWARE},
          std::pair{"accelerated", HostOptions::Renderer::ACCELERATED},
          std::pair{"auto", HostOptions::Renderer::AUTO}}) {
        // A fresh object for each name keeps an earlier choice from passing for this one. As AUTO
        // is also the default, its row shows no more than that the word is accepted.
        HostOptions chosen;
        ASSERT_TRUE(HostOptions::parse({"--renderer", name}, &chosen, &error)) << error;
        EXPECT_EQ(chosen.renderer, renderer) << name;
    }

    HostOptions defaults;
    // No arguments at all is a success, not an error.
    ASSERT_TRUE(HostOptions::parse({}, &defaults, &error));
    EXPECT_EQ(defaults.windowSize, engine::Size(480, 720));
    EXPECT_TRUE(defaults.screenshot.empty());
}

TEST(HostOptions, RefusesBadArguments) {
    // The rows cover sizes that are malformed or out of range, an option with its value missing, a
    // delay that is negative or no number, and unknown names. "--after 3" is well formed but
    // refused because no --screenshot comes with it. A refusal must also leave a text in `error`.
    const std::vector<std::vector<std::string>> cases = {
        {"--size", "480"},       {"--size", "0x720"},
        {"--size", "480x-1"},    {"--size", "48ax720"},
        {"--size", "99999x720"}, {"--size"},
        {"--after", "3"},        {"--screenshot", "s.png", "--after", "soon"},
        {"--bogus", "1"},        {"--screenshot", "s.png", "--after", "-1"},
        {"--renderer", "gpu"},   {"--renderer"},
    };
    for (const auto& args : cases) {
        HostOptions options;
        std::string error;
        EXPECT_FALSE(HostOptions::parse(args, &options, &error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(MobileIdStore, MadeOnceAndKeptAcrossRuns) {
    char pattern[] = "/tmp/qor-id-XXXXXX";
    // mkdtemp writes the folder's real name over the X's, so `pattern` must be a writable array
    // and holds the path from here on.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string folder = std::string(pattern) + "/";

    std::string first = MobileIdStore::load(folder);
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(MobileIdStore::load(folder), first);

    // A damaged file gives a fresh id, kept from then on. The new id replaces the file whole
    // instead of being written into it, so a kill half-way leaves one whole file: a second link
    // to the damaged file still holds what it held.
    const std::string path = folder + MobileIdStore::fileName();
    // The unnamed stream empties the id file, writes, and closes at the end of the statement, so
    // the damage is on disk before the link is made and the id is loaded.
    std::ofstream(path) << "not an id\n";
    ASSERT_EQ(::link(path.c_str(), (folder + "witness").c_str()), 0);
    std::string second = MobileIdStore::load(folder);
    EXPECT_NE(second, first);
    EXPECT_EQ(second.size(), 32u);
    EXPECT_EQ(MobileIdStore::load(folder), second);
    std::ifstream witness(folder + "witness");
    std::string old;
    std::getline(witness, old);
    EXPECT_EQ(old, "not an id");
    // Counts the folder's entries; a third would be a temporary file left over from the
    // replacement.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              2)
        << "the id file and the second link, nothing left beside them";
    std::filesystem::remove_all(folder);
}

TEST(FramePacer, FramesFallDueAtTheWallClocksPaceHoweverRarelyTheyAreTaken) {
    FramePacer pacer;
    pacer.restart(1'000'000, 1.0 / 60);
    // At 60 frames a second the first frame is due 16,666.67 microseconds after the start. Due
    // times round up to a whole microsecond, so a frame is not handed out early.
    EXPECT_EQ(pacer.takeDueFrames(1'016'666), 0);
    EXPECT_EQ(pacer.takeDueFrames(1'016'667), 1);
    EXPECT_EQ(pacer.takeDueFrames(1'100'000), 5);  // frames 2 to 6, the 6th due at 0.1 s
    EXPECT_EQ(pacer.takeDueFrames(1'100'000), 0);
    // Counted from the frames already taken: six are gone, so 1 means the seventh, due 7/60 s
    // after the start, and 12 means the eighteenth, due at 0.3 s.
    EXPECT_EQ(pacer.dueMicros(1), 1'116'667);
    EXPECT_EQ(pacer.dueMicros(12), 1'300'000);

    // An hour taken in half-second wakes runs exactly an hour of frames.
    pacer.restart(0, 1.0 / 60);
    // The wake at 0 gives no frame and each of the 7,200 later ones gives 30. Due times must come
    // from the start and not from adding up a rounded step: steps of 16,667 microseconds would fit
    // only 215,995 times into the hour.
    long frames = 0;
    for (int64_t now = 0; now <= 3600'000'000; now += 500'000) {
        frames += pacer.takeDueFrames(now);
    }
    EXPECT_EQ(frames, 216'000);
}

TEST(FramePacer, AStalledProcessCatchesUpOneSecondAndLosesTheRest) {
    FramePacer pacer;
    pacer.restart(0, 1.0 / 60);
    // Ten seconds hold 600 frames, but one call hands out at most a second's worth, 60. The other
    // 540 are dropped, not kept for the next call.
    EXPECT_EQ(pacer.takeDueFrames(10'000'000), 60);
    EXPECT_EQ(pacer.takeDueFrames(10'000'000), 0);
    // After the loss the pace counts on from the moment of the call, so the next frame is one step
    // after 10 s.
    EXPECT_EQ(pacer.dueMicros(1), 10'016'667);
}

TEST(FramePacer, ATimerDueInSomeSecondsFiresInTheFrameThatReachesThem) {
    FramePacer pacer;
    pacer.restart(0, 1.0 / 60);
    // Seconds become the first frame that reaches them, and at least 1, even for 0. Exact
    // multiples must not slip by float error: 0.1 s is 6 frames, and rounding up a result a hair
    // above 6 would give 7.
    const std::pair<double, long> cases[] = {
        {0.2, 12}, {0.1, 6}, {1.0 / 60, 1}, {0.0001, 1}, {0, 1}, {0.3, 18}, {5.0, 300},
    };
    for (const auto& [seconds, frames] : cases) {
        EXPECT_EQ(pacer.framesFor(seconds), frames) << seconds;
    }
}

TEST(IdleHeapRelease, TheFreedHeapGoesBackOnceEachTimeTheFramesStopChanging) {
    struct Case {
        const char* turns;  // d: a turn that drew a frame, '.': one that did not
        int releases;
    };
    // A release belongs to the step from a drawn turn to an undrawn one. In ".dd..dd" that happens
    // once, at the first dot after "dd": the leading dot follows no drawing, the next dot is no
    // new step, and the final "dd" has no quiet turn after it.
    const Case cases[] = {
        {"", 0},       {"....", 0},   {"d", 0},       {"d.", 1},
        {"ddd...", 1}, {"d.d.d.", 3}, {".dd..dd", 1}, {"d..........d..", 2},
    };
    for (const Case& c : cases) {
        int releases = 0;
        // The counting callback stands in for the real release.
        IdleHeapRelease idle([&releases] { ++releases; });
        for (const char* turn = c.turns; *turn != '\0'; ++turn) {
            idle.afterTurn(*turn == 'd');
        }
        EXPECT_EQ(releases, c.releases) << "turns \"" << c.turns << "\"";
    }
    // The real release is safe to call at any time.
    IdleHeapRelease::trimHeap();
}

TEST(RendererChoice, SoftwareWhereOpenGlCanOnlyBeASoftwareOne) {
    struct Case {
        std::vector<std::string> devices;
        // Null stands for a setting that is not there.
        const char* forced;
        bool software;
    };
    // Without a forced value the device names decide: a render node, a card or a numbered nvidia
    // device means hardware, while "null", "tty0" and "shm" count for nothing. "1" and "true"
    // force software in spite of a device. "0" and the empty string force nothing, and "0" can't
    // conjure up hardware either, as the last row shows.
    const Case cases[] = {
        {{}, nullptr, true},
        {{"null", "tty0", "shm"}, nullptr, true},
        {{"null", "renderD128"}, nullptr, false},
        {{"card0"}, nullptr, false},
        {{"nvidia0", "nvidiactl"}, nullptr, false},
        {{"renderD128"}, "1", true},
        {{"renderD128"}, "true", true},
        {{"renderD128"}, "0", false},
        {{"renderD128"}, "", false},
        {{}, "0", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RendererChoice::onlySoftwareOpenGl(c.devices, c.forced), c.software)
            << (c.devices.empty() ? "" : c.devices.back()) << " " << (c.forced ? c.forced : "-");
    }
    // A renderer named by the user settles the matter, so these two results hold on any machine.
    EXPECT_TRUE(RendererChoice::useSoftware(HostOptions::Renderer::SOFTWARE));
    EXPECT_FALSE(RendererChoice::useSoftware(HostOptions::Renderer::ACCELERATED));
}

TEST(DisplayCheck, AWindowNeedsADriverThatShowsOneUnlessTheUserChoseTheDriver) {
    struct Case {
        const char* driver;  // what SDL started, null for nothing
        const char* chosen;  // SDL_VIDEODRIVER
        const char* display;
        const char* wayland;
        const char* told;  // a part of what the player is told, null for nothing
    };
    // The first three drivers show a window, so nothing is told. Otherwise the text names the
    // display setting that was found, or says that neither is set; empty strings count as not set.
    // A driver the user chose silences the check, even when it failed to start, as in the last
    // row.
    const Case cases[] = {
        {"x11", nullptr, ":0", nullptr, nullptr},
        {"wayland", nullptr, nullptr, "wayland-0", nullptr},
        {"KMSDRM", nullptr, nullptr, nullptr, nullptr},
        {"offscreen", nullptr, nullptr, nullptr, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {"offscreen", nullptr, "", "", "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {"dummy", nullptr, nullptr, nullptr, "set DISPLAY"},
        {nullptr, nullptr, nullptr, nullptr, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {"offscreen", nullptr, ":7", nullptr, "DISPLAY=:7"},
        {"offscreen", nullptr, nullptr, "wayland-1", "WAYLAND_DISPLAY=wayland-1"},
        {"evdev", nullptr, ":7", nullptr, "DISPLAY=:7"},
        {"offscreen", "offscreen", nullptr, nullptr, nullptr},
        {"dummy", "dummy", nullptr, nullptr, nullptr},
        {nullptr, "nosuchdriver", nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const std::string told = DisplayCheck::problem(c.driver, c.chosen, c.display, c.wayland);
        SCOPED_TRACE(std::string(c.driver ? c.driver : "-") + " " + (c.chosen ? c.chosen : "-") +
                     " " + (c.display ? c.display : "-") + " " + (c.wayland ? c.wayland : "-"));
        if (c.told == nullptr) {
            EXPECT_EQ(told, "");
        } else {
            EXPECT_NE(told.find(c.told), std::string::npos) << told;
            EXPECT_NE(told.find("run it in a desktop session"), std::string::npos) << told;
            // The message has to stay on a single line.
            EXPECT_EQ(told.find('\n'), std::string::npos) << told;
        }
    }
}
