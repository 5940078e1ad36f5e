/*
 * Creates the hall's two middle bars through their controllers and checks their placement, their
 * titles, the events their buttons post and what remains after destroy. The fixture puts up a
 * scene with layers before a test body runs, because the bars are parented to its popup layer. A
 * press on the room bar takes two steps, an index event that the controller answers with a named
 * hall event, while the rank bar's index event goes straight to the hall. Presses are read back
 * through an event recorder, and tests finish with destroy followed by release on the controllers
 * they made.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/Controller/QorOnlineRankMiddleController.h"
#include "Classes/Controller/QorOnlineRoomPanelController.h"
#include "Classes/View/panel/QorOnlineRankMiddlePanel.h"
#include "Classes/View/panel/QorOnlineRoomPanel.h"
#include "HallFixture.h"
#include "engine/testing/EventRecorder.h"

namespace {

// Carries the pressed button's index as user data. The room controller listens to it and turns the
// index into one of the named events below.
const char* const kRoomButton = "EVENT_CLICK_ONLINE_ROOM_BUTTON";
const char* const kRankList = "EVENT_CLICK_ONLINE_ROOM_RANKLIST";
// The order matters: entry 0 is the index event and button i answers with entry i + 1, so a press
// on button 2 must end in the RANKMENU event at entry 3.
const std::vector<std::string> kRoomEvents = {kRoomButton, "EVENT_CLICK_ONLINE_ROOM_ARDER",
                                              "EVENT_CLICK_ONLINE_ROOM_MASTER",
                                              "EVENT_CLICK_ONLINE_ROOM_RANKMENU"};

// The two middle bars of the hall on a bare scene with the z-order layers.
class MiddleBarTest : public HallFixture {
protected:
    explicit MiddleBarTest(const engine::Size& window = engine::Size(640, 960))
        : HallFixture(window) {
        runSceneWithZorderLayers();
        app().advanceFrames(1);
    }

    // The names of the recorded events, in order.
    static std::vector<std::string> names(const engine::testing::EventRecorder& recorder) {
        std::vector<std::string> result;
        for (const auto& record : recorder.records()) {
            result.push_back(record.name);
        }
        return result;
    }
};

// The window's proportions differ from the 640 x 960 design, so horizontal and vertical placement
// give different results.
class MiddleBarOnTallWindowTest : public MiddleBarTest {
protected:
    MiddleBarOnTallWindowTest() : MiddleBarTest(engine::Size(720, 1280)) {}
};

TEST_F(MiddleBarOnTallWindowTest, BothBarsAreScaledByTheButtonScaleAloneAndCentred) {
    QorOnlineRoomPanelController* room = QorOnlineRoomPanelController::create();
    QorOnlineRankMiddleController* rank = QorOnlineRankMiddleController::create();
    // 720 / 640 is 1.125 and 1280 / 960 is about 1.333; the scale equals the smaller ratio, so the
    // whole design page still fits the window.
    const float bs = QorWindowUtil::button_scale;  // 1.125 on 720 x 1280
    for (QorOnlineMiddleBarPanel* bar :
         std::vector<QorOnlineMiddleBarPanel*>{room->getRoomPanel(), rank->getRankMiddlePanel()}) {
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->getParent(), popupLayer());
        EXPECT_EQ(bar->getAnchorPoint(), engine::Vec2(0, 0));
        EXPECT_FLOAT_EQ(bar->getScaleX(), bs);
        EXPECT_FLOAT_EQ(bar->getScaleY(), bs);
        // With these numbers x is (720 - 720) / 2 = 0 and y is (1280 - 1080) / 2 = 100: the spare
        // height is split evenly above and below the page.
        EXPECT_FLOAT_EQ(bar->getPositionX(), (720 - 640 * bs) / 2);
        EXPECT_FLOAT_EQ(bar->getPositionY(), (1280 - 960 * bs) / 2);
    }
    // destroy takes the bar off the popup layer and release then gives up the reference held since
    // create, so the controller must not be used after it.
    room->destroy();
    rank->destroy();
    room->release();
    rank->release();
}

TEST_F(MiddleBarTest, EachBarTitlesItsThreeButtonsWithLabelsOfItsOwn) {
    QorOnlineRoomPanelController* room = QorOnlineRoomPanelController::create();
    QorOnlineRankMiddleController* rank = QorOnlineRankMiddleController::create();
    // Titles are listed in tag order, so titles[i] belongs to the button with tag i.
    const struct {
        QorOnlineMiddleBarPanel* bar;
        std::vector<std::string> titles;
    } cases[] = {{room->getRoomPanel(), {"休闲区", "高手区", "排行榜"}},
                 {rank->getRankMiddlePanel(), {"积分排行", "战绩排行", "返回"}}};
    for (const auto& c : cases) {
        ASSERT_NE(c.bar, nullptr);
        for (int i = 0; i < 3; ++i) {
            engine::ui::Button* button = c.bar->getButton(i);
            engine::Label* title = c.bar->getTitleLabel(i);
            ASSERT_NE(button, nullptr);
            ASSERT_NE(title, nullptr);
            // Layout names count from 1 and tags from 0: btn_1 has tag 0, and it is the tag that
            // matches the index posted on a press.
            EXPECT_EQ(button->getName(), "btn_" + std::to_string(i + 1));
            EXPECT_EQ(button->getTag(), i);
            // The visible title is a separate label hung below the button. The button's built-in
            // title stays empty, or two texts would be drawn over each other, yet its font and
            // size are still set.
            EXPECT_EQ(title->getParent(), button);
            EXPECT_EQ(title->getString(), c.titles[i]);
            EXPECT_EQ(title->getFontName(), "fonts/Marker Felt.ttf");
            EXPECT_EQ(title->getPosition(), engine::Vec2(132, 48));
            EXPECT_EQ(button->getTitleText(), "");
            EXPECT_EQ(button->getTitleFontName(), "fonts/Marker Felt.ttf");
            EXPECT_FLOAT_EQ(button->getTitleFontSize(), 42);
        }
    }
    room->destroy();
    rank->destroy();
    room->release();
    rank->release();
}

TEST_F(MiddleBarTest, ARoomButtonPressPostsItsIndexThenExactlyOneHallEvent) {
    QorOnlineRoomPanelController* room = QorOnlineRoomPanelController::create();
    for (int i = 0; i < 3; ++i) {
        // Recording starts afresh for each button, so records 0 and 1 belong to this round's
        // press.
        engine::testing::EventRecorder& recorder = app().recordEvents(kRoomEvents);
        press(room->getRoomPanel()->getButton(i));
        ASSERT_EQ(recorder.records().size(), 2u) << i;
        EXPECT_EQ(recorder.records()[0].name, kRoomButton);
        EXPECT_EQ(recorder.records()[0].userData, intData(i));
        EXPECT_EQ(recorder.records()[1].name, kRoomEvents[i + 1]);
        // The named event carries no data, since its name already says which button was meant.
        EXPECT_EQ(recorder.records()[1].userData, nullptr);
    }
    EXPECT_EQ(clicks(), 3);
    room->destroy();
    room->release();
}

TEST_F(MiddleBarTest, ARankButtonPressPostsItsIndexStraightToTheHall) {
    QorOnlineRankMiddleController* rank = QorOnlineRankMiddleController::create();
    engine::testing::EventRecorder& recorder = app().recordEvents({kRankList});
    for (int i = 0; i < 3; ++i) {
        press(rank->getRankMiddlePanel()->getButton(i));
    }
    // This must stop the test on a mismatch, because the loop below indexes three records.
    ASSERT_EQ(recorder.records().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(recorder.records()[i].userData, intData(i));
    }
    EXPECT_EQ(listeners(kRankList), 1u);  // the recorder's only: the controller listens to nothing
    rank->destroy();
    rank->release();
}

TEST_F(MiddleBarTest, APressSlidOffAButtonClicksAndPostsNothing) {
    QorOnlineRoomPanelController* room = QorOnlineRoomPanelController::create();
    QorOnlineRankMiddleController* rank = QorOnlineRankMiddleController::create();
    engine::testing::EventRecorder& recorder = app().recordEvents({kRoomButton, kRankList});
    slideOff(room->getRoomPanel()->getButton(0));
    slideOff(rank->getRankMiddlePanel()->getButton(2));
    // One click is counted per button although neither touch ends in an event, so the click does
    // not depend on a completed press.
    EXPECT_EQ(clicks(), 2);
    EXPECT_TRUE(recorder.records().empty());
    room->destroy();
    rank->destroy();
    room->release();
    rank->release();
}

TEST_F(MiddleBarTest, ARoomButtonEventWithAnUnknownIndexPostsNothing) {
    QorOnlineRoomPanelController* room = QorOnlineRoomPanelController::create();
    engine::testing::EventRecorder& recorder = app().recordEvents(kRoomEvents);
    // Valid indices are 0 to 2. The values cover the first one past the end, its neighbour, a
    // negative one and a far one.
    for (intptr_t index : {3, 4, -1, 1000}) {
        post(kRoomButton, intData(index));
    }
    EXPECT_EQ(recorder.records().size(), 4u);  // the four posts themselves, nothing more
    room->destroy();
    room->release();
}

TEST_F(MiddleBarTest, ATouchBesideTheButtonsReachesWhatLiesBelow) {
    QorOnlineRoomPanelController* room = QorOnlineRoomPanelController::create();
    engine::testing::EventRecorder& recorder = app().recordEvents(kRoomEvents);
    app().tap(engine::Vec2(40, 900));
    EXPECT_TRUE(recorder.records().empty());
    EXPECT_EQ(clicks(), 0);
    room->destroy();
    room->release();
}

TEST_F(MiddleBarTest, DestroyTwiceRemovesTheBarOnceAndStopsListening) {
    QorOnlineRoomPanelController* room = QorOnlineRoomPanelController::create();
    QorOnlineRankMiddleController* rank = QorOnlineRankMiddleController::create();
    // One popup per bar; the later count of 0 therefore proves that both are gone.
    EXPECT_EQ(popupCount(), 2u);
    EXPECT_EQ(listeners(kRoomButton), 1u);
    // The second round calls destroy on controllers that have already dropped their bar and
    // listener, and must find the same state as the first.
    for (int round = 0; round < 2; ++round) {
        room->destroy();
        rank->destroy();
        EXPECT_EQ(popupCount(), 0u);
        EXPECT_EQ(room->getRoomPanel(), nullptr);
        EXPECT_EQ(rank->getRankMiddlePanel(), nullptr);
        EXPECT_EQ(listeners(kRoomButton), 0u);
    }
    room->release();
    rank->release();
}

TEST_F(MiddleBarTest, ALayoutWithoutItsContainerLogsAndShowsNoBar) {
    // The broken directory comes before the normal resources, so its layouts are found first and
    // everything it lacks still loads. This has to happen before the panels are created.
    useSearchPaths({std::string(QOR_TEST_DATA_DIR) + "/broken", resources()});
    EXPECT_EQ(QorOnlineRoomPanel::create(), nullptr);
    EXPECT_EQ(QorOnlineRankMiddlePanel::create(), nullptr);
    // A failed panel does not fail its controller: create still returns an object, and its panel
    // getter yields null.
    QorOnlineRoomPanelController* room = QorOnlineRoomPanelController::create();
    QorOnlineRankMiddleController* rank = QorOnlineRankMiddleController::create();
    EXPECT_TRUE(app().logContains("按钮容器加载失败了！"));
    EXPECT_EQ(room->getRoomPanel(), nullptr);
    EXPECT_EQ(rank->getRankMiddlePanel(), nullptr);
    EXPECT_EQ(popupCount(), 0u);
    EXPECT_EQ(listeners(kRoomButton), 1u);  // the listener stays registered
    // Here destroy runs without a bar ever having existed, and the controllers still need their
    // release.
    room->destroy();
    rank->destroy();
    room->release();
    rank->release();
}

}  // namespace
