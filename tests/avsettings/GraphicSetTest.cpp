/*
 * Drives the graphics settings page by button presses and compares three things: the captions it
 * shows, the events it posts and the values in QorGlobalDefine::shared(). The page reads the store
 * when it opens, so a test calls setStore() before open(). Presses on btn_1 to btn_3 change a
 * pending choice only; btn_4 writes the pending choices to the store and btn_5 drops them. Tests
 * that check the closing press start their recorder after the row presses, so the expected event
 * list holds nothing but what that last press posts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Classes/Controller/QorGraphicSetPanelController.h"
#include "Classes/View/panel/QorGraphicSetPanel.h"
#include "SettingsPageFixture.h"

namespace {

const char* const kSaveData = "EVENT_CLICK_HUMAN_COMPUTER_SCENE_SAVE_DATA";
// Recorded together, these let names() show not only the order of the closing events but also that
// no row event slips in between them.
const std::vector<std::string> kPageEvents = {
    EVENT_CLICK_GRAPHICSET,
    "EVENT_CLICK_GRAPHICSET_FLUSHRATE",
    "EVENT_CLICK_GRAPHICSET_ANIMATE",
    "EVENT_CLICK_GRAPHICSET_SHOWSCALE",
    kSaveData,
    EVENT_CLICK_GRAPHICSET_CONFIRM,
};

// destroy() comes first because it still needs the object that release() may free. A page held by
// a test's local variable goes before the fixture does, so the app is still running at that point.
struct ControllerDeleter {
    void operator()(QorGraphicSetPanelController* controller) const {
        controller->destroy();
        controller->release();
    }
};
using GraphicPage = std::unique_ptr<QorGraphicSetPanelController, ControllerDeleter>;

class GraphicSetTest : public SettingsPageFixture {
protected:
    // Opens the page and lets it slide into place.
    GraphicPage open() {
        // The controller puts its page on the pop-up layer itself; button() then finds it as that
        // layer's last child.
        GraphicPage page(QorGraphicSetPanelController::create());
        app().advanceSeconds(0.7);
        return page;
    }

    // Captions of the three option rows from top to bottom, in the argument order of setStore().
    static std::vector<std::string> options() {
        return {optionText(button("btn_1")), optionText(button("btn_2")),
                optionText(button("btn_3"))};
    }

    // Writes straight to the shared settings, past any open page. A page that is already open
    // keeps its own choices and does not notice.
    static void setStore(int flushRate, bool animate, int showScale) {
        QorGlobalDefine* settings = QorGlobalDefine::shared();
        settings->setFlushRate(flushRate);
        settings->setAllowRunAction(animate);
        settings->setShowScale(showScale);
    }

    static void expectStore(int flushRate, bool animate, int showScale) {
        QorGlobalDefine* settings = QorGlobalDefine::shared();
        EXPECT_EQ(settings->getFlushRate(), flushRate);
        EXPECT_EQ(settings->getAllowRunAction(), animate);
        EXPECT_EQ(settings->getShowScale(), showScale);
    }
};

// `shown` holds the captions in row order. The animation caption runs opposite to the stored flag:
// true shows "关闭" and false shows "开启", so it names what a press would do, while the other two
// rows name the current choice.
struct OpeningCase {
    const char* name;
    int flushRate;
    bool animate;
    int showScale;
    std::vector<std::string> shown;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const OpeningCase& c, std::ostream* os) {
    *os << c.name;
}

class GraphicOpeningTest : public GraphicSetTest,
                           public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(GraphicOpeningTest, TheOptionButtonsNameTheStoredChoices) {
    const OpeningCase& c = GetParam();
    setStore(c.flushRate, c.animate, c.showScale);
    GraphicPage page = open();
    EXPECT_EQ(options(), c.shown);
    EXPECT_EQ(button("btn_4")->getTitleText(), "确定");
    EXPECT_EQ(button("btn_5")->getTitleText(), "取消");
    // The tags count from 0 while the names count from 1, so btn_1 has tag 0 and btn_5 has tag 4.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(button(("btn_" + std::to_string(i + 1)).c_str())->getTag(), i);
    }
}

// The lambda turns each case name into a test name suffix, so names must be unique and made of
// plain letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Choices, GraphicOpeningTest,
    ::testing::Values(OpeningCase{"Defaults", 0, true, 0, {"流畅", "关闭", "原始大小"}},
                      OpeningCase{"AnimationOff", 1, false, 1, {"普通", "开启", "维持比例"}},
                      OpeningCase{"FitScreen", 0, true, 2, {"流畅", "关闭", "适应屏幕"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphicSetTest, ThePageCarriesItsTitleAndRowCaptions) {
    GraphicPage page = open();
    engine::Node* frame = popUpLayer()->getChildren().back()->getDescendantByName("Panel_16");
    const char* const captions[] = {"刷新频率:", "界面动画:", "显示比例:"};
    for (int row = 0; row < 3; ++row) {
        engine::Node* place = frame->getChildByName("label_" + std::to_string(row + 1));
        // The caption is the last child put on the layout's placeholder, so anything added to the
        // placeholder later would be picked up instead.
        auto* caption = dynamic_cast<engine::Label*>(place->getChildren().back());
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getString(), captions[row]);
        // Anchored at the middle of its right edge, a caption grows to the left, and captions of
        // different lengths end at the same x.
        EXPECT_EQ(caption->getAnchorPoint(), engine::Vec2(1, 0.5f));
    }
    engine::Node* title = frame->getChildByName("label_title");
    EXPECT_EQ(title->getColor(), engine::Color3B(117, 176, 136));
    auto* titleLabel = dynamic_cast<engine::Label*>(title->getChildren().back());
    ASSERT_NE(titleLabel, nullptr);
    EXPECT_EQ(titleLabel->getString(), "图像设置");
}

// `captions` and `values` are read with one index and must have the same length. Each list runs
// through a full cycle, so the last entry is the opening choice again.
struct CycleCase {
    const char* name;
    const char* button;
    const char* event;
    std::vector<std::string> captions;  // after each press
    std::vector<intptr_t> values;       // posted with each press
};

// googletest finds this overload through the namespace of its argument, so it has to stay beside
// CycleCase.
void PrintTo(const CycleCase& c, std::ostream* os) {
    *os << c.name;
}

class GraphicCycleTest : public GraphicSetTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(GraphicCycleTest, PressesCycleOnlyThePendingChoice) {
    const CycleCase& c = GetParam();
    GraphicPage page = open();
    // The save event is recorded as well, to show that cycling through a row asks for no save.
    engine::testing::EventRecorder& events = app().recordEvents({c.event, kSaveData});
    for (size_t i = 0; i < c.captions.size(); ++i) {
        press(c.button);
        EXPECT_EQ(optionText(button(c.button)), c.captions[i]) << "press " << i + 1;
        // The value travels as a pointer-sized integer in the event's user data. For the animation
        // row it is 1 once the pending choice is off: the first press shows "开启" and posts 1, the
        // second shows "关闭" and posts 0.
        EXPECT_EQ(events.lastUserData(c.event), data(c.values[i])) << "press " << i + 1;
    }
    EXPECT_EQ(events.count(c.event), c.captions.size());
    EXPECT_EQ(events.count(kSaveData), 0u);
    // These are also the values the cases start from, as no setStore() precedes open(). A row
    // press that wrote through would show up here for ShowScale only if it stored something other
    // than the final 0.
    expectStore(0, true, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GraphicCycleTest,
    ::testing::Values(
        CycleCase{
            "FlushRate", "btn_1", "EVENT_CLICK_GRAPHICSET_FLUSHRATE", {"普通", "流畅"}, {1, 0}},
        CycleCase{"Animate", "btn_2", "EVENT_CLICK_GRAPHICSET_ANIMATE", {"开启", "关闭"}, {1, 0}},
        CycleCase{"ShowScale",
                  "btn_3",
                  "EVENT_CLICK_GRAPHICSET_SHOWSCALE",
                  {"维持比例", "适应屏幕", "原始大小"},
                  {1, 2, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// From 0, true, 0 the presses lead to 1, false, 2: one step for the refresh rate, one for the
// animation and two for the scale (0, 1, 2).
TEST_F(GraphicSetTest, ConfirmStoresThePendingChoicesThenAsksForASaveThenCloses) {
    GraphicPage page = open();
    press("btn_1");
    press("btn_2");
    press("btn_3");
    press("btn_3");
    engine::testing::EventRecorder& events = app().recordEvents(kPageEvents);
    press("btn_4");
    expectStore(1, false, 2);
    // The order matters: the save request goes out before the confirm event, at which an opener
    // may already free the page.
    EXPECT_EQ(events.names(), (std::vector<std::string>{EVENT_CLICK_GRAPHICSET, kSaveData,
                                                        EVENT_CLICK_GRAPHICSET_CONFIRM}));
    EXPECT_EQ(events.lastUserData(kSaveData), nullptr);
    EXPECT_EQ(events.lastUserData(EVENT_CLICK_GRAPHICSET_CONFIRM), data(1));
}

TEST_F(GraphicSetTest, ConfirmWithoutChangesStillStoresAndAsksForASave) {
    setStore(1, true, 2);
    GraphicPage page = open();
    // The page opened with 1, so a confirm that skipped unchanged rows would leave this 0 in the
    // store.
    QorGlobalDefine::shared()->setFlushRate(0);  // changed behind the page's back
    engine::testing::EventRecorder& events = app().recordEvents(kPageEvents);
    press("btn_4");
    expectStore(1, true, 2);
    EXPECT_EQ(events.names(), (std::vector<std::string>{EVENT_CLICK_GRAPHICSET, kSaveData,
                                                        EVENT_CLICK_GRAPHICSET_CONFIRM}));
}

TEST_F(GraphicSetTest, CancelKeepsTheStoreAndTheFileAndOnlyCloses) {
    setStore(1, true, 1);
    GraphicPage page = open();
    press("btn_1");
    press("btn_2");
    press("btn_3");
    // Read after the row presses, so the comparison covers what the cancel press itself writes.
    const std::string fileBefore = localFile();
    engine::testing::EventRecorder& events = app().recordEvents(kPageEvents);
    press("btn_5");
    expectStore(1, true, 1);
    EXPECT_EQ(localFile(), fileBefore);
    EXPECT_EQ(events.names(),
              (std::vector<std::string>{EVENT_CLICK_GRAPHICSET, EVENT_CLICK_GRAPHICSET_CONFIRM}));
    // The payload tells the opener how the page closed: 0 for cancel, 1 for confirm.
    EXPECT_EQ(events.lastUserData(EVENT_CLICK_GRAPHICSET_CONFIRM), data(0));
}

TEST_F(GraphicSetTest, AnimationSwitchedOffShowsTheNextPageInPlaceAtOnce) {
    // Created directly, as open() would run the slide to its end before the starting position
    // could be checked.
    GraphicPage first(QorGraphicSetPanelController::create());
    engine::Node* frame = popUpLayer()->getChildren().back()->getDescendantByName("Panel_16");
    const engine::Vec2 place(40, 220);  // where the layout puts the frame
    // The slide starts one frame width to the right of the final place.
    EXPECT_EQ(frame->getPosition(), place + engine::Vec2(frame->getContentSize().width, 0));
    app().advanceSeconds(0.7);
    EXPECT_EQ(frame->getPosition(), place);

    press("btn_2");
    press("btn_4");
    // Takes the first page off the layer, so the lookups below find the second one. `frame`
    // pointed into the old page and is looked up again for the same reason.
    first.reset();
    EXPECT_FALSE(QorGlobalDefine::shared()->getAllowRunAction());

    GraphicPage second(QorGraphicSetPanelController::create());
    // A single frame is far too short for the slide, so standing in place now means that no slide
    // was run.
    app().advanceFrames(1);
    frame = popUpLayer()->getChildren().back()->getDescendantByName("Panel_16");
    EXPECT_EQ(frame->getPosition(), place);
    EXPECT_EQ(optionText(button("btn_2")), "开启");
}

}  // namespace
