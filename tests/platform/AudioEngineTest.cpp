/*
 * Checks that sound calls are recorded in call order while no device is open, and that a missing
 * file costs a log line and a -1 id but no record entry.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempWritableFolder.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"

namespace {

using engine::AudioCall;
using engine::AudioEngine;

class AudioEngineTest : public TempWritableFolder {
protected:
    void SetUp() override {
        // The base set-up goes first because the lines below build their paths from `folder()`.
        TempWritableFolder::SetUp();
        std::filesystem::create_directories(folder() + "sound");
        // Plain text under an .mp3 name is enough: the tests need the file to be found, not
        // decoded.
        std::ofstream(folder() + "sound/button.mp3") << "sound";
        engine::FileUtils::instance().setSearchPaths({folder()});
        engine::Log::startCapture();
    }
};

TEST_F(AudioEngineTest, RecordsEveryCallWithoutADevice) {
    AudioEngine& audio = AudioEngine::instance();
    EXPECT_FALSE(audio.isDeviceOpen());
    audio.preloadEffect("sound/button.mp3");
    int first = audio.playEffect("sound/button.mp3");
    int second = audio.playEffect("sound/button.mp3", true, 1.5f, -0.5f, 0.25f);
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first);

    const auto& record = audio.getRecord();
    ASSERT_EQ(record.size(), 3u);
    EXPECT_EQ(record[0].kind, AudioCall::Kind::Preload);
    EXPECT_EQ(record[0].path, "sound/button.mp3");
    EXPECT_EQ(record[1].kind, AudioCall::Kind::Play);
    // The first play passed only a path, so entry 1 shows the defaults: no loop, pitch 1, pan 0,
    // gain 1. Entry 2 shows the arguments are taken in the order loop, pitch, pan, gain.
    EXPECT_FALSE(record[1].loop);
    EXPECT_FLOAT_EQ(record[1].pitch, 1.0f);
    EXPECT_FLOAT_EQ(record[1].pan, 0.0f);
    EXPECT_FLOAT_EQ(record[1].gain, 1.0f);
    EXPECT_TRUE(record[2].loop);
    EXPECT_FLOAT_EQ(record[2].pitch, 1.5f);
    EXPECT_FLOAT_EQ(record[2].pan, -0.5f);
    EXPECT_FLOAT_EQ(record[2].gain, 0.25f);
    EXPECT_TRUE(engine::Log::captured().empty());
}

TEST_F(AudioEngineTest, AMissingFileIsALogLineAndStillRecorded) {
    AudioEngine& audio = AudioEngine::instance();
    audio.preloadEffect("sound/none.mp3");
    EXPECT_EQ(audio.playEffect("sound/none.mp3"), -1);
    // Both the preload and the failed play count.
    EXPECT_EQ(audio.getRecord().size(), 2u);
    EXPECT_TRUE(engine::Log::capturedContains("sound file not found: sound/none.mp3"));
}

}  // namespace
