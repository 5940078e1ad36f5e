/*
 * Opens the online help panel through its controller in a headless scene and checks its text
 * lines, hidden slider, confirm button, slide-in and removal. The tests go through open(), which
 * closes the panel before it, creates a controller with the channel text and returns the single
 * view on layer 3, or null. From there they find widgets by layout name, send touches and read
 * back recorded events. The controller pointer is the shared state that close() clears.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Classes/Controller/QorOnlineHelpPanelController.h"
#include "Classes/Data/QorPreLoadingWord.h"
#include "Classes/View/panel/QorOnlineHelpPanel.h"
#include "TablePanelsFixture.h"
#include "engine/ui/Slider.h"

namespace {

const char* const kConfirm = "EVENT_CLICK_ONLINE_HELP_CONFIRM_BUTTON";

class HelpPanelTest : public TablePanelsFixture {
protected:
    // Runs before the base fixture destroys the app, so the controller is closed while the scene
    // still exists.
    ~HelpPanelTest() override { close(); }

    engine::Node* open(const std::string& text) {
        close();
        m_controller = QorOnlineHelpPanelController::create(text);
        return shownView(3);
    }

    void close() { qor::testing::closeController(m_controller); }

    // Keeps one entry per child: a child that is no label becomes null instead of being skipped,
    // so the size and the indexes still match the panel. A missing container gives an empty list.
    static std::vector<engine::Label*> contentLines(const engine::Node* panel) {
        std::vector<engine::Label*> lines;
        engine::Node* content = widget(panel, "lbl_content");
        if (content == nullptr) {
            return lines;
        }
        for (engine::Node* child : content->getChildren()) {
            lines.push_back(dynamic_cast<engine::Label*>(child));
        }
        return lines;
    }

    QorOnlineHelpPanelController* m_controller = nullptr;
};

class HelpContentTest : public HelpPanelTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HelpContentTest, SixLinesStandOneUnderAnotherWithTheChannelLineLast) {
    engine::Node* panel = open(GetParam());
    ASSERT_NE(panel, nullptr);
    std::vector<engine::Label*> lines = contentLines(panel);
    ASSERT_EQ(lines.size(), 6u);
    QorPreLoadingWord* words = QorPreLoadingWord::getInstance();
    // The channel line has eight leading spaces, so an empty channel still gives a sixth line of
    // blanks.
    const std::vector<std::string> expected = {
        words->getWord(1), words->getWord(2), words->getWord(3),
        words->getWord(4), words->getWord(5), std::string("        ") + GetParam()};
    const bool heading[] = {true, false, true, false, true, false};
    float top = 1000;
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(lines[i], nullptr);
        EXPECT_EQ(lines[i]->getString(), expected[i]);
        EXPECT_EQ(lines[i]->getFontName(), "Arial");
        EXPECT_EQ(lines[i]->getFontSize(), heading[i] ? 30 : 26);
        EXPECT_EQ(lines[i]->getColor(),
                  heading[i] ? engine::Color3B(255, 255, 0) : engine::Color3B(255, 255, 255));
        EXPECT_EQ(lines[i]->getDimensions(), engine::Size());
        EXPECT_EQ(lines[i]->getAnchorPoint(), engine::Vec2(0, 1));
        EXPECT_EQ(lines[i]->getPosition(), engine::Vec2(0, top));
        // The anchor is the top left corner, so the next top lies one height and 25 points lower,
        // with the fraction dropped: a height of 34.5 under 1000 gives 940.5, then 940.
        top = std::trunc(top - lines[i]->getContentSize().height - 25);
    }
    // The rules and the scoring run over many lines, and the gaps follow their heights.
    EXPECT_GT(lines[1]->getContentSize().height, 10 * lines[0]->getContentSize().height);
    EXPECT_GT(lines[3]->getContentSize().height, 4 * lines[0]->getContentSize().height);
    // Literals are needed here because the loop takes its expectations from getWord() and would
    // accept wrong words that the panel shows as well.
    EXPECT_EQ(expected[0], "胜负规则:");
    EXPECT_EQ(expected[2], "积分计算规则:");
    EXPECT_EQ(expected[4], "渠道号:");
}

INSTANTIATE_TEST_SUITE_P(Channels, HelpContentTest,
                         ::testing::Values("", "官方渠道 qor-desktop 1.0 外 u",
                                           "a very long channel line that is never shortened at "
                                           "all however wide it grows on the page"));

TEST_F(HelpPanelTest, SliderIsHiddenAtTwelvePercent) {
    engine::Node* panel = open("x");
    ASSERT_NE(panel, nullptr);
    auto* slider = dynamic_cast<engine::ui::Slider*>(widget(panel, "Slider_1"));
    ASSERT_NE(slider, nullptr);
    EXPECT_FALSE(slider->isVisible());
    EXPECT_EQ(slider->getPercent(), 12);
}

// A press that slides off counts a click but posts nothing; the full press brings the clicks to 2
// and posts the event at its release.
TEST_F(HelpPanelTest, ConfirmPostsNullOnceAtTheEndAndNothingWhenCancelled) {
    engine::testing::EventRecorder& events = app().recordEvents({kConfirm});
    engine::Node* panel = open("x");
    ASSERT_NE(panel, nullptr);
    engine::ui::Button* confirm = button(panel, "btn_1");
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getTitleFontName(), "fonts/Marker Felt.ttf");
    EXPECT_EQ(confirm->getTitleText(), "确定");

    slideOff(confirm);
    EXPECT_EQ(events.count(kConfirm), 0u);
    EXPECT_EQ(clicks(), 1);

    const engine::Vec2 centre = engine::testing::HeadlessApp::worldCentre(confirm);
    app().touchBegan(centre);
    EXPECT_EQ(events.count(kConfirm), 0u);
    app().touchEnded(centre);
    ASSERT_EQ(events.count(kConfirm), 1u);
    EXPECT_EQ(events.lastUserData(kConfirm), nullptr);
    EXPECT_EQ(clicks(), 2);
}

TEST_F(HelpPanelTest, SlidesInFromTheRightWhenPanelAnimationIsOn) {
    // Has to be set before open(), because the frame already stands at its starting place when
    // open() returns.
    QorGlobalDefine::shared()->setAllowRunAction(true);
    engine::Node* panel = open("x");
    ASSERT_NE(panel, nullptr);
    engine::Node* frame = widget(panel, "Panel_1");
    const float home = 40;
    // With a frame 560 wide, x would run from 600 to 40.
    EXPECT_FLOAT_EQ(frame->getPositionX(), home + frame->getContentSize().width);
    app().advanceSeconds(0.7);
    EXPECT_FLOAT_EQ(frame->getPositionX(), home);
}

TEST_F(HelpPanelTest, DestroyRemovesThePanelAndIsHarmlessTwice) {
    ASSERT_NE(open("x"), nullptr);
    // destroy() leaves the pointer set, so close() still gets this controller afterwards.
    m_controller->destroy();
    m_controller->destroy();
    EXPECT_EQ(layer(3)->getChildrenCount(), 0u);
}

TEST_F(HelpPanelTest, LayoutWithoutContainerShowsNothing) {
    useLayoutsWithoutContainer();
    EXPECT_EQ(open("x"), nullptr);
    EXPECT_TRUE(app().logContains("按钮容器加载失败了！"));
}

}  // namespace
