/*
 * Runs the same tests over two choosers, one for the computer's level and one for the board size.
 * Each chooser is created with the option to mark, put on the pop-up layer, and answers with a
 * custom event whose user data is the chosen index, or the number of options when the player
 * touches outside. Removing the chooser is left to its owner, so the fixture plays that part with
 * a listener on the answer event.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Classes/View/panel/QorAiLevelPanel.h"
#include "Classes/View/panel/QorPadSizePanel.h"
#include "Classes/View/panel/UINewGamePanel.h"
#include "NewGameFixture.h"
#include "engine/testing/EventRecorder.h"

namespace {

const char* const kLevel = "EVENT_CLICK_HUMAN_COMPUTER_SCENE_NEWGAME_LEVEL";
const char* const kSize = "EVENT_CLICK_HUMAN_COMPUTER_SCENE_NEWGAME_SIZE";

// One of the two choosers, made on its own as its owners make it.
struct Chooser {
    // The button names are the format followed by a number from 1, while tags and answers count
    // from 0. The count has to equal the number of texts, and it is also the answer that means no
    // choice.
    const char* name;
    std::function<QorBasePanel*(int)> create;
    const char* buttonFormat;
    int count;
    const char* answerEvent;
    std::vector<std::string> texts;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Chooser. Without
// it, a failing parameter would be printed as raw bytes.
void PrintTo(const Chooser& chooser, std::ostream* os) {
    *os << chooser.name;
}

const Chooser kChoosers[] = {
    {"level",
     [](int v) -> QorBasePanel* { return QorAiLevelPanel::create(v); },
     "btn_",
     7,
     kLevel,
     {"新手", "入门", "初级", "中级", "高级", "大师", "特级大师"}},
    {"size",
     [](int v) -> QorBasePanel* { return QorPadSizePanel::create(v); },
     "Button_",
     4,
     kSize,
     {"13 X 13", "15 X 15", "17 X 17", "19 X 19"}},
};

class ChoicePanelTest : public NewGameFixture, public ::testing::WithParamInterface<Chooser> {
protected:
    // Shows the chooser marking `chosen` on the pop-up layer and removes it on any answer, as
    // its owners do.
    QorBasePanel* show(int chosen) {
        // The listener keeps a plain pointer to this chooser, and m_remover remembers only the
        // latest listener. A test that shows several choosers must remove each listener before the
        // next call.
        QorBasePanel* chooser = GetParam().create(chosen);
        EXPECT_NE(chooser, nullptr);
        popupLayer()->addChild(chooser);
        m_remover = dispatcher().addCustomEventListener(
            GetParam().answerEvent, [chooser](engine::EventCustom*) {
                if (chooser->getParent() != nullptr) {
                    chooser->removeFromParentAndCleanup(true);
                }
            });
        return chooser;
    }
    engine::ui::Button* option(QorBasePanel* chooser, int index) {
        // Index 0 is "btn_1" for the level and "Button_1" for the size.
        const std::string name = GetParam().buttonFormat + std::to_string(index + 1);
        return button(chooser, "Panel_1", name.c_str());
    }
    std::vector<engine::Color3B> colours(QorBasePanel* chooser) {
        std::vector<engine::Color3B> found;
        for (int i = 0; i < GetParam().count; ++i) {
            found.push_back(valueLabel(option(chooser, i))->getColor());
        }
        return found;
    }

    engine::EventListenerCustom* m_remover = nullptr;
};

const engine::Color3B kMarked(221, 221, 51);
const engine::Color3B kWhite(255, 255, 255);

TEST_P(ChoicePanelTest, TheOptionItOpensWithIsMarkedAndTheOthersAreWhite) {
    const Chooser& c = GetParam();
    // Both values fit either chooser: with 7 levels and 4 sizes, 3 is a middle level and the last
    // size.
    for (int chosen : {1, 3}) {
        QorBasePanel* chooser = show(chosen % c.count);
        std::vector<engine::Color3B> expected(c.count, kWhite);
        expected[chosen % c.count] = kMarked;
        EXPECT_EQ(colours(chooser), expected);
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(valueLabel(option(chooser, i))->getString(), c.texts[i]);
            EXPECT_EQ(option(chooser, i)->getTag(), i);
            // The text belongs on the value label; a title on the button as well would show it
            // twice.
            EXPECT_TRUE(option(chooser, i)->getTitleText().empty());
        }
        chooser->removeFromParentAndCleanup(true);
        dispatcher().removeEventListener(m_remover);
    }
}

TEST_P(ChoicePanelTest, OpenedOutsideItsOptionsAllAreWhiteAndAPressStillAnswers) {
    const Chooser& c = GetParam();
    engine::testing::EventRecorder& answers = app().recordEvents({c.answerEvent});
    // 9 lies past the end of both choosers, so no option matches and none is marked.
    QorBasePanel* chooser = show(9);
    EXPECT_EQ(colours(chooser), std::vector<engine::Color3B>(c.count, kWhite));
    // Forgets earlier sounds, so that the count below belongs to this press alone.
    clearSounds();
    press(option(chooser, 2));
    EXPECT_EQ(clicks(), 1u);
    EXPECT_EQ(answers.names(), std::vector<std::string>{c.answerEvent});
    EXPECT_EQ(answers.lastUserData(c.answerEvent), data(2));
    EXPECT_EQ(chooser->getParent(), nullptr);
}

TEST_P(ChoicePanelTest, ATouchThatSlidesOffAButtonAnswersNothingAndTheChooserStays) {
    const Chooser& c = GetParam();
    engine::testing::EventRecorder& answers = app().recordEvents({c.answerEvent});
    QorBasePanel* chooser = show(0);
    clearSounds();
    // The click sounds when the touch begins, so one is counted although the press is then
    // abandoned. An answer needs the touch to end on the button.
    app().touchBegan(engine::testing::HeadlessApp::worldCentre(option(chooser, 1)));
    app().touchMoved(engine::Vec2(5, 5));
    app().touchEnded(engine::Vec2(5, 5));
    EXPECT_EQ(clicks(), 1u);
    EXPECT_TRUE(answers.records().empty());
    EXPECT_EQ(chooser->getParent(), popupLayer());
}

TEST_P(ChoicePanelTest, ATouchOutsideItsFrameAnswersNoChoiceAndReachesNothingBelow) {
    const Chooser& c = GetParam();
    engine::testing::EventRecorder& answers = app().recordEvents({c.answerEvent});
    // A button on the strip layer below, under the touched point.
    engine::ui::Button* below = engine::ui::Button::create();
    below->setContentSize(engine::Size(100, 100));
    below->setPosition(engine::Vec2(50, 50));
    bool belowTouched = false;
    below->addTouchEventListener(
        [&belowTouched](engine::Ref*, engine::ui::Widget::TouchEventType) { belowTouched = true; });
    below->setTouchEnabled(true);
    QorZorderLayerManager::getInstance()->m_pZorderLayer2->addChild(below);
    QorBasePanel* chooser = show(0);
    clearSounds();

    app().touchBegan(engine::Vec2(50, 50));
    // The answer comes on touching down, and the chooser is already gone when the finger lifts.
    // The rest of that touch must still not fall through to the button below. The value is 7 for
    // the level and 4 for the size, one past the last index.
    EXPECT_EQ(answers.names(), std::vector<std::string>{c.answerEvent});
    EXPECT_EQ(answers.lastUserData(c.answerEvent), data(c.count));
    EXPECT_EQ(chooser->getParent(), nullptr);
    app().touchEnded(engine::Vec2(50, 50));
    EXPECT_FALSE(belowTouched);
    EXPECT_EQ(clicks(), 0u);
    EXPECT_EQ(answers.records().size(), 1u);
}

TEST_P(ChoicePanelTest, WithPanelAnimationOnItComesInFromTheRightElseAtOnce) {
    for (bool animate : {false, true}) {
        store()->setAllowRunAction(animate);
        QorBasePanel* chooser = show(0);
        engine::Node* frame = chooser->getDescendantByName("Panel_1");
        // With animation the frame starts one frame width to the right of its place. A frame of
        // width 300 meant for x 100 would start at 400 and end at 400 - 300 = 100. Without
        // animation it stands at its place from the start.
        const engine::Vec2 place =
            frame->getPosition() - engine::Vec2(animate ? frame->getContentSize().width : 0, 0);
        app().advanceSeconds(0.7);
        EXPECT_EQ(frame->getPosition(), place) << "animate " << animate;
        EXPECT_TRUE(chooser->getTouchEffect());
        chooser->removeFromParentAndCleanup(true);
        dispatcher().removeEventListener(m_remover);
    }
}

TEST_P(ChoicePanelTest, WithoutItsFrameTheLayoutYieldsNoChooser) {
    // Replaces the search paths instead of adding to them, so the layout can only come from the
    // test data, where the frame is absent. Creation must then give null and log the failure.
    engine::FileUtils::instance().setSearchPaths({std::string(QOR_TEST_DATA_DIR)});
    EXPECT_EQ(GetParam().create(0), nullptr);
    EXPECT_TRUE(app().logContains("按钮容器加载失败了！"));
}

INSTANTIATE_TEST_SUITE_P(Choosers, ChoicePanelTest, ::testing::ValuesIn(kChoosers),
                         [](const ::testing::TestParamInfo<Chooser>& info) {
                             // Ends the test names in "level" or "size" instead of a number.
                             // GoogleTest allows only letters, digits and underscores here.
                             return std::string(info.param.name);
                         });

}  // namespace
