#pragma once

#include <string>
#include <vector>

namespace engine {

// One call made to the analytics stand-in, kept for tests.
struct AnalyticsCall {
    enum class Kind { Start, Background, Foreground };
    Kind kind = Kind::Start;
    std::string channel;  // set for Start
};

// A stand-in for the analytics kit: every call is one log line and a record; nothing leaves
// the machine. The app key is kept but never logged. Main thread only.
class Analytics {
public:
    // The one analytics stand-in of the process.
    static Analytics& instance();

    // Takes the host handle the kit reaches its host through; the host's load entry hands it
    // over once, before anything else of the kit is used.
    void setUpForHost(void* hostHandle);
    // The handle given at set-up, or null.
    void* getHostHandle() const { return m_hostHandle; }
    // Starts a session for the app `appKey` on the distribution channel `channel`.
    void startWithAppKey(const std::string& appKey, const std::string& channel);
    // Notes that the application went to the background.
    void applicationDidEnterBackground();
    // Notes that the application came back to the foreground.
    void applicationWillEnterForeground();
    // Counts one per-frame update (called by AnalyticsDelegate; not logged, it runs every frame).
    void frameUpdate() { ++m_frameUpdates; }

    // Whether startWithAppKey has been called.
    bool isStarted() const { return m_started; }
    // The app key given at the start.
    const std::string& getAppKey() const { return m_appKey; }
    // The calls made, in order (frame updates are only counted).
    const std::vector<AnalyticsCall>& getCalls() const { return m_calls; }
    // Number of per-frame updates so far.
    long getFrameUpdates() const { return m_frameUpdates; }
    // Forgets the recorded calls and the count of frame updates.
    void clearCalls() {
        m_calls.clear();
        m_frameUpdates = 0;
    }

private:
    Analytics() = default;

    void* m_hostHandle = nullptr;
    bool m_started = false;
    std::string m_appKey;
    std::vector<AnalyticsCall> m_calls;
    long m_frameUpdates = 0;
};

}  // namespace engine
