#include "DesktopInput.h"

#include <SDL.h>

#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/EditBox.h"

using engine::TouchPhase;
using engine::ui::EditBox;

namespace {

engine::EventDispatcher& dispatcher() {
    return engine::Director::instance().getEventDispatcher();
}

}  // namespace

bool DesktopInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && !m_pressed) {
                m_pressed = true;
                dispatcher().dispatchTouch(
                    TouchPhase::BEGAN,
                    toPoints(event.button.windowID, event.button.x, event.button.y));
            }
            return true;
        case SDL_MOUSEMOTION:
            if (m_pressed) {
                dispatcher().dispatchTouch(
                    TouchPhase::MOVED,
                    toPoints(event.motion.windowID, event.motion.x, event.motion.y));
            }
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && m_pressed) {
                m_pressed = false;
                dispatcher().dispatchTouch(
                    TouchPhase::ENDED,
                    toPoints(event.button.windowID, event.button.x, event.button.y));
            }
            return true;
        case SDL_TEXTINPUT:
            EditBox::insertText(event.text.text);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(event);
            return true;
        default:
            return false;
    }
}

void DesktopInput::handleKey(const SDL_Event& event) {
    SDL_Keycode key = event.key.keysym.sym;
    bool down = event.type == SDL_KEYDOWN;
    if (EditBox::getFocused()) {
        // While a box has the focus, Backspace deletes (repeating while held) and Return ends
        // the input; neither reaches the game as a key.
        if (down && key == SDLK_BACKSPACE) {
            EditBox::deleteBackward();
        } else if (down && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) {
            EditBox::insertText("\n");
        }
        if (key == SDLK_BACKSPACE || key == SDLK_RETURN || key == SDLK_KP_ENTER) {
            return;
        }
    }
    if ((key == SDLK_ESCAPE || key == SDLK_BACKSPACE) && !event.key.repeat) {
        if (down) {
            dispatcher().dispatchKeyPressed(engine::KeyCode::BACK);
        } else {
            dispatcher().dispatchKeyReleased(engine::KeyCode::BACK);
        }
    }
}

engine::Vec2 DesktopInput::toPoints(int windowId, int x, int y) const {
    int wide = 0;
    int high = 0;
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (window) {
        SDL_GetWindowSize(window, &wide, &high);
    }
    if (wide <= 0 || high <= 0) {
        return engine::Vec2(static_cast<float>(x), m_points.height - y);
    }
    return engine::Vec2(x * m_points.width / wide, (high - y) * m_points.height / high);
}
