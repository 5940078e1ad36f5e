/*
 * Sorts SDL events into quits, window changes and input, and keeps flags so that repeated events
 * do not repeat calls on the game. The redraw flag gathers requests until the host loop takes
 * them, once per turn.
 */
#include "DesktopEvents.h"

#include <SDL.h>

#include "DesktopInput.h"
#include "engine/base/Application.h"

void DesktopEvents::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        requestQuit();
    } else if (event.type == SDL_WINDOWEVENT) {
        handleWindow(event);
    } else {
        m_input.handle(event);
    }
}

void DesktopEvents::requestQuit() {
    // The flag is never cleared, so quit events and the loop's own signal check can both call this
    // repeatedly.
    if (!m_quitRequested) {
        m_quitRequested = true;
        m_app.requestQuit();
    }
}

bool DesktopEvents::takeRedraw() {
    bool redraw = m_redraw;
    m_redraw = false;
    return redraw;
}

void DesktopEvents::handleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!m_background) {
                m_background = true;
                m_app.enterBackground();
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
            // SDL also sends this when a maximised window returns to normal size; the game was not
            // in the background then, so only the redraw applies.
            if (m_background) {
                m_background = false;
                m_app.enterForeground();
            }
            m_redraw = true;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            m_input.setWindowSize(event.window.data1, event.window.data2);
            m_redraw = true;
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
            m_redraw = true;
            break;
        default:
            break;
    }
}
