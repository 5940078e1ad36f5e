/*
 * Takes the analytics singleton through a start, a trip to the background and back, and two frame
 * ticks, then checks the recorded calls and the captured log.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AnalyticsDelegate.h"
#include "tests/support/EngineSuiteTest.h"

namespace {

using engine::Analytics;
using engine::AnalyticsCall;
using AnalyticsTest = qor::testing::EngineSuiteTest;

TEST_F(AnalyticsTest, RecordsAndLogsEachCallWithoutTheAppKey) {
    // Capture has to begin before the start call, or the first expected log line would be missed.
    engine::Log::startCapture();
    Analytics& analytics = Analytics::instance();
    analytics.startWithAppKey("5f0app-key", "desktop");
    analytics.applicationDidEnterBackground();
    analytics.applicationWillEnterForeground();
    auto* delegate = new engine::AnalyticsDelegate();
    delegate->mainloop(1.0f / 60);
    delegate->mainloop(1.0f / 60);
    delegate->release();

    EXPECT_TRUE(analytics.isStarted());
    EXPECT_EQ(analytics.getAppKey(), "5f0app-key");
    const auto& calls = analytics.getCalls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, AnalyticsCall::Kind::Start);
    EXPECT_EQ(calls[0].channel, "desktop");
    EXPECT_EQ(calls[1].kind, AnalyticsCall::Kind::Background);
    EXPECT_EQ(calls[2].kind, AnalyticsCall::Kind::Foreground);
    // Frame ticks go to a counter of their own: two `mainloop` calls give 2 here while the call
    // list stays at three entries.
    EXPECT_EQ(analytics.getFrameUpdates(), 2);

    // The whole list is compared, so an extra line, or the key showing up in one, fails the test.
    EXPECT_EQ(engine::Log::captured(),
              (std::vector<std::string>{"analytics start channel=desktop", "analytics background",
                                        "analytics foreground"}));
}

}  // namespace
