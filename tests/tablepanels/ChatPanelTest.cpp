/*
 * Drives the online chat panel on a headless engine and checks what a player would see, hear and
 * send. Tests open the panel through a fresh controller, press its phrase buttons or touch beside
 * them, then read back button brightness, recorded events, click counts and layer contents. The
 * chosen phrase outlives the controller, so reopening within one test shows whether it was
 * remembered. Further suites reuse the same fixture in other window sizes to check the list's
 * height and the toast's offset.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Classes/Controller/QorOnlineChatPanelController.h"
#include "Classes/View/panel/QorOnlineChatPanel.h"
#include "TablePanelsFixture.h"

namespace {

// The chosen phrase travels as the event's user data, counted from 0, while the button names count
// from 1: pressing btn_4 posts 3.
const char* const kPhraseEvent = "EVENT_PLAYER_SELECT_ONLINE_CHAT_TEXT";

class ChatPanelTest : public TablePanelsFixture {
protected:
    explicit ChatPanelTest(const engine::Size& window = engine::Size(640, 960))
        : TablePanelsFixture(window) {}

    // Runs before the base fixture's destructor, so the controller is destroyed while the fixture
    // it was opened in still exists.
    ~ChatPanelTest() override { close(); }

    engine::Node* open() {
        // Ends the previous controller first, so a second call stands for a new visit to the panel
        // and the old controller is not leaked.
        close();
        m_controller = QorOnlineChatPanelController::create();
        return shownView(3);
    }

    void close() { qor::testing::closeController(m_controller); }

    // Which of the five phrases are bright, in order.
    static std::vector<bool> brightness(const engine::Node* panel) {
        std::vector<bool> bright;
        for (int i = 1; i <= 5; ++i) {
            bright.push_back(button(panel, "btn_" + std::to_string(i))->isBright());
        }
        return bright;
    }

    // The expected result for brightness(): index runs from 0 to 4 and is not range-checked.
    static std::vector<bool> onlyBright(int index) {
        std::vector<bool> bright(5, false);
        bright[index] = true;
        return bright;
    }

    // Owned by the fixture; close() releases it and sets it back to null, so closing twice does
    // nothing more.
    QorOnlineChatPanelController* m_controller = nullptr;
};

TEST_F(ChatPanelTest, FirstOpeningShowsPhraseZeroBrightAndTheButtonsTaggedByIndex) {
    engine::Node* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(brightness(panel), onlyBright(0));
    for (int i = 0; i < 5; ++i) {
        engine::ui::Button* b = button(panel, "btn_" + std::to_string(i + 1));
        EXPECT_EQ(b->getTag(), i);
        // The layout titles the phrases and keeps its own font.
        EXPECT_NE(b->getTitleText(), "");
        EXPECT_NE(b->getTitleFontName(), "fonts/Marker Felt.ttf");
    }
}

TEST_F(ChatPanelTest, ChosenPhraseIsPostedAndStaysBrightAtLaterOpenings) {
    engine::testing::EventRecorder& events = app().recordEvents({kPhraseEvent});
    engine::Node* panel = open();
    ASSERT_NE(panel, nullptr);
    press(button(panel, "btn_4"));
    ASSERT_EQ(events.count(kPhraseEvent), 1u);
    EXPECT_EQ(events.lastUserData(kPhraseEvent), data(3));
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(brightness(panel), onlyBright(3));

    // A new controller, as at the next table, remembers the choice.
    panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(brightness(panel), onlyBright(3));
}

// Brightness is checked after each phase of the touch, because a check after the release alone
// would miss a button that dims only while held.
TEST_F(ChatPanelTest, PressingTheBrightPhraseKeepsItBrightThroughThePress) {
    engine::Node* panel = open();
    ASSERT_NE(panel, nullptr);
    engine::ui::Button* first = button(panel, "btn_1");
    const engine::Vec2 centre = engine::testing::HeadlessApp::worldCentre(first);
    app().touchBegan(centre);
    EXPECT_EQ(brightness(panel), onlyBright(0));
    app().touchMoved(centre + engine::Vec2(2, 0));
    EXPECT_EQ(brightness(panel), onlyBright(0));
    app().touchEnded(centre);
    EXPECT_EQ(brightness(panel), onlyBright(0));
}

TEST_F(ChatPanelTest, CancelledPressPostsNothingYetRemembersThePhrase) {
    engine::testing::EventRecorder& events = app().recordEvents({kPhraseEvent});
    engine::Node* panel = open();
    ASSERT_NE(panel, nullptr);
    slideOff(button(panel, "btn_3"));
    EXPECT_EQ(events.count(kPhraseEvent), 0u);
    // The click and the new choice come although the touch ends outside the button; only the event
    // depends on where it ends.
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(brightness(panel), onlyBright(2));

    panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(brightness(panel), onlyBright(2));
}

TEST_F(ChatPanelTest, TouchBesideThePhrasesHidesThePanelAndGoesOnBelow) {
    engine::testing::EventRecorder& events = app().recordEvents({kPhraseEvent});
    int touchesBelow = 0;
    countTouchesBelow(&touchesBelow);

    engine::Node* panel = open();
    ASSERT_NE(panel, nullptr);
    // Well above the list, which stands low on the page.
    app().tap(engine::Vec2(320, 850));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(touchesBelow, 1);
    EXPECT_EQ(events.count(kPhraseEvent), 0u);
    // Hidden, not removed: the controller takes it away.
    EXPECT_EQ(shownView(3), panel);
    close();
    EXPECT_EQ(layer(3)->getChildrenCount(), 0u);
}

// The list is lifted by the bottom margin that the scaled page leaves in the window.
struct RaiseCase {
    const char* name;
    engine::Size window;
    float raise;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const RaiseCase& c, std::ostream* os) {
    *os << c.name;
}

class ChatRaiseTest : public ChatPanelTest, public ::testing::WithParamInterface<RaiseCase> {
protected:
    // GetParam() can be used this early because GoogleTest sets the parameter before it constructs
    // the test object.
    ChatRaiseTest() : ChatPanelTest(GetParam().window) {}
};

TEST_P(ChatRaiseTest, ListStandsAboveTheBottomMargin) {
    engine::Node* panel = open();
    ASSERT_NE(panel, nullptr);
    engine::Node* list = widget(panel, "Panel_1");
    // The layout's own height of 100 plus the margin, so 188 in the tall window and 340 in the
    // narrow one; the horizontal position stays at 30.
    EXPECT_FLOAT_EQ(list->getPositionY(), 100 + GetParam().raise);
    EXPECT_FLOAT_EQ(list->getPositionX(), 30);
}

// The page is 640 by 960, scaled to fit and centred. At 640 by 1136 the scale is 1 and (1136 -
// 960) / 2 leaves 88. At 320 by 960 the scale is 0.5, the page is 480 high and (960 - 480) / 2
// leaves 240. The last argument turns each name into part of the test's name, so names must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Windows, ChatRaiseTest,
                         ::testing::Values(RaiseCase{"DesignPage", engine::Size(640, 960), 0},
                                           RaiseCase{"Tall", engine::Size(640, 1136), 88},
                                           RaiseCase{"Narrow", engine::Size(320, 960), 240}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every label text under `node`, depth first.
void collectTexts(const engine::Node* node, std::vector<std::string>& texts) {
    // The node itself is examined before its children; it must not be null.
    if (const auto* label = dynamic_cast<const engine::Label*>(node)) {
        texts.push_back(label->getString());
    }
    for (const engine::Node* child : node->getChildren()) {
        collectTexts(child, texts);
    }
}

// Half the design size in both directions, so an offset that ignored the scale would show.
class ChatToastTest : public ChatPanelTest {
protected:
    ChatToastTest() : ChatPanelTest(engine::Size(320, 480)) {}
};

TEST_F(ChatToastTest, ShowItemShowsThePhraseBelowTheCentre) {
    engine::Node* panel = open();
    ASSERT_NE(panel, nullptr);
    m_controller->showItem(1);
    engine::Node* toast = shownView(5);
    ASSERT_NE(toast, nullptr);
    std::vector<std::string> texts;
    collectTexts(toast, texts);
    // Comparing whole vectors also requires that the toast holds exactly one label.
    EXPECT_EQ(texts, std::vector<std::string>{"不要走，决战到天亮！"});
    // 350 design units at the window's button scale of 0.5.
    EXPECT_EQ(toast->getPosition(), engine::Vec2(0, -175));
}

TEST_F(ChatPanelTest, LayoutWithoutContainerShowsNothingAndShowItemStillWorks) {
    // Must come before open(), which builds the panel from the layout.
    useLayoutsWithoutContainer();
    open();
    EXPECT_EQ(layer(3)->getChildrenCount(), 0u);
    EXPECT_TRUE(app().logContains("资源加载失败了！"));
    EXPECT_TRUE(app().logContains("聊天面板创建失败！"));
    m_controller->showItem(4);
    EXPECT_EQ(layer(5)->getChildrenCount(), 1u);
    // Repeated destruction must be harmless: close() calls destroy() a third time when the fixture
    // ends, then releases the controller.
    m_controller->destroy();
    m_controller->destroy();
}

}  // namespace
