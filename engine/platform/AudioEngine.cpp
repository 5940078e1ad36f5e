/*
 * Plays effects through SDL_mixer, loading each file once and keeping its chunk until the device
 * closes. A request is recorded first, then its path resolved, and the mixer is touched only while
 * the device is open. Play ids come from a counter and are not mixer channels.
 */
#include "engine/platform/AudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kChannels = 16;

Uint8 toVolume255(float share) {
    return static_cast<Uint8>(std::clamp(share, 0.0f, 1.0f) * 255.0f);
}

}  // namespace

AudioEngine& AudioEngine::instance() {
    static AudioEngine* engine = new AudioEngine();
    return *engine;
}

bool AudioEngine::openDevice() {
    if (m_deviceOpen) {
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::format("audio: no audio system (%s), sounds are silent", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::format("audio: no audio device (%s), sounds are silent", Mix_GetError());
        // Undoes the steps already taken, so a later openDevice starts afresh.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    m_deviceOpen = true;
    return true;
}

void AudioEngine::closeDevice() {
    if (!m_deviceOpen) {
        return;
    }
    // Sounds stop before their samples are freed, and chunks go before the mixer closes. Emptying
    // the map makes a reopened device load its files again.
    Mix_HaltChannel(-1);
    for (auto& entry : m_chunks) {
        Mix_FreeChunk(entry.second);
    }
    m_chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_deviceOpen = false;
}

void AudioEngine::preloadEffect(const std::string& path) {
    m_record.push_back({AudioCall::Kind::Preload, path});
    std::string full = resolve(path);
    if (!full.empty() && m_deviceOpen) {
        chunkFor(full);
    }
}

int AudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan,
                            float gain) {
    m_record.push_back({AudioCall::Kind::Play, path, loop, pitch, pan, gain});
    std::string full = resolve(path);
    if (full.empty()) {
        return -1;
    }
    if (!m_deviceOpen) {
        // Without a device an existing file still gets a fresh id, so callers see a normal play;
        // the file is not decoded.
        return m_nextId++;
    }
    Mix_Chunk* chunk = chunkFor(full);
    if (chunk == nullptr) {
        return -1;
    }
    // SDL_mixer has no pitch control; effects play at their own pitch.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // Fails when all 16 channels are busy, for example; sounding effects are not cut off.
    if (channel < 0) {
        Log::format("audio: cannot play %s (%s)", path.c_str(), Mix_GetError());
        return -1;
    }
    // Set on every play, because a channel keeps the volume of the effect it played before.
    Mix_Volume(channel, static_cast<int>(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    // Pan 0 gives 255 on both sides; pan 0.5 gives left 127 and right 1.5, clamped to 255.
    Mix_SetPanning(channel, toVolume255(1.0f - pan), toVolume255(1.0f + pan));
    return m_nextId++;
}

std::string AudioEngine::resolve(const std::string& path) {
    std::string full = FileUtils::instance().fullPathForFilename(path);
    if (full.empty()) {
        Log::format("audio: sound file not found: %s", path.c_str());
    }
    return full;
}

Mix_Chunk* AudioEngine::chunkFor(const std::string& fullPath) {
    // Keyed by full path, so names that resolve to one file share a chunk. Failed loads are not
    // stored and are tried again next time.
    auto it = m_chunks.find(fullPath);
    if (it != m_chunks.end()) {
        return it->second;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(fullPath.c_str());
    if (chunk == nullptr) {
        Log::format("audio: cannot load %s (%s)", fullPath.c_str(), Mix_GetError());
        return nullptr;
    }
    m_chunks[fullPath] = chunk;
    return chunk;
}

}  // namespace engine
