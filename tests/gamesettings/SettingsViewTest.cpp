/*
 * Checks two settings panels on their own: each fixture creates one, configures it and hangs it on
 * the pop-up layer, and the tests read its widgets or send it touches through the headless app.
 * The first panel answers a press with a posted event, which a recorder collects; the second calls
 * a callback given for each button, whose calls the fixture gathers in a vector. Reading
 * takeClicks() also resets it, so tests call it once beforehand to drop clicks from earlier steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/View/panel/QorFunctionSetPanel.h"
#include "Classes/View/panel/QorSetPanel.h"
#include "SettingsFixture.h"

namespace {

using engine::ui::Widget;

// The label added last among `node`'s children (after a text widget's own one), or null.
engine::Label* childLabel(const engine::Node* node) {
    // Each label found replaces the one before, so the last in child order wins; it stays null
    // when there is no label among the direct children.
    engine::Label* last = nullptr;
    for (engine::Node* child : node->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) {
            last = label;
        }
    }
    return last;
}

class SetPanelViewTest : public SettingsFixture {
protected:
    SetPanelViewTest() {
        panel = QorSetPanel::create();
        // With these arguments Button_1 must read 显示, the text the table test expects for value 1
        // of row 0, and Button_2 must read 中级.
        panel->settingButton(0, 1, 3);
        popupLayer()->addChild(panel);
    }

    engine::Node* container() const {
        return engine::ui::WidgetFinder::seekWidgetByName(panel, "Panel_1");
    }

    QorSetPanel* panel = nullptr;
};

TEST_F(SetPanelViewTest, LabelsItsRowsAndButtonsFromTheValuesItIsGiven) {
    const char* const names[] = {"Button_1", "Button_2", "Button_3", "Button_4"};
    for (int i = 0; i < 4; ++i) {
        engine::ui::Button* b = button(panel, names[i]);
        // Fatal, because the next lines dereference the button; the name is printed to tell which
        // pass of the loop failed.
        ASSERT_NE(b, nullptr) << names[i];
        EXPECT_EQ(b->getTag(), i);
        EXPECT_EQ(b->getTitleFontName(), "fonts/Marker Felt.ttf");
        EXPECT_EQ(b->getTitleFontSize(), 42);
    }
    EXPECT_EQ(buttonLabel(button(panel, "Button_1")), "显示");
    EXPECT_EQ(buttonLabel(button(panel, "Button_2")), "中级");
    EXPECT_EQ(childLabel(button(panel, "Button_2"))->getPosition(), engine::Vec2(110, 28));
    // The last two buttons carry their text as the button's own title, while the row buttons above
    // are read through their labels.
    EXPECT_EQ(button(panel, "Button_3")->getTitleText(), "确定");
    EXPECT_EQ(button(panel, "Button_4")->getTitleText(), "取消");

    engine::Node* box = container();
    EXPECT_EQ(childLabel(box->getChildByName("Label_1"))->getString(), "落子步数:");
    EXPECT_EQ(childLabel(box->getChildByName("Label_2"))->getString(), "电脑提示:");
    EXPECT_EQ(box->getChildByName("Label_2")->getPosition(), engine::Vec2(193, 247));
    engine::Node* title = box->getChildByName("Label_title");
    EXPECT_EQ(title->getColor(), engine::Color3B(117, 176, 136));
    EXPECT_EQ(childLabel(title)->getString(), "游戏设置");
    EXPECT_EQ(childLabel(title)->getFontSize(), 50);
}

// Each row's caption stands level with the row's value button, not half a line below it.
TEST_F(SetPanelViewTest, CaptionsStandLevelWithTheirRowButtons) {
    engine::Node* box = container();
    const char* const rows[][2] = {{"Label_1", "Button_1"}, {"Label_2", "Button_2"}};
    for (const auto& row : rows) {
        // The caption is a child of its text widget and the button is not, so their local
        // positions can't be compared; world boxes put both in one coordinate system. The middles
        // may differ by up to 3 units.
        const engine::Rect caption =
            childLabel(box->getChildByName(row[0]))->getBoundingBoxInWorld();
        const engine::Rect value = button(panel, row[1])->getBoundingBoxInWorld();
        EXPECT_NEAR(caption.getMidY(), value.getMidY(), 3.0f) << row[0];
    }
}

TEST_F(SetPanelViewTest, RowTextsFollowTheirTables) {
    struct Case {
        int row;
        int value;
        const char* button;
        std::string text;
    };
    // Value 7 of row 1 and value -1 of row 0 have no entry in their tables and must give an empty
    // text.
    const Case cases[] = {
        {0, 0, "Button_1", "不显示"}, {0, 1, "Button_1", "显示"},     {1, 0, "Button_2", "新手"},
        {1, 4, "Button_2", "高级"},   {1, 6, "Button_2", "特级大师"}, {1, 7, "Button_2", ""},
        {0, -1, "Button_1", ""},
    };
    for (const Case& c : cases) {
        // One panel serves all cases, so a call must also replace what the previous one wrote:
        // Button_1 goes from 不显示 to 显示 and is finally emptied by -1.
        panel->setButtonText(c.row, c.value);
        EXPECT_EQ(buttonLabel(button(panel, c.button)), c.text) << c.row << "/" << c.value;
    }
}

TEST_F(SetPanelViewTest, APressClicksOnTouchDownAndPostsItsIndexOnReleaseInside) {
    engine::testing::EventRecorder& presses = app().recordEvents({"EVENT_CLICK_GAMESET"});
    const char* const names[] = {"Button_1", "Button_2", "Button_3", "Button_4"};
    // The index has pointer width because the event carries it as its user data, not as a pointer
    // to a number.
    for (intptr_t i = 0; i < 4; ++i) {
        takeClicks();
        engine::ui::Button* b = button(panel, names[i]);
        app().touchBegan(engine::testing::HeadlessApp::worldCentre(b));
        EXPECT_EQ(takeClicks(), 1u);
        // Still the count from the earlier passes: at i = 2 two events have been posted, and the
        // third may come only with the release below.
        EXPECT_EQ(presses.count("EVENT_CLICK_GAMESET"), static_cast<size_t>(i));
        app().touchEnded(engine::testing::HeadlessApp::worldCentre(b));
        EXPECT_EQ(presses.lastUserData("EVENT_CLICK_GAMESET"), data(i));
    }
    EXPECT_EQ(presses.count("EVENT_CLICK_GAMESET"), 4u);

    // A touch that slides off its button, or is cancelled, only clicks.
    for (bool cancel : {false, true}) {
        engine::ui::Button* b = button(panel, "Button_1");
        app().touchBegan(engine::testing::HeadlessApp::worldCentre(b));
        if (cancel) {
            app().touchCancelled(engine::testing::HeadlessApp::worldCentre(b));
        } else {
            // The point (5, 5) lies outside the buttons, so the release there must not count as a
            // press.
            app().touchMoved(engine::Vec2(5, 5));
            app().touchEnded(engine::Vec2(5, 5));
        }
        EXPECT_EQ(takeClicks(), 1u);
    }
    // Unchanged since the four full presses: neither the cancelled touch nor the one that slid off
    // has posted anything.
    EXPECT_EQ(presses.count("EVENT_CLICK_GAMESET"), 4u);
}

TEST_F(SetPanelViewTest, ATouchBesideTheButtonsIsSwallowedWithoutAnyEvent) {
    engine::testing::EventRecorder& presses = app().recordEvents({"EVENT_CLICK_GAMESET"});
    takeClicks();
    app().tap(engine::Vec2(5, 5));
    EXPECT_EQ(presses.records().size(), 0u);
    EXPECT_EQ(takeClicks(), 0u);
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(SetPanelViewTest, AnIndexOutsideTheButtonsIsIgnored) {
    for (int index : {-1, 4}) {
        // -1 and 4 are the nearest indices outside the four buttons, 0 to 3. Had one been taken
        // for a real button, its title might now be X.
        panel->addPanelListener(index, "X", nullptr);
    }
    EXPECT_EQ(button(panel, "Button_3")->getTitleText(), "确定");
    EXPECT_EQ(button(panel, "Button_4")->getTitleText(), "取消");
}

class FunctionSetPanelViewTest : public SettingsFixture {
protected:
    FunctionSetPanelViewTest() {
        panel = QorFunctionSetPanel::create();
        // Both buttons share this callback and are told apart by the sender's tag. It captures the
        // fixture, so it must not run after the fixture is gone.
        auto callback = [this](engine::Ref* sender, Widget::TouchEventType type) {
            calls.push_back({static_cast<engine::Node*>(sender)->getTag(), type});
        };
        panel->addBtnPanelListener(0, "图像设置", callback);
        panel->addBtnPanelListener(1, "声音设置", callback);
        popupLayer()->addChild(panel);
    }

    struct Call {
        int tag;
        Widget::TouchEventType type;
    };
    QorFunctionSetPanel* panel = nullptr;
    // In order of arrival; a full press adds two entries, BEGAN and then ENDED.
    std::vector<Call> calls;
};

TEST_F(FunctionSetPanelViewTest, TitlesTagsAndBindsItsTwoButtons) {
    const char* const names[] = {"Button_1", "Button_2"};
    const char* const titles[] = {"图像设置", "声音设置"};
    for (int i = 0; i < 2; ++i) {
        engine::ui::Button* b = button(panel, names[i]);
        EXPECT_EQ(b->getTag(), i);
        EXPECT_EQ(b->getTitleFontName(), "fonts/Marker Felt.ttf");
        EXPECT_EQ(b->getTitleFontSize(), 42);
        ASSERT_NE(childLabel(b), nullptr);
        EXPECT_EQ(childLabel(b)->getString(), titles[i]);
        EXPECT_EQ(childLabel(b)->getPosition(), engine::Vec2(98, 28));
    }
    press(button(panel, "Button_2"));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].tag, 1);
    EXPECT_EQ(calls[0].type, Widget::TouchEventType::BEGAN);
    EXPECT_EQ(calls[1].type, Widget::TouchEventType::ENDED);
}

TEST_F(FunctionSetPanelViewTest, AnIndexOutsideTheButtonsLeavesEveryButtonUntouched) {
    const char* const names[] = {"Button_1", "Button_2"};
    // Child counts taken before the bad calls; a label added to a button by mistake would raise
    // its count.
    size_t children[2];
    for (int i = 0; i < 2; ++i) {
        children[i] = button(panel, names[i])->getChildrenCount();
    }
    for (int index : {2, -1}) {
        // This callback records tag -1, so if it were bound to a real button, the presses below
        // would show it in the calls.
        panel->addBtnPanelListener(index, "X", [this](engine::Ref*, Widget::TouchEventType) {
            calls.push_back({-1, Widget::TouchEventType::BEGAN});
        });
    }
    for (int i = 0; i < 2; ++i) {
        engine::ui::Button* b = button(panel, names[i]);
        EXPECT_EQ(b->getTag(), i);
        EXPECT_EQ(b->getChildrenCount(), children[i]);
        press(b);
    }
    // Two presses with two calls each; entries 0 and 2 are the BEGAN calls of the first and the
    // second button.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].tag, 0);
    EXPECT_EQ(calls[2].tag, 1);
}

TEST_F(FunctionSetPanelViewTest, ATouchBesideTheButtonsIsTakenAndReportedAlsoWhileHidden) {
    engine::testing::EventRecorder& touches = app().recordEvents({"EVENT_CLICK_FUNCTIONSET_TOUCH"});
    takeClicks();
    app().tap(engine::Vec2(5, 5));
    EXPECT_EQ(touches.count("EVENT_CLICK_FUNCTIONSET_TOUCH"), 1u);
    EXPECT_EQ(touches.lastUserData("EVENT_CLICK_FUNCTIONSET_TOUCH"), nullptr);
    // Hiding the panel does not stop it from taking touches: the second tap must raise the count
    // from 1 to 2.
    panel->setVisible(false);
    app().tap(engine::Vec2(5, 5));
    EXPECT_EQ(touches.count("EVENT_CLICK_FUNCTIONSET_TOUCH"), 2u);
    EXPECT_EQ(takeClicks(), 0u);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
