#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/testing/HeadlessApp.h"

// The engine a fuzz target runs on: one headless app for the whole process, made on the first
// call, with a fresh temporary writable folder and no log capture (a capture would keep every
// line of millions of runs). Main thread only.
class FuzzEngine {
public:
    // The process's engine.
    static FuzzEngine& instance();

    // Reads resources from the game's shipped assets, sets the window metrics, loads the sprite
    // sheets and runs a scene whose root carries the five z-order layers, as the screens expect.
    void showGameScreens();
    // Runs one frame: timers, actions and the drain of the autorelease pool.
    void advanceFrame();
    // Replaces the file `name` of the writable folder with `size` bytes at `data`; returns its
    // full path.
    std::string writeFile(const std::string& name, const uint8_t* data, size_t size) const;
    // The full path of `name` in the writable folder.
    std::string writablePath(const std::string& name) const;

private:
    FuzzEngine();

    engine::testing::HeadlessApp m_app;
};
