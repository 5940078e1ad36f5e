/*
 * Turns SDL mouse, keyboard and text events into engine touches, back-key events and edit box
 * input. Mouse positions are mapped through the current page fit, so after a resize setWindowSize
 * has to run before later mouse events are handled. The pressed flag ties the mouse cases into one
 * touch.
 */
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

DesktopInput::DesktopInput(const engine::Size& pagePoints)
    : m_page(pagePoints),
      m_fit(pagePoints, static_cast<int>(pagePoints.width), static_cast<int>(pagePoints.height)) {}

void DesktopInput::setWindowSize(int wide, int high) {
    m_fit = engine::PageFit(m_page, wide, high);
}

bool DesktopInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // A second left press during a touch is ignored, so one touch ends before another
            // begins.
            if (event.button.button == SDL_BUTTON_LEFT && !m_pressed &&
                m_fit.isOnPage(event.button.x, event.button.y)) {
                m_pressed = true;
                dispatcher().dispatchTouch(TouchPhase::BEGAN,
                                           m_fit.toPage(event.button.x, event.button.y));
            }
            return true;
        case SDL_MOUSEMOTION:
            if (m_pressed) {
                dispatcher().dispatchTouch(TouchPhase::MOVED,
                                           m_fit.toPage(event.motion.x, event.motion.y));
            }
            return true;
        case SDL_MOUSEBUTTONUP:
            // A press on a bar never set the flag, so its release sends nothing. The position is
            // not checked here: a touch dragged off the page still gets its end.
            if (event.button.button == SDL_BUTTON_LEFT && m_pressed) {
                m_pressed = false;
                dispatcher().dispatchTouch(TouchPhase::ENDED,
                                           m_fit.toPage(event.button.x, event.button.y));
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
        // Key-ups are swallowed too, or the game would get a back release for a Backspace typed
        // into the box.
        if (key == SDLK_BACKSPACE || key == SDLK_RETURN || key == SDLK_KP_ENTER) {
            return;
        }
    }
    // SDL marks the key-downs of a held key as repeats, so holding it sends one press. Escape gets
    // here even while a box has the focus.
    if ((key == SDLK_ESCAPE || key == SDLK_BACKSPACE) && !event.key.repeat) {
        if (down) {
            dispatcher().dispatchKeyPressed(engine::KeyCode::BACK);
        } else {
            dispatcher().dispatchKeyReleased(engine::KeyCode::BACK);
        }
    }
}
