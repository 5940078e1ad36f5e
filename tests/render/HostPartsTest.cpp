#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "HostOptions.h"
#include "MobileIdStore.h"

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

    HostOptions defaults;
    ASSERT_TRUE(HostOptions::parse({}, &defaults, &error));
    EXPECT_EQ(defaults.windowSize, engine::Size(480, 720));
    EXPECT_TRUE(defaults.screenshot.empty());
}

TEST(HostOptions, RefusesBadArguments) {
    const std::vector<std::vector<std::string>> cases = {
        {"--size", "480"},       {"--size", "0x720"},
        {"--size", "480x-1"},    {"--size", "48ax720"},
        {"--size", "99999x720"}, {"--size"},
        {"--after", "3"},        {"--screenshot", "s.png", "--after", "soon"},
        {"--bogus", "1"},        {"--screenshot", "s.png", "--after", "-1"},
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
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string folder = std::string(pattern) + "/";

    std::string first = MobileIdStore::load(folder);
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(MobileIdStore::load(folder), first);

    // A damaged file gives a fresh id, kept from then on.
    std::ofstream(folder + MobileIdStore::fileName()) << "not an id\n";
    std::string second = MobileIdStore::load(folder);
    EXPECT_NE(second, first);
    EXPECT_EQ(second.size(), 32u);
    EXPECT_EQ(MobileIdStore::load(folder), second);
    std::filesystem::remove_all(folder);
}
