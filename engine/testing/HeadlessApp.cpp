/*
 * Drives the engine's singletons from a test, with no real time or input. Construction sets up the
 * window size, folder and log capture; after that, frames run only when asked for, each one moving
 * the manual clock and then running the director's main loop. Touches and keys go straight to the
 * event dispatcher between frames. Nodes are looked up from whichever scene is running at the time
 * of the call.
 */
#include "engine/testing/HeadlessApp.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/base/Application.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/event/EventDispatcher.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/HostBridge.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/testing/EventRecorder.h"

namespace engine::testing {

HeadlessApp::HeadlessApp(const Size& winSize) {
    Director::instance().setWinSize(winSize);
    std::string pattern = (std::filesystem::temp_directory_path() / "qor-headless-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so `pattern` holds the real folder name
    // afterwards.
    if (::mkdtemp(pattern.data()) != nullptr) {
        m_writablePath = pattern + "/";
        FileUtils::instance().setWritablePath(m_writablePath);
    } else {
        // The path stays empty in this case, which tells the destructor that there is nothing to
        // remove.
        Log::write("HeadlessApp: no temporary writable folder could be made");
    }
    Log::startCapture();
}

HeadlessApp::~HeadlessApp() {
    // Destroying the recorders takes their listeners out of the dispatcher.
    m_recorders.clear();
    Log::stopCapture();
    if (!m_writablePath.empty()) {
        // The overload with an error code reports a failed removal through it instead of throwing,
        // which matters in a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_writablePath, ignored);
    }
}

bool HeadlessApp::launch(Application& app) {
    return app.launch();
}

// Being static, it leaves an app's own members alone: its clock, elapsed time and recorders stay
// as they are.
void HeadlessApp::reset() {
    Director::instance().reset();
    MainThreadQueue::instance().discardPending();
    // Drained after the two calls above, so that objects they autorelease are let go as well.
    AutoreleasePool::instance().drain();
    FileUtils::instance().setSearchPaths({});
    Log::forgetWrittenOnce();
    HostBridge::instance().unregisterAll();
    HostBridge::instance().clearCalls();
    AudioEngine::instance().clearRecord();
    Analytics::instance().clearCalls();
}

void HeadlessApp::advanceFrames(int frames) {
    Director& director = Director::instance();
    for (int i = 0; i < frames; ++i) {
        // The clock follows the exact sum of frame times, so it never drifts from the timers.
        m_elapsed += director.getAnimationInterval();
        // Rounding the total rather than each frame keeps the error under a microsecond: at 1/60 s
        // the clock moves by 16667, 16666 and 16667, which makes exactly 50000 after three frames.
        int64_t micros = std::llround(m_elapsed * 1e6);
        m_clock.advanceMicros(micros - m_clockMicros);
        m_clockMicros = micros;
        // Runs after the clock has moved, so code in this frame already reads the new time.
        director.mainLoop();
    }
}

void HeadlessApp::advanceSeconds(double seconds) {
    // At 1/60 s per frame, 0.1 s runs 6 frames and 0.02 s (1.2 frames) runs 1.
    advanceFrames(
        static_cast<int>(std::llround(seconds / Director::instance().getAnimationInterval())));
}

void HeadlessApp::touchBegan(const Vec2& point) {
    Director::instance().getEventDispatcher().dispatchTouch(TouchPhase::BEGAN, point);
}

void HeadlessApp::touchMoved(const Vec2& point) {
    Director::instance().getEventDispatcher().dispatchTouch(TouchPhase::MOVED, point);
}

void HeadlessApp::touchEnded(const Vec2& point) {
    Director::instance().getEventDispatcher().dispatchTouch(TouchPhase::ENDED, point);
}

void HeadlessApp::touchCancelled(const Vec2& point) {
    Director::instance().getEventDispatcher().dispatchTouch(TouchPhase::CANCELLED, point);
}

// No frame runs between the two phases, so anything that needs time under the finger calls for
// touchBegan(), advanceFrames() and touchEnded() instead.
void HeadlessApp::tap(const Vec2& point) {
    touchBegan(point);
    touchEnded(point);
}

bool HeadlessApp::tapNode(const std::string& path) {
    Node* node = findNode(path);
    if (node == nullptr) {
        return false;
    }
    // Only a point is sent, so the touch is not tied to the node that was found.
    tap(worldCentre(node));
    return true;
}

void HeadlessApp::pressBack() {
    EventDispatcher& dispatcher = Director::instance().getEventDispatcher();
    dispatcher.dispatchKeyPressed(KeyCode::BACK);
    dispatcher.dispatchKeyReleased(KeyCode::BACK);
}

void HeadlessApp::releaseKey(KeyCode code) {
    Director::instance().getEventDispatcher().dispatchKeyReleased(code);
}

Node* HeadlessApp::findNode(const std::string& path) const {
    Node* node = Director::instance().getRunningScene();
    std::istringstream steps(path);
    std::string name;
    while (node != nullptr && std::getline(steps, name, '/')) {
        // Empty parts are skipped, so "/a//b" is the same as "a/b", and an empty path gives the
        // running scene itself.
        if (!name.empty()) {
            node = node->getChildByName(name);
        }
    }
    return node;
}

Node* HeadlessApp::findNodeRecursive(const std::string& name) const {
    Scene* scene = Director::instance().getRunningScene();
    return scene != nullptr ? scene->getDescendantByName(name) : nullptr;
}

Vec2 HeadlessApp::worldCentre(const Node* node) {
    Rect box = node->getBoundingBoxInWorld();
    return Vec2(box.getMidX(), box.getMidY());
}

std::string HeadlessApp::labelString(const std::string& path) const {
    // A missing node and a node that is not a label both give null here, so an empty result does
    // not tell them apart from a label without text.
    auto* label = dynamic_cast<Label*>(findNode(path));
    return label != nullptr ? label->getString() : "";
}

EventRecorder& HeadlessApp::recordEvents(const std::vector<std::string>& names) {
    // Held by pointer so that the returned reference, and the `this` in the recorder's callbacks,
    // stay valid when the vector grows.
    m_recorders.push_back(std::make_unique<EventRecorder>(names));
    return *m_recorders.back();
}

std::vector<std::string> HeadlessApp::logLines() const {
    return Log::captured();
}

bool HeadlessApp::logContains(const std::string& text) const {
    return Log::capturedContains(text);
}

}  // namespace engine::testing
