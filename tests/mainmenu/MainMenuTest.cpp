/*
 * Checks the main menu: its layout, what its buttons and the back key do, and how it copes with
 * missing assets. Most tests start with launchGame(), act through presses, keys or posted events,
 * and then compare recorded events, click counts, host calls and the scene type. The menu layer
 * belongs to QorMainMenuLayerController and outlives a change of scene, so coming back must show
 * the same object. The broken asset tests skip the launch and ask the controller directly, because
 * the first request for the layer is what builds it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Classes/App/QorSceneController.h"
#include "Classes/Controller/QorMainMenuLayerController.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "ScreenFixture.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/EventRecorder.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetFinder.h"

namespace {

// Class path in the slash form that JNI uses; the signature "()V" given with it below means no
// arguments and no result.
const char* const kHostActivity = "com/vemo/tarnel/TarnelActivity";
// Posted to come back from the scene that button 2 opens, although its text speaks of the computer
// game.
const char* const kBack = "EVENT_CLICK_HUMAN_COMPUTER_SCENE_BACK";
const std::vector<std::string> kMenuEvents = {
    "EVENT_MAIN_MENU_HUMAN_COMPUTER", "EVENT_MAIN_MENU_HUMAN_HUMAN", "EVENT_MAIN_MENU_ONLINE"};

class MainMenuTest : public ScreenFixture {
protected:
    // The window size has to be known when ScreenFixture is constructed, so a test for another
    // size derives from this class and passes its own.
    explicit MainMenuTest(const engine::Size& window = engine::Size(640, 960))
        : ScreenFixture(window) {}

    // Asking for the layer can also build it: after a failed attempt the controller returns null,
    // and the next call tries again.
    static MainMenuLayer* menu() {
        return QorMainMenuLayerController::getInstance()->getMainMenuLayer();
    }
    // Numbers start at 1, as in the layout: button(1) seeks "Button_1". The cast gives null if the
    // widget found is not a button.
    static engine::ui::Button* button(int number) {
        return dynamic_cast<engine::ui::Button*>(
            engine::ui::WidgetFinder::seekWidgetByName(menu(), "Button_" + std::to_string(number)));
    }
    // The labels put on a button, in the order they were added.
    static std::vector<engine::Label*> titleLabels(const engine::Node* node) {
        std::vector<engine::Label*> labels;
        for (engine::Node* child : node->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) {
                labels.push_back(label);
            }
        }
        return labels;
    }
    static emGameSceneType sceneType() { return QorGlobalDefine::shared()->getGameSceneType(); }

    // Counts the host's exit calls.
    void registerExit() {
        // The callback writes to this fixture, so it is valid just for the test that registered
        // it. It has to be registered before the key is pressed, or the host call finds no method.
        engine::HostBridge::instance().registerStaticVoidMethod(kHostActivity, "doExit", "()V",
                                                                [this] { ++m_exits; });
    }

    int m_exits = 0;
};

class MainMenuOnTallWindowTest : public MainMenuTest {
protected:
    MainMenuOnTallWindowTest() : MainMenuTest(engine::Size(720, 1280)) {}
};

TEST_F(MainMenuOnTallWindowTest, ShowsTheBackgroundTheLogoAndThreeTitledButtons) {
    launchGame();
    ASSERT_NE(menu(), nullptr);
    const float bs = QorWindowUtil::button_scale;  // 1.125
    // Collected in child order, which the checks rely on: the background comes first, the logo
    // second.
    std::vector<engine::Sprite*> sprites;
    for (engine::Node* child : menu()->getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) {
            sprites.push_back(sprite);
        }
    }
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0]->getPosition(), engine::Vec2(360, 640));
    EXPECT_FLOAT_EQ(sprites[0]->getScaleX(), 720.0f / 640);
    EXPECT_FLOAT_EQ(sprites[0]->getScaleY(), 1280.0f / 960);
    // Six sevenths of the height, about 1097 of 1280.
    EXPECT_FLOAT_EQ(sprites[1]->getPositionY(), 1280.0f / 7 * 6);
    EXPECT_FLOAT_EQ(sprites[1]->getScale(), bs);

    engine::Node* container = engine::ui::WidgetFinder::seekWidgetByName(menu(), "Panel_1");
    ASSERT_NE(container, nullptr);
    EXPECT_FLOAT_EQ(container->getScale(), bs);
    // The container is centred by its scaled width. If it were 400 wide, half of it would be 400 *
    // 0.5 * 1.125 = 225 and its x 360 - 225 = 135.
    EXPECT_FLOAT_EQ(container->getPositionX(), 360 - container->getContentSize().width * 0.5f * bs);
    EXPECT_FLOAT_EQ(container->getPositionY(), 1280 * 0.28f);

    const char* const titles[] = {"人机对弈", "两人对弈", "联网对弈"};
    for (int i = 0; i < 3; ++i) {
        engine::ui::Button* b = button(i + 1);
        ASSERT_NE(b, nullptr) << i;
        // Tags count from 0 while the names count from 1, so "Button_1" carries tag 0.
        EXPECT_EQ(b->getTag(), i);
        // The layout's own title stays; the title is a label of its own on the button.
        EXPECT_EQ(b->getTitleText(), "");
        std::vector<engine::Label*> labels = titleLabels(b);
        ASSERT_EQ(labels.size(), 1u) << i;
        EXPECT_EQ(labels[0]->getString(), titles[i]);
        EXPECT_EQ(labels[0]->getFontKind(), engine::Label::FontKind::TTF);
        EXPECT_EQ(labels[0]->getFontName(), "fonts/Marker Felt.ttf");
        EXPECT_EQ(labels[0]->getFontSize(), 50);
        EXPECT_EQ(labels[0]->getPosition(), engine::Vec2(132, 47));
    }
}

// A button by its layout number, the one event it must send and the scene that follows.
struct PressCase {
    int button;
    const char* event;
    emGameSceneType scene;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const PressCase& c, std::ostream* os) {
    *os << "button " << c.button;
}

class MainMenuPressTest : public MainMenuTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(MainMenuPressTest, ClicksOnTouchDownAndGoesOnOnlyOnTouchUp) {
    launchGame();
    engine::testing::EventRecorder& events = app().recordEvents(kMenuEvents);
    // Clicks are compared with this starting value, so any counted during the launch do no harm.
    const int before = clicks();

    // Touch down gives the click and nothing else. The event and the change of scene wait for the
    // release, which in turn must not click again.
    pressDown(button(GetParam().button));
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_TRUE(events.records().empty());
    EXPECT_EQ(sceneType(), SCENE_MAIN_MENU);

    releaseOn(button(GetParam().button));
    EXPECT_EQ(clicks(), before + 1);
    // Fatal on a mismatch, because the next line reads the first record and needs it to exist.
    ASSERT_EQ(events.names(), std::vector<std::string>{GetParam().event});
    EXPECT_EQ(events.records()[0].userData, nullptr);
    EXPECT_EQ(sceneType(), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, MainMenuPressTest,
    ::testing::Values(PressCase{1, "EVENT_MAIN_MENU_HUMAN_COMPUTER", SCENE_HUMAN_COMPUTER},
                      PressCase{2, "EVENT_MAIN_MENU_HUMAN_HUMAN", SCENE_HUMAN_HUMAN},
                      PressCase{3, "EVENT_MAIN_MENU_ONLINE", SCENE_LOGIN}));

TEST_F(MainMenuTest, APressSlidOffTheButtonOnlyClicks) {
    launchGame();
    engine::testing::EventRecorder& events = app().recordEvents(kMenuEvents);
    const int before = clicks();
    // The finger goes down on the button but does not come up on it, so the click has been counted
    // and no event may follow.
    slideOff(button(1));
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_TRUE(events.records().empty());
    EXPECT_EQ(sceneType(), SCENE_MAIN_MENU);
}

struct OnlineCase {
    bool storedAutoLogin;
    emGameSceneType scene;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const OnlineCase& c, std::ostream* os) {
    *os << (c.storedAutoLogin ? "automatic login" : "no automatic login");
}

class MainMenuOnlineTest : public MainMenuTest, public ::testing::WithParamInterface<OnlineCase> {};

// The online button reads the account group from the file again, so what was stored there
// decides, not what the store held before.
TEST_P(MainMenuOnlineTest, FollowsTheAutomaticLoginStoredInTheFile) {
    launchGame();
    QorGlobalDefine* settings = QorGlobalDefine::shared();
    // The wanted value goes to the file and its opposite stays in memory. With true stored, memory
    // holds false at the press; reaching the hall then proves that the file was read.
    settings->setIsAutoLogin(GetParam().storedAutoLogin);
    ASSERT_TRUE(settings->exportOnlineData());
    settings->setIsAutoLogin(!GetParam().storedAutoLogin);

    press(button(3));
    EXPECT_EQ(sceneType(), GetParam().scene);
    // The press must have put the stored value back into memory. The flag checked next is read
    // with a default of true, so a key that was never written would fail too.
    EXPECT_EQ(settings->getIsAutoLogin(), GetParam().storedAutoLogin);
    // The hall takes the request at once; the login scene never sees it set.
    EXPECT_FALSE(engine::UserDefault::instance().getBoolForKey("IsFromMainMenuLayer", true));
}

INSTANTIATE_TEST_SUITE_P(Stored, MainMenuOnlineTest,
                         ::testing::Values(OnlineCase{true, SCENE_ONLINE_HALL},
                                           OnlineCase{false, SCENE_LOGIN}),
                         [](const ::testing::TestParamInfo<OnlineCase>& info) {
                             // GoogleTest allows no spaces in these names, so the text from
                             // PrintTo() cannot serve here.
                             return info.param.storedAutoLogin ? "AutoLogin" : "NoAutoLogin";
                         });

TEST_F(MainMenuTest, ComingBackShowsTheVerySameMenuWithNothingBuiltTwice) {
    registerExit();
    launchGame();
    MainMenuLayer* first = menu();
    const size_t children = first->getChildrenCount();

    // Leaves the menu and returns. Each 1.6 seconds let the change of scene run out before the
    // next step.
    press(button(2));
    app().advanceSeconds(1.6);
    post(kBack);
    app().advanceSeconds(1.6);

    engine::Node* shown = engine::Director::instance().getRunningScene()->getChildren().at(0);
    // The same pointer proves that the layer was kept. The child, label and listener counts then
    // show that showing it again added nothing to it.
    EXPECT_EQ(shown, first);
    EXPECT_EQ(menu(), first);
    EXPECT_EQ(first->getChildrenCount(), children);
    EXPECT_EQ(titleLabels(button(1)).size(), 1u);
    EXPECT_EQ(listeners("EVENT_MAIN_MENU_HUMAN_HUMAN"), 1u);
    // The buttons and the back key still work.
    app().pressBack();
    EXPECT_EQ(m_exits, 1);
    press(button(1));
    EXPECT_EQ(sceneType(), SCENE_HUMAN_COMPUTER);
}

// A raw key code and the number of exit calls its release must cause, 0 or 1.
struct KeyCase {
    int code;
    int exits;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << "key " << c.code;
}

class MainMenuKeyTest : public MainMenuTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(MainMenuKeyTest, OnlyTheBackKeysCallTheHostsExit) {
    registerExit();
    launchGame();
    // Forgets the host calls made during the launch, so the count at the end belongs to the key
    // alone.
    engine::HostBridge::instance().clearCalls();
    app().releaseKey(static_cast<engine::KeyCode>(GetParam().code));
    EXPECT_EQ(m_exits, GetParam().exits);
    // The full list of calls is counted, so a key with 0 exits may not call any other host method
    // either.
    EXPECT_EQ(engine::HostBridge::instance().getCalls().size(),
              static_cast<size_t>(GetParam().exits));
}

// 8, 9 and 11 lie right beside the codes that exit, which catches a check written as a range.
INSTANTIATE_TEST_SUITE_P(Codes, MainMenuKeyTest,
                         ::testing::Values(KeyCase{6, 1}, KeyCase{7, 1}, KeyCase{10, 1},
                                           KeyCase{8, 0}, KeyCase{9, 0}, KeyCase{11, 0}),
                         [](const ::testing::TestParamInfo<KeyCase>& info) {
                             return "Code" + std::to_string(info.param.code);
                         });

// The menu layer lives on while another scene is shown, so its key handling must not answer from
// there.
TEST_F(MainMenuTest, TheBackKeyOutsideTheMenuDoesNotExit) {
    registerExit();
    launchGame();
    QorSceneController::getInstance()->gotoSceneByType(SCENE_HUMAN_HUMAN);
    app().advanceSeconds(1.6);
    app().pressBack();
    EXPECT_EQ(m_exits, 0);
}

// No exit method is registered here. The call is still made and logged, but with found false, and
// the menu has to stay on screen.
TEST_F(MainMenuTest, WithoutTheHostsExitTheBackKeyChangesNothing) {
    launchGame();
    engine::HostBridge::instance().clearCalls();
    app().pressBack();
    ASSERT_EQ(engine::HostBridge::instance().getCalls().size(), 1u);
    EXPECT_FALSE(engine::HostBridge::instance().getCalls()[0].found);
    EXPECT_EQ(engine::Director::instance().getRunningScene()->getChildren().at(0), menu());
}

// Search paths that lack something the menu needs, and the log lines its failure must leave.
struct BrokenCase {
    const char* name;
    std::vector<std::string> searchPaths;
    std::vector<std::string> logLines;
};

void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

class BrokenMainMenuTest : public MainMenuTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenMainMenuTest, IsNotMadeAndTheNextCallTriesAgain) {
    // The two preparation steps are run by hand instead of launchGame(), so the search paths can
    // be changed before the menu is first asked for.
    QorWindowUtil::DoInit();
    QorLoadingUIResource::LoadUIResource();
    useSearchPaths(GetParam().searchPaths);

    // This call makes the first attempt to build the menu.
    EXPECT_EQ(menu(), nullptr);
    for (const std::string& line : GetParam().logLines) {
        EXPECT_TRUE(app().logContains(line)) << line;
    }
    // A failed attempt must not leave a popup layer registered, since it would belong to a menu
    // that does not exist.
    EXPECT_EQ(QorZorderLayerManager::getInstance()->m_pZorderLayer3, nullptr);

    // With the full resources back, the same controller must succeed, so the failure may not be
    // remembered.
    useSearchPaths({resources()});
    MainMenuLayer* layer = menu();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(QorZorderLayerManager::getInstance()->m_pZorderLayer3->getParent(), layer);
    // Held for the run, not by the autorelease pool.
    app().advanceFrames(1);
    // One frame empties the autorelease pool. A count of 1 is then the lasting hold alone; 2 would
    // mean one reference too many.
    EXPECT_EQ(layer->getReferenceCount(), 1u);
}

// The first case searches just the test directory, so the background is not found. The second adds
// the real resources behind it: the background now loads, but the layout from the test directory
// is found first and has no container.
INSTANTIATE_TEST_SUITE_P(
    Assets, BrokenMainMenuTest,
    ::testing::Values(BrokenCase{"NoBackground",
                                 {std::string(QOR_TEST_DATA_DIR) + "/no_container"},
                                 {"主菜单创建失败！"}},
                      BrokenCase{"NoContainer",
                                 {std::string(QOR_TEST_DATA_DIR) + "/no_container",
                                  std::string(QOR_SOURCE_DIR) + "/Resources"},
                                 {"按钮容器加载失败了！", "主菜单创建失败！"}}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

}  // namespace
