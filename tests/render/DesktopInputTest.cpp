/*
 * Feeds hand-made SDL events to the desktop host's input code and checks what comes out at the
 * game's end. The fixture's listeners turn touches and key releases into short strings in `seen`,
 * so a test compares one ordered list. Events go either straight to `input` through send(), or
 * through a DesktopEvents built on that same `input`, which also handles window events and
 * quitting. Window coordinates have y growing downwards, while the game's points have y growing
 * upwards, so expected values are flipped.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "DesktopEvents.h"
#include "DesktopInput.h"
#include "engine/base/Application.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerKeyboard.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/EditBox.h"
#include "tests/support/EngineSuiteTest.h"

using namespace engine;

namespace {

// A running scene on a 480 x 720 window, with listeners that note what reaches the game.
class DesktopInputTest : public qor::testing::EngineSuiteTest {
protected:
    void SetUp() override {
        Scene* scene = Scene::create();
        Director::instance().runWithScene(scene);
        EventDispatcher& dispatcher = Director::instance().getEventDispatcher();
        auto* touches = EventListenerTouchOneByOne::create();
        // The began callback has to return a bool, the claim on the touch; note() gives true, so
        // the moves and the end of that touch are delivered here too.
        touches->onTouchBegan = [this](Touch* t, Event*) { return note("began", t); };
        touches->onTouchMoved = [this](Touch* t, Event*) { note("moved", t); };
        touches->onTouchEnded = [this](Touch* t, Event*) { note("ended", t); };
        dispatcher.addEventListenerWithSceneGraphPriority(touches, scene);
        auto* keys = EventListenerKeyboard::create();
        // Only releases are noted, so a key pressed and let go leaves at most one entry.
        keys->onKeyReleased = [this](KeyCode code, Event*) {
            seen.push_back("key " + std::to_string(static_cast<int>(code)));
        };
        dispatcher.addEventListenerWithFixedPriority(keys, 1);
        m_keys = keys;
        m_touches = touches;
        app.advanceFrames(1);
    }
    // The listeners note into this fixture: none may outlive it.
    void TearDown() override {
        EventDispatcher& dispatcher = Director::instance().getEventDispatcher();
        dispatcher.removeEventListener(m_keys);
        dispatcher.removeEventListener(m_touches);
    }

    // Coordinates are cut to whole points, which keeps the expected strings free of float
    // formatting.
    bool note(const std::string& phase, Touch* touch) {
        seen.push_back(phase + " " + std::to_string(static_cast<int>(touch->getLocation().x)) +
                       "," + std::to_string(static_cast<int>(touch->getLocation().y)));
        return true;
    }

    // SDL_Event is a union: a motion event keeps its position in `motion`, a button event in
    // `button`, so the position must go into the member that matches the type. Coordinates are
    // window pixels from the top left.
    static SDL_Event mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }

    // data1 and data2 carry the new width and height for a size change; the other window events
    // sent here leave them 0.
    static SDL_Event window(Uint8 what, int data1 = 0, int data2 = 0) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.data1 = data1;
        e.window.data2 = data2;
        return e;
    }

    static SDL_Event key(Uint32 type, SDL_Keycode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        return e;
    }

    // The text sits in a fixed array inside the event, so sizeof gives its capacity; a longer text
    // would be cut there and still end in a null.
    static SDL_Event typed(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
        return e;
    }

    void send(const std::vector<SDL_Event>& events) {
        for (const SDL_Event& e : events) {
            input.handle(e);
        }
    }

    // Members are built in this order, before SetUp runs, so the headless app exists by the time
    // SetUp uses the director.
    engine::testing::HeadlessApp app{Size(480, 720)};
    DesktopInput input{Size(480, 720)};
    std::vector<std::string> seen;

private:
    EventListener* m_keys = nullptr;
    EventListener* m_touches = nullptr;
};

}  // namespace

TEST_F(DesktopInputTest, TheMouseIsOneTouchWithYFlipped) {
    // The first and last motions come with no button held and leave no trace. The press at y 20
    // from the top becomes 720 - 20 = 700 from the bottom.
    send({mouse(SDL_MOUSEMOTION, 5, 5), mouse(SDL_MOUSEBUTTONDOWN, 10, 20),
          mouse(SDL_MOUSEMOTION, 30, 40), mouse(SDL_MOUSEBUTTONUP, 50, 60),
          mouse(SDL_MOUSEMOTION, 70, 80)});
    EXPECT_EQ(seen, (std::vector<std::string>{"began 10,700", "moved 30,680", "ended 50,660"}));
}

TEST_F(DesktopInputTest, TouchesMapOntoThePageAsItIsFittedAndTheBarsTakeNone) {
    // The 480 x 720 page on a 960 x 360 window: 240 x 360 pixels from x 360, two points a pixel.
    input.setWindowSize(960, 360);
    // The press at 480,180 lies 120 pixels into the page, so x is 120 * 2 = 240 and y is 720 - 180
    // * 2 = 360. The release on pixel row 359 gives 720 - 718 = 2, not 0.
    send({mouse(SDL_MOUSEBUTTONDOWN, 480, 180), mouse(SDL_MOUSEMOTION, 600, 0),
          mouse(SDL_MOUSEBUTTONUP, 360, 359)});
    EXPECT_EQ(seen, (std::vector<std::string>{"began 240,360", "moved 480,720", "ended 0,2"}));

    // A press on a bar goes nowhere, nor does what follows it.
    seen.clear();
    // x 100 is left of the page, which starts at 360. The later events are on the page, but
    // without an accepted press they belong to no touch.
    send({mouse(SDL_MOUSEBUTTONDOWN, 100, 180), mouse(SDL_MOUSEMOTION, 480, 180),
          mouse(SDL_MOUSEBUTTONUP, 480, 180)});
    EXPECT_TRUE(seen.empty());

    // A touch begun on the page and released on a bar ends there, off the page.
    send({mouse(SDL_MOUSEBUTTONDOWN, 400, 100), mouse(SDL_MOUSEBUTTONUP, 900, 100)});
    ASSERT_EQ(seen.size(), 2u);
    // (400 - 360) * 2 = 80 across. The release gives (900 - 360) * 2 = 1080, past the page's width
    // of 480: the position is not clamped, but the touch still gets its end.
    EXPECT_EQ(seen[0], "began 80,520");
    EXPECT_EQ(seen[1], "ended 1080,520");

    // A window with no room for the page takes no touch.
    seen.clear();
    input.setWindowSize(960, 0);
    send({mouse(SDL_MOUSEBUTTONDOWN, 0, 0), mouse(SDL_MOUSEBUTTONUP, 0, 0)});
    EXPECT_TRUE(seen.empty());
}

namespace {

// An application that notes what the host asks of it.
class NotingApp : public Application {
public:
    bool launch() override { return true; }
    void enterBackground() override { calls.push_back("background"); }
    void enterForeground() override { calls.push_back("foreground"); }
    void requestQuit() override { calls.push_back("quit"); }
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(DesktopInputTest, WindowEventsReachTheGameAndCallForRedrawing) {
    NotingApp game;
    // Sharing the fixture's `input` is what lets a resize handled here change where later mouse
    // events land.
    DesktopEvents events(game, input);
    EXPECT_FALSE(events.takeRedraw());

    for (Uint8 what : {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_EXPOSED}) {
        events.handle(window(what));
        EXPECT_TRUE(events.takeRedraw());
        // Taking the redraw also clears it, so the second call answers false.
        EXPECT_FALSE(events.takeRedraw());
    }

    // Minimised twice, restored twice: one trip to the background and back.
    events.handle(window(SDL_WINDOWEVENT_MINIMIZED));
    events.handle(window(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(events.isInBackground());
    events.handle(window(SDL_WINDOWEVENT_RESTORED));
    events.handle(window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(events.isInBackground());
    EXPECT_TRUE(events.takeRedraw());

    // A new size is redrawn and moves the touches with the page.
    events.handle(window(SDL_WINDOWEVENT_SIZE_CHANGED, 960, 360));
    EXPECT_TRUE(events.takeRedraw());
    events.handle(mouse(SDL_MOUSEBUTTONDOWN, 480, 180));
    events.handle(mouse(SDL_MOUSEBUTTONUP, 480, 180));
    EXPECT_EQ(seen, (std::vector<std::string>{"began 240,360", "ended 240,360"}));

    // The window manager's close, and a second one: the game is asked once.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    events.handle(quit);
    events.handle(quit);
    // A direct request counts with the two SDL_QUIT events: three askings, one "quit" in the list.
    events.requestQuit();
    EXPECT_EQ(game.calls, (std::vector<std::string>{"background", "foreground", "quit"}));
}

TEST_F(DesktopInputTest, EscapeAndBackspaceAreTheBackKeyWithoutAFocusedBox) {
    send({key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_ESCAPE),
          key(SDL_KEYDOWN, SDLK_BACKSPACE), key(SDL_KEYUP, SDLK_BACKSPACE),
          key(SDL_KEYUP, SDLK_a)});
    // Both keys arrive as the same code, once for each release; the release of A gives no entry.
    EXPECT_EQ(seen, (std::vector<std::string>{"key 6", "key 6"}));
}

TEST_F(DesktopInputTest, TypingGoesToTheFocusedBoxAndBackspaceDeletesThere) {
    ui::EditBox* box = ui::EditBox::create(Size(200, 40));
    Director::instance().getRunningScene()->addChild(box);
    box->beginEditing();
    // Backspace removes the whole character 五, three bytes in UTF-8, not its last byte: "ab五"
    // becomes "ab", and "c" makes "abc".
    send({typed("ab"), typed("五"), key(SDL_KEYDOWN, SDLK_BACKSPACE),
          key(SDL_KEYUP, SDLK_BACKSPACE), typed("c")});
    EXPECT_EQ(box->getText(), "abc");
    EXPECT_TRUE(seen.empty());

    // Return ends the input; Backspace is the back key again.
    send({key(SDL_KEYDOWN, SDLK_RETURN), key(SDL_KEYUP, SDLK_RETURN),
          key(SDL_KEYDOWN, SDLK_BACKSPACE), key(SDL_KEYUP, SDLK_BACKSPACE), typed("d")});
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(box->getText(), "abc");
    // One entry, from Backspace: Return was used up by the box, and the "d" typed after it went
    // nowhere.
    EXPECT_EQ(seen, std::vector<std::string>{"key 6"});
}
