/*
 * Logs session and background or foreground calls and appends them to one shared in-memory list,
 * which grows until clearCalls; the key and the started flag outlast that.
 */
#include "engine/platform/Analytics.h"

#include "engine/base/Log.h"

namespace engine {

Analytics& Analytics::instance() {
    // Allocated on the heap and not destroyed at exit, so static destructors can still reach it.
    static Analytics* analytics = new Analytics();
    return *analytics;
}

void Analytics::setUpForHost(void* hostHandle) {
    m_hostHandle = hostHandle;
    Log::write("analytics set up for the host");
}

void Analytics::startWithAppKey(const std::string& appKey, const std::string& channel) {
    m_started = true;
    m_appKey = appKey;
    m_calls.push_back({AnalyticsCall::Kind::Start, channel});
    Log::format("analytics start channel=%s", channel.c_str());
}

void Analytics::applicationDidEnterBackground() {
    m_calls.push_back({AnalyticsCall::Kind::Background, ""});
    Log::write("analytics background");
}

void Analytics::applicationWillEnterForeground() {
    m_calls.push_back({AnalyticsCall::Kind::Foreground, ""});
    Log::write("analytics foreground");
}

}  // namespace engine
