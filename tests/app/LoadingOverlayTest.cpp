/*
 * Drives the shared loading controller by hand and checks its two effects, the overlay and the
 * time-out. A test calls show() with a delay, a handler and a target, advances the simulated
 * clock, then reads the number of children on layer 4 and the Caller's counters. The two effects
 * have separate lives: a time-out can fire while the overlay stays up, and an old ticket can
 * cancel its time-out without touching an overlay that a later show owns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "AppFixture.h"
#include "Classes/Controller/QorLoadingPanelController.h"
#include "Classes/View/panel/QorLoadingLayer.h"
#include "engine/base/FileUtils.h"

namespace {

// A caller whose two time-out handlers are counted.
class Caller : public engine::Ref {
public:
    void onTimeOut() { ++first; }
    void onOtherTimeOut() { ++second; }
    int first = 0;
    int second = 0;
};

class LoadingOverlayTest : public AppFixture {
protected:
    // The layers must exist before a test calls show(): the controller puts the overlay on layer 4
    // and shows none when the running scene has no such layer.
    LoadingOverlayTest() : m_caller(new Caller()) { runSceneWithZorderLayers(); }
    ~LoadingOverlayTest() override {
        // Clearing comes first so that a test ending with an overlay up or a time-out pending
        // leaves neither behind. The release then gives back the reference that came with new.
        loading()->clear();
        m_caller->release();
    }

    static QorLoadingPanelController* loading() { return QorLoadingPanelController::getInstance(); }

    static size_t overlays() { return layer(4)->getChildrenCount(); }

    Caller* m_caller;
};

TEST_F(LoadingOverlayTest, WithoutAReplyTheTimeOutCallsBackOnceAndTheOverlayStays) {
    loading()->show(3.0f, &Caller::onTimeOut, m_caller);
    EXPECT_EQ(overlays(), 1u);
    // The two steps bracket the 3.0 s delay: 2.95 s is just short of it and 3.05 s just past it.
    app().advanceSeconds(2.95);
    EXPECT_EQ(m_caller->first, 0);
    app().advanceSeconds(0.1);
    EXPECT_EQ(m_caller->first, 1);
    app().advanceSeconds(5.0);
    EXPECT_EQ(m_caller->first, 1);
    EXPECT_EQ(overlays(), 1u);
    loading()->clear();
    EXPECT_EQ(overlays(), 0u);
}

TEST_F(LoadingOverlayTest, AReplyBeforeTheTimeOutClearsBoth) {
    loading()->show(3.0f, &Caller::onTimeOut, m_caller);
    app().advanceSeconds(1.0);
    loading()->clear();
    app().advanceSeconds(5.0);
    EXPECT_EQ(m_caller->first, 0);
    EXPECT_EQ(overlays(), 0u);
}

TEST_F(LoadingOverlayTest, ASecondShowKeepsTheOneOverlayAndTheFirstTimeOut) {
    loading()->show(3.0f, &Caller::onTimeOut, m_caller);
    app().advanceSeconds(0.5);
    loading()->show(3.0f, &Caller::onOtherTimeOut, m_caller);
    EXPECT_EQ(overlays(), 1u);
    // 0.5 + 2.55 = 3.05 s since the first show but only 2.55 s since the second, so a call here
    // proves that the second show did not restart the delay. One more second brings the second
    // show to 3.55 s, where its own handler would have run had it been armed.
    app().advanceSeconds(2.55);
    EXPECT_EQ(m_caller->first, 1);
    app().advanceSeconds(1.0);
    EXPECT_EQ(m_caller->second, 0);
}

TEST_F(LoadingOverlayTest, ShowWithoutATimeOutArmsNothingUntilASecondShowDoes) {
    loading()->show(0, nullptr, nullptr);
    loading()->show(-1, &Caller::onTimeOut, m_caller);
    // NaN compares false with every number, so a plain test for a delay of zero or less would let
    // it through.
    loading()->show(std::numeric_limits<float>::quiet_NaN(), &Caller::onTimeOut, m_caller);
    app().advanceSeconds(5.0);
    EXPECT_EQ(m_caller->first, 0);
    EXPECT_EQ(overlays(), 1u);

    loading()->show(3.0f, &Caller::onOtherTimeOut, m_caller);
    EXPECT_EQ(overlays(), 1u);
    app().advanceSeconds(3.05);
    EXPECT_EQ(m_caller->second, 1);
}

TEST_F(LoadingOverlayTest, AReplyOfAnEarlierShowLeavesTheLaterShowsOverlayAndTimeOut) {
    using Ticket = QorLoadingPanelController::Ticket;
    const Ticket first = loading()->show(3.0f, &Caller::onTimeOut, m_caller);
    app().advanceSeconds(3.05);
    ASSERT_EQ(m_caller->first, 1);
    loading()->clear(first);  // its time-out's own clear
    const Ticket second = loading()->show(3.0f, &Caller::onOtherTimeOut, m_caller);
    EXPECT_NE(second, first);
    // The first request's reply comes late: it finds the overlay owned by the second.
    loading()->clear(first);
    // Ticket 0 belongs to neither show, so clearing it must leave the overlay alone too.
    loading()->clear(0);
    EXPECT_EQ(overlays(), 1u);
    app().advanceSeconds(3.05);
    EXPECT_EQ(m_caller->second, 1);
    loading()->clear(second);
    EXPECT_EQ(overlays(), 0u);
}

TEST_F(LoadingOverlayTest, AReplyWhileALaterShowOwnsTheOverlayStillDisarmsItsOwnTimeOut) {
    const QorLoadingPanelController::Ticket first =
        loading()->show(3.0f, &Caller::onTimeOut, m_caller);
    // This show arms no time-out of its own but takes over the overlay. Clearing the first ticket
    // must therefore cancel the first time-out and still leave the overlay up.
    loading()->show(0, nullptr, nullptr);
    loading()->clear(first);
    EXPECT_EQ(overlays(), 1u);
    app().advanceSeconds(5.0);
    EXPECT_EQ(m_caller->first, 0);
}

TEST_F(LoadingOverlayTest, ClearWithNothingShownDoesNothing) {
    loading()->clear();
    EXPECT_EQ(overlays(), 0u);
}

TEST_F(LoadingOverlayTest, ACallerLetGoBeforeItsTimeOutIsStillAliveWhenCalled) {
    Caller* caller = new Caller();
    loading()->show(3.0f, &Caller::onTimeOut, caller);
    caller->release();  // the caller's own reference goes; the pending time-out keeps one
    app().advanceSeconds(3.05);
    // The call-back ran on a live object, which was freed right after (ASan would tell).
    SUCCEED();
}

TEST_F(LoadingOverlayTest, TheSpinnerTurnsThirtyDegreesEveryTwentiethOfASecond) {
    loading()->show(0, nullptr, nullptr);
    engine::Node* spinner = app().findNodeRecursive("loading");
    ASSERT_NE(spinner, nullptr);
    EXPECT_FLOAT_EQ(spinner->getPositionX(), 320);
    EXPECT_FLOAT_EQ(spinner->getPositionY(), 480);
    // The spinner steps at multiples of 0.05 s. Sampling halfway between two steps keeps the
    // window off a boundary, so 0.2 s holds exactly four steps: 4 x 30 = 120 degrees.
    app().advanceSeconds(0.025);  // between two steps
    const float start = spinner->getRotation();
    app().advanceSeconds(0.2);
    EXPECT_FLOAT_EQ(std::fmod(spinner->getRotation() - start, 360.0f), 120.0f);
}

TEST_F(LoadingOverlayTest, ALayoutWithoutItsSpinnerShowsNoOverlayButStillTimesOut) {
    // This folder's loading layout has no spinner.
    engine::FileUtils::instance().setSearchPaths(
        {QOR_TEST_DATA_DIR, std::string(QOR_SOURCE_DIR) + "/Resources"});
    // The time-out is armed even though the overlay cannot be built, so the caller still hears
    // that no reply came.
    loading()->show(3.0f, &Caller::onTimeOut, m_caller);
    EXPECT_TRUE(app().logContains("资源加载失败了！"));
    EXPECT_EQ(overlays(), 0u);
    app().advanceSeconds(3.05);
    EXPECT_EQ(m_caller->first, 1);
}

class WideWindowOverlayTest : public AppFixture {
protected:
    // Wider than the 640 x 960 page but lower, so the two scale factors differ and a mix-up of the
    // axes would show.
    WideWindowOverlayTest() : AppFixture(engine::Size(1280, 800)) {}
};

TEST_F(WideWindowOverlayTest, TheOverlayStretchesItsPageOverTheWindow) {
    QorLoadingLayer* overlay = QorLoadingLayer::create();
    ASSERT_NE(overlay, nullptr);
    engine::Node* page = overlay->getDescendantByName("Panel_1");
    // 1280 / 640 = 2 across and 800 / 960 = 0.833 up. The spinner is expected to have the vertical
    // factor as its single scale.
    EXPECT_FLOAT_EQ(page->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(page->getScaleY(), 800.0f / 960.0f);
    EXPECT_FLOAT_EQ(overlay->getDescendantByName("loading")->getScale(), 800.0f / 960.0f);
}

}  // namespace
