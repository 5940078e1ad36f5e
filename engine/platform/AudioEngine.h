#pragma once

#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

// One call made to the audio engine, kept for tests whether or not a device is open.
struct AudioCall {
    enum class Kind { Preload, Play };
    Kind kind = Kind::Play;
    std::string path;
    bool loop = false;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
};

// Effect sounds by path. Through SDL2_mixer once the host has opened a device; silent before
// that (and in tests, which never open one). Every call is recorded. Main thread only.
class AudioEngine {
public:
    // The one audio engine of the process.
    static AudioEngine& instance();

    // Opens the audio device; false (and silent from then on) when there is none.
    bool openDevice();
    // Frees every loaded effect and closes the device.
    void closeDevice();
    // Whether sounds are played through a device now.
    bool isDeviceOpen() const { return m_deviceOpen; }

    // Loads the effect at `path` (a search-path name) ahead of its first play.
    void preloadEffect(const std::string& path);
    // Plays the effect at `path`; pan runs from -1 (left) to 1 (right), gain from 0 to 1.
    // Returns the play's id, or -1 when the file is missing or cannot be played.
    int playEffect(const std::string& path, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                   float gain = 1.0f);

    // Every call made since the start or the last clearRecord(), in order.
    const std::vector<AudioCall>& getRecord() const { return m_record; }
    // Forgets the recorded calls.
    void clearRecord() { m_record.clear(); }

private:
    AudioEngine() = default;
    // The full path of `path`, or empty (with a log line) when the file is missing.
    static std::string resolve(const std::string& path);
    // The loaded chunk of the file at `fullPath`, loading it on first use; null on failure.
    Mix_Chunk* chunkFor(const std::string& fullPath);

    bool m_deviceOpen = false;
    int m_nextId = 1;
    std::map<std::string, Mix_Chunk*> m_chunks;
    std::vector<AudioCall> m_record;
};

}  // namespace engine
