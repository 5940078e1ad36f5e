#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "DesktopInput.h"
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
        touches->onTouchBegan = [this](Touch* t, Event*) { return note("began", t); };
        touches->onTouchMoved = [this](Touch* t, Event*) { note("moved", t); };
        touches->onTouchEnded = [this](Touch* t, Event*) { note("ended", t); };
        dispatcher.addEventListenerWithSceneGraphPriority(touches, scene);
        auto* keys = EventListenerKeyboard::create();
        keys->onKeyReleased = [this](KeyCode code, Event*) {
            seen.push_back("key " + std::to_string(static_cast<int>(code)));
        };
        dispatcher.addEventListenerWithFixedPriority(keys, 1);
        app.advanceFrames(1);
    }

    bool note(const std::string& phase, Touch* touch) {
        seen.push_back(phase + " " + std::to_string(static_cast<int>(touch->getLocation().x)) +
                       "," + std::to_string(static_cast<int>(touch->getLocation().y)));
        return true;
    }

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

    static SDL_Event key(Uint32 type, SDL_Keycode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        return e;
    }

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

    engine::testing::HeadlessApp app{Size(480, 720)};
    DesktopInput input{Size(480, 720)};
    std::vector<std::string> seen;
};

}  // namespace

TEST_F(DesktopInputTest, TheMouseIsOneTouchWithYFlipped) {
    send({mouse(SDL_MOUSEMOTION, 5, 5), mouse(SDL_MOUSEBUTTONDOWN, 10, 20),
          mouse(SDL_MOUSEMOTION, 30, 40), mouse(SDL_MOUSEBUTTONUP, 50, 60),
          mouse(SDL_MOUSEMOTION, 70, 80)});
    EXPECT_EQ(seen, (std::vector<std::string>{"began 10,700", "moved 30,680", "ended 50,660"}));
}

TEST_F(DesktopInputTest, EscapeAndBackspaceAreTheBackKeyWithoutAFocusedBox) {
    send({key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_ESCAPE),
          key(SDL_KEYDOWN, SDLK_BACKSPACE), key(SDL_KEYUP, SDLK_BACKSPACE),
          key(SDL_KEYUP, SDLK_a)});
    EXPECT_EQ(seen, (std::vector<std::string>{"key 6", "key 6"}));
}

TEST_F(DesktopInputTest, TypingGoesToTheFocusedBoxAndBackspaceDeletesThere) {
    ui::EditBox* box = ui::EditBox::create(Size(200, 40));
    Director::instance().getRunningScene()->addChild(box);
    box->beginEditing();
    send({typed("ab"), typed("五"), key(SDL_KEYDOWN, SDLK_BACKSPACE),
          key(SDL_KEYUP, SDLK_BACKSPACE), typed("c")});
    EXPECT_EQ(box->getText(), "abc");
    EXPECT_TRUE(seen.empty());

    // Return ends the input; Backspace is the back key again.
    send({key(SDL_KEYDOWN, SDLK_RETURN), key(SDL_KEYUP, SDLK_RETURN),
          key(SDL_KEYDOWN, SDLK_BACKSPACE), key(SDL_KEYUP, SDLK_BACKSPACE), typed("d")});
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(box->getText(), "abc");
    EXPECT_EQ(seen, std::vector<std::string>{"key 6"});
}
