/*
 * Tests the two information strips of an online table, the player's own at the bottom and the
 * opponent's at the top. Their controllers copy nickname, score, colour and clock times from the
 * shared player and table data into the panels, so a test changes that data and then calls an
 * update method or dispatches NET_EVENT_BEGIN. Buttons, flags and bubbles are reached by widget
 * name, and presses are followed through recorded events. The strips do not watch the data: until
 * an update, they keep showing the old values.
 */
#include "Classes/Controller/QorGameOppoInfoPanelController.h"
#include "Classes/Controller/QorGamePlayerInfoPanelController.h"
#include "Classes/View/panel/QorGameOppoInfoPanel.h"
#include "Classes/View/panel/QorGamePlayerInfoPanel.h"
#include "TableFixture.h"

namespace {

const std::vector<std::string> kStripEvents = {
    "EVENT_CLICK_ONLINE_MATCH_CHAT_BUTTON", "EVENT_CLICK_ONLINE_MATCH_MENU_BUTTON",
    "EVENT_CLICK_ONLINE_OPPO_MATCH_FLAG", "EVENT_CLICK_ONLINE_PLAYER_MATCH_FLAG"};

// Both strips as the table scene opens them: own strip first, buttons off until a game begins.
class PlayerStripTest : public TableFixture {
protected:
    // The data is filled in before the controllers are created, because a new strip shows it
    // without a further update. nRoundTime counts minutes and nActionTime seconds, so 20 and 90
    // appear as 20:00 and 01:30.
    PlayerStripTest() {
        table()->nRoundTime = 20;
        table()->nActionTime = 90;
        me()->strNick = "me";
        me()->nScore = 1200;
        m_mine = QorGamePlayerInfoPanelController::create();
        m_mine->setBtnEnable(false);
        m_oppo = QorGameOppoInfoPanelController::create();
        m_oppo->setBtnEnable(false);
    }
    ~PlayerStripTest() override {
        // The casts give both list entries the same pointer type, without which the loop over the
        // braced list would not compile.
        for (QorGameInfoPanelController* controller :
             {static_cast<QorGameInfoPanelController*>(m_mine),
              static_cast<QorGameInfoPanelController*>(m_oppo)}) {
            controller->destroy();
            controller->release();
        }
    }

    static QorGameInfoPanel* myStrip() { return viewOn<QorGamePlayerInfoPanel>(2); }
    static QorGameInfoPanel* oppoStrip() { return viewOn<QorGameOppoInfoPanel>(2); }
    // Lines count from 1. The text is not in the widget lbl_k itself but in a label that must be
    // its first child.
    static const engine::Label* lineLabel(engine::Node* strip, int k) {
        engine::Node* holder =
            engine::ui::WidgetFinder::seekWidgetByName(strip, "lbl_" + std::to_string(k));
        return dynamic_cast<const engine::Label*>(holder->getChildren().at(0));
    }
    static std::string line(engine::Node* strip, int k) { return lineLabel(strip, k)->getString(); }
    static const int LINE_COUNT = QorGameInfoPanel::LINE_COUNT;
    // Joins the names of the visible flags with a plus sign. Comparing the result with a single
    // name thus also proves that the other two are hidden: two visible flags would give
    // btn_black+btn_no, for example.
    static std::string shownFlags(engine::Node* strip) {
        std::string shown;
        for (const char* flag : {"btn_black", "btn_white", "btn_no"}) {
            if (button(strip, flag)->isVisible()) {
                shown += shown.empty() ? flag : std::string("+") + flag;
            }
        }
        return shown;
    }
    static engine::Node* bubble(engine::Node* strip, const char* name) {
        return engine::ui::WidgetFinder::seekWidgetByName(strip, name);
    }
    // The ready and countdown labels, in that order, in the strip's bubble `name`.
    static std::vector<engine::Label*> bubbleLabels(engine::Node* strip, const char* name) {
        // The search for the slot starts at the bubble and not at the strip, so the labels belong
        // to the bubble asked for. A child that is no label would appear as a null entry.
        std::vector<engine::Label*> labels;
        engine::Node* slot =
            engine::ui::WidgetFinder::childByName(bubble(strip, name), "lbl_paopao");
        for (engine::Node* child : slot->getChildren()) {
            labels.push_back(dynamic_cast<engine::Label*>(child));
        }
        return labels;
    }

    QorGamePlayerInfoPanelController* m_mine;
    QorGameOppoInfoPanelController* m_oppo;
};

TEST_F(PlayerStripTest, TheStripsFrameTheBoardWithTheirOwnButtons) {
    ASSERT_NE(myStrip(), nullptr);
    ASSERT_NE(oppoStrip(), nullptr);
    EXPECT_EQ(myStrip()->getPosition(), engine::Vec2(0, 0));
    // The top strip is placed by its lower edge: 960 - 90 = 870.
    EXPECT_EQ(oppoStrip()->getPosition(), engine::Vec2(0, 960 - 90));
    EXPECT_EQ(button(myStrip(), "btn_1")->getTitleText(), "菜单");
    EXPECT_EQ(button(oppoStrip(), "btn_1")->getTitleText(), "聊天");
    EXPECT_EQ(line(myStrip(), 1), "me");
    EXPECT_EQ(line(myStrip(), 2), "1200");
    EXPECT_EQ(line(myStrip(), 3), "20:00");
    EXPECT_EQ(line(myStrip(), 4), "01:30");
}

TEST_F(PlayerStripTest, LinesAreSystemTextsWithNicknameGreenAndScoreOrange) {
    // Indexed by k - 1, one entry for each line: nickname, score and the two clocks. A larger
    // LINE_COUNT needs more entries here, or the loop reads past the array.
    const engine::Color3B colours[] = {engine::Color3B(0, 255, 0), engine::Color3B(255, 127, 0),
                                       engine::Color3B(), engine::Color3B()};
    for (int k = 1; k <= LINE_COUNT; ++k) {
        const engine::Label* label = lineLabel(oppoStrip(), k);
        EXPECT_EQ(label->getFontKind(), engine::Label::FontKind::SYSTEM);
        EXPECT_EQ(label->getFontName(), "Arial");
        EXPECT_EQ(label->getColor(), colours[k - 1]) << k;
        EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0, 0.5f));
    }
}

class NarrowPlayerStripTest : public TableFixture {
protected:
    NarrowPlayerStripTest() : TableFixture(engine::Size(480, 960)) {}
};

TEST_F(NarrowPlayerStripTest, TheOpponentsStripHangs90ScaledUnitsBelowTheTop) {
    QorGamePlayerInfoPanelController* mine = QorGamePlayerInfoPanelController::create();
    QorGameOppoInfoPanelController* other = QorGameOppoInfoPanelController::create();
    QorGameInfoPanel* own = viewOn<QorGamePlayerInfoPanel>(2);
    QorGameInfoPanel* top = viewOn<QorGameOppoInfoPanel>(2);
    ASSERT_NE(own, nullptr);
    ASSERT_NE(top, nullptr);
    EXPECT_FLOAT_EQ(own->getScale(), 0.75f);
    EXPECT_FLOAT_EQ(top->getScale(), 0.75f);
    EXPECT_EQ(own->getPosition(), engine::Vec2(0, 0));
    // The strip's height shrinks with its scale, so it starts at 960 - 67.5 = 892.5 and still
    // touches the top edge.
    EXPECT_EQ(top->getPosition(), engine::Vec2(0, 960 - 90 * 0.75f));
    mine->destroy();
    other->destroy();
    mine->release();
    other->release();
}

TEST_F(PlayerStripTest, ScoreLineShowsNothingForZeroAndKeepsTheSign) {
    // Zero gives an empty line, not the digit 0; negative scores keep their minus sign.
    const std::pair<int, const char*> cases[] = {{0, ""}, {1500, "1500"}, {-20, "-20"}};
    for (const auto& c : cases) {
        oppo()->nScore = c.first;
        m_oppo->updateOppoInfo();
        EXPECT_EQ(line(oppoStrip(), 2), c.second) << c.first;
    }
}

TEST_F(PlayerStripTest, LongNicknamesAreCutToWholeCharacters) {
    const std::string han = "汉";
    auto repeat = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += s;
        return out;
    };
    // The rows fit a limit of 24 in which a Han character counts as two: 12 of them just fit, 13
    // do not. A name that is too long is then cut by its UTF-8 bytes, three for this character, so
    // 13 shrink to 8, which is 24 bytes. With 23 letters in front, byte 24 falls inside the first
    // Han character; that one is kept whole, giving 26 bytes.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(24, 'a'), std::string(24, 'a')},
        {std::string(25, 'a'), std::string(24, 'a')},
        {repeat(han, 12), repeat(han, 12)},
        {repeat(han, 13), repeat(han, 8)},
        {std::string(23, 'a') + han + han, std::string(23, 'a') + han},
    };
    for (const auto& c : cases) {
        me()->strNick = c.first;
        m_mine->updateMyInfo();
        EXPECT_EQ(line(myStrip(), 1), c.second) << c.first;
    }
}

TEST_F(PlayerStripTest, ClocksShowMinutesAndSecondsWithoutWrapping) {
    struct Case {
        int roundMinutes, actionSeconds;
        const char *game, *step;
    };
    // Minutes do not roll over into hours: 120 stays 120:00.
    const Case cases[] = {{20, 90, "20:00", "01:30"}, {120, 0, "120:00", "00:00"}};
    for (const Case& c : cases) {
        table()->nRoundTime = c.roundMinutes;
        table()->nActionTime = c.actionSeconds;
        m_oppo->updateOppoInfo();
        m_mine->updateMyInfo();
        for (QorGameInfoPanel* strip : {oppoStrip(), myStrip()}) {
            EXPECT_EQ(line(strip, 3), c.game);
            EXPECT_EQ(line(strip, 4), c.step);
        }
    }
    // Setting the times directly changes this strip alone; the opponent's still shows 120:00 from
    // the last row above.
    m_mine->setRoundTime("09:59");
    m_mine->setActionTime("00:07");
    EXPECT_EQ(line(myStrip(), 3), "09:59");
    EXPECT_EQ(line(myStrip(), 4), "00:07");
    EXPECT_EQ(line(oppoStrip(), 3), "120:00");
}

TEST_F(PlayerStripTest, TheFlagShowsTheColourOrNone) {
    // 0 is black and 1 is white; other values, negative ones included, show the flag for no
    // colour.
    const std::pair<int, const char*> cases[] = {
        {0, "btn_black"}, {1, "btn_white"}, {2, "btn_no"}, {7, "btn_no"}, {-1, "btn_no"}};
    for (const auto& c : cases) {
        me()->nColor = c.first;
        m_mine->updateMyInfo();
        EXPECT_EQ(shownFlags(myStrip()), c.second) << c.first;
    }
}

TEST_F(PlayerStripTest, AnEmptySeatShowsOnlyTheTableClocks) {
    oppo()->strNick = "rival";
    oppo()->nScore = 1300;
    oppo()->nColor = 1;
    m_oppo->updateOppoInfo();
    // The seat is filled and shown first so that the reset has old text to clear. The clocks stay
    // because their times come from the table and not from the player.
    oppo()->reset();
    m_oppo->updateOppoInfo();
    EXPECT_EQ(line(oppoStrip(), 1), "");
    EXPECT_EQ(line(oppoStrip(), 2), "");
    EXPECT_EQ(line(oppoStrip(), 3), "20:00");
    EXPECT_EQ(line(oppoStrip(), 4), "01:30");
    EXPECT_EQ(shownFlags(oppoStrip()), "btn_no");
}

TEST_F(PlayerStripTest, AGameBeginningSetsEachStripsFlagFromItsPlayer) {
    me()->nColor = 1;
    oppo()->nColor = 0;
    // Setting nColor alone changes nothing on screen. Both strips react to the same begin event,
    // but each reads the colour of its own player.
    EXPECT_EQ(shownFlags(myStrip()), "btn_no");
    dispatcher().dispatchCustomEvent("NET_EVENT_BEGIN");
    EXPECT_EQ(shownFlags(myStrip()), "btn_white");
    EXPECT_EQ(shownFlags(oppoStrip()), "btn_black");
    // Lines are not refilled by the begin event.
    EXPECT_EQ(line(oppoStrip(), 1), "");
}

TEST_F(PlayerStripTest, EachStripUsesItsOwnBubble) {
    struct Case {
        engine::Node* strip;
        const char* used;
        const char* unused;
        engine::Vec2 labelsAt;
    };
    const Case cases[] = {{myStrip(), "paopao_up", "paopao_down", engine::Vec2(81, 56)},
                          {oppoStrip(), "paopao_down", "paopao_up", engine::Vec2(80, 55)}};
    // The bottom strip's bubble is the upper one and the top strip's the lower one. The ready and
    // countdown labels share one position, which works because only one of them is visible at a
    // time.
    m_mine->showReady();
    m_oppo->showReady();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.used);
        EXPECT_TRUE(bubble(c.strip, c.used)->isVisible());
        EXPECT_FALSE(bubble(c.strip, c.unused)->isVisible());
        const std::vector<engine::Label*> labels = bubbleLabels(c.strip, c.used);
        ASSERT_EQ(labels.size(), 2u);
        EXPECT_EQ(labels[0]->getString(), "准备");
        EXPECT_EQ(labels[0]->getColor(), engine::Color3B(0, 0, 0));
        EXPECT_EQ(labels[1]->getColor(), engine::Color3B(255, 0, 0));
        EXPECT_EQ(labels[0]->getPosition(), c.labelsAt);
        EXPECT_EQ(labels[1]->getPosition(), c.labelsAt);
    }
}

TEST_F(PlayerStripTest, TheBubbleShowsEitherReadyOrTheCountdown) {
    const std::vector<engine::Label*> labels = bubbleLabels(myStrip(), "paopao_up");
    engine::Label* ready = labels.at(0);
    engine::Label* count = labels.at(1);
    engine::Node* used = bubble(myStrip(), "paopao_up");
    EXPECT_FALSE(used->isVisible());
    // Seconds appear without padding, and 0 is still shown: reaching zero does not hide the
    // bubble, a separate call does.
    for (int seconds : {30, 7, 0}) {
        m_mine->showCountDown(seconds);
        EXPECT_TRUE(used->isVisible());
        EXPECT_FALSE(ready->isVisible());
        EXPECT_TRUE(count->isVisible());
        EXPECT_EQ(count->getString(), std::to_string(seconds));
    }
    m_mine->showReady();
    EXPECT_TRUE(ready->isVisible());
    EXPECT_FALSE(count->isVisible());
    m_mine->hideCountDown();
    EXPECT_FALSE(used->isVisible());
    m_mine->showReady();
    // hideRead() on this controller and hideReady() on the opponent's hide the whole bubble, as
    // hideCountDown() does, whichever of the two labels was showing.
    m_mine->hideRead();
    EXPECT_FALSE(used->isVisible());
    m_oppo->showCountDown(12);
    m_oppo->hideReady();
    EXPECT_FALSE(bubble(oppoStrip(), "paopao_down")->isVisible());
}

TEST_F(PlayerStripTest, ButtonsPostOnlyWhileEnabledAndFlagsAlways) {
    engine::testing::EventRecorder& events = app().recordEvents(kStripEvents);
    // Colours are assigned first so that the flags pressed below are the visible ones, btn_black
    // above and btn_white on the own strip.
    oppo()->nColor = 0;
    m_oppo->updateOppoInfo();
    me()->nColor = 1;
    m_mine->updateMyInfo();

    clearSounds();
    press(button(myStrip(), "btn_1"));
    press(button(oppoStrip(), "btn_1"));
    // A disabled button neither posts nor clicks.
    EXPECT_TRUE(events.records().empty());
    EXPECT_EQ(clicks(), 0u);

    press(button(myStrip(), "btn_white"));
    press(button(oppoStrip(), "btn_black"));
    // A flag ignores setBtnEnable() and sends its player's colour as the event's data.
    EXPECT_EQ(events.lastUserData("EVENT_CLICK_ONLINE_PLAYER_MATCH_FLAG"), data(1));
    EXPECT_EQ(events.lastUserData("EVENT_CLICK_ONLINE_OPPO_MATCH_FLAG"), data(0));
    EXPECT_EQ(clicks(), 2u);

    m_mine->setBtnEnable(true);
    m_oppo->setBtnEnable(true);
    events.clear();
    press(button(myStrip(), "btn_1"));
    press(button(oppoStrip(), "btn_1"));
    EXPECT_EQ(events.names(), (std::vector<std::string>{"EVENT_CLICK_ONLINE_MATCH_MENU_BUTTON",
                                                        "EVENT_CLICK_ONLINE_MATCH_CHAT_BUTTON"}));
    EXPECT_EQ(events.lastUserData("EVENT_CLICK_ONLINE_MATCH_MENU_BUTTON"), data(0));
}

TEST_F(PlayerStripTest, ATouchDraggedOffAButtonOrFlagPostsNothing) {
    engine::testing::EventRecorder& events = app().recordEvents(kStripEvents);
    m_oppo->setBtnEnable(true);
    clearSounds();
    dragOff(button(oppoStrip(), "btn_1"));
    // The opponent has no colour yet, so btn_no is the flag on show. As with the button, the click
    // sounds but no event follows.
    dragOff(button(oppoStrip(), "btn_no"));
    EXPECT_EQ(clicks(), 2u);
    EXPECT_TRUE(events.records().empty());
}

TEST_F(PlayerStripTest, DestroyedStripsAreGoneAndDeaf) {
    // The strips are taken down by two different methods, while the controllers live on until the
    // fixture releases them. The begin event and the later calls must therefore cope with a
    // missing strip; getting to the end of the test is the check.
    m_mine->destroyGamePlayerInfoPanel();
    m_oppo->destroy();
    EXPECT_EQ(myStrip(), nullptr);
    EXPECT_EQ(oppoStrip(), nullptr);
    me()->nColor = 0;
    dispatcher().dispatchCustomEvent("NET_EVENT_BEGIN");
    m_mine->updateMyInfo();
    m_mine->showReady();
}

TEST(PlayerStripLayoutTest, ALayoutWithoutContainerGivesNoStrip) {
    engine::testing::HeadlessApp app;
    // Without the button container in the layout, both strip classes return null from create() and
    // log the reason.
    engine::FileUtils::instance().setSearchPaths({std::string(QOR_TEST_DATA_DIR)});
    EXPECT_EQ(QorGameOppoInfoPanel::create(), nullptr);
    EXPECT_EQ(QorGamePlayerInfoPanel::create(), nullptr);
    EXPECT_TRUE(app.logContains("按钮容器加载失败了！"));
}

}  // namespace
