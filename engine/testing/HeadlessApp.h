#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/event/KeyCode.h"
#include "engine/testing/ManualClock.h"

namespace engine {
class Application;
class Node;
}  // namespace engine

namespace engine::testing {

class EventRecorder;

// A headless run of the engine for tests: a window size, a manual clock, a fresh temporary
// writable folder, captured log lines, and frame-by-frame time. Make one per test; tests that
// share one process end with reset().
class HeadlessApp {
public:
    // Sets the director's window size to `winSize`, installs the manual clock, gives the engine a
    // fresh temporary writable folder and starts capturing log lines.
    explicit HeadlessApp(const Size& winSize = Size(640, 960));
    // Stops the capture and removes the temporary folder.
    ~HeadlessApp();
    HeadlessApp(const HeadlessApp&) = delete;
    HeadlessApp& operator=(const HeadlessApp&) = delete;

    // Runs the launch of `app` (the window size is already set); returns what launch returned.
    bool launch(Application& app);
    // Puts the engine back as a fresh process has it: the running scene ends (a fade under way
    // is finished first), every timer, action and listener goes, the main-thread queue's tasks
    // are dropped unrun, the pool is drained, the search paths are emptied, the log forgets its
    // once-only lines, and the host's registered methods and the recorded sound, host and
    // analytics calls are forgotten. Call it at a test's end, outside any frame, while what the
    // test made is still alive.
    static void reset();

    // Runs `frames` frames of the frame interval, moving the clock by the same time.
    void advanceFrames(int frames);
    // Runs as many whole frames as fit in `seconds` (rounded to the nearest frame).
    void advanceSeconds(double seconds);
    // The clock the engine reads.
    ManualClock& clock() { return m_clock; }
    // The temporary writable folder, ending in "/".
    const std::string& writablePath() const { return m_writablePath; }

    // Starts the touch at `point` (world points).
    void touchBegan(const Vec2& point);
    // Moves the touch to `point`.
    void touchMoved(const Vec2& point);
    // Ends the touch at `point`.
    void touchEnded(const Vec2& point);
    // Cancels the touch at `point`.
    void touchCancelled(const Vec2& point);
    // Begins and ends a touch at `point`.
    void tap(const Vec2& point);
    // Taps the world centre of the node at `path`; false when there is no such node.
    bool tapNode(const std::string& path);
    // Presses and releases the host's back key.
    void pressBack();
    // Releases `code` (the host reports key releases).
    void releaseKey(KeyCode code);

    // The node at a path of names from the running scene ("root/child/grandchild", each name
    // searched among the direct children); null when a step is missing.
    Node* findNode(const std::string& path) const;
    // The nearest node named `name` below the running scene, searched breadth-first.
    Node* findNodeRecursive(const std::string& name) const;
    // The world centre of `node`'s content.
    static Vec2 worldCentre(const Node* node);
    // The text of the label at `path`; empty when there is none.
    std::string labelString(const std::string& path) const;

    // Starts recording custom events named in `names`; the recorder lives as long as this app.
    EventRecorder& recordEvents(const std::vector<std::string>& names);
    // The log lines captured since this app was made.
    std::vector<std::string> logLines() const;
    // Whether a captured log line contains `text`.
    bool logContains(const std::string& text) const;

private:
    ManualClock m_clock;
    double m_elapsed = 0;       // exact sum of the frame times run
    int64_t m_clockMicros = 0;  // how far the clock has been moved
    std::string m_writablePath;
    std::vector<std::unique_ptr<EventRecorder>> m_recorders;
};

}  // namespace engine::testing
