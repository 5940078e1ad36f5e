/*
 * Reads a button index from an event and dispatches the name at that place in the caller's table;
 * with three names, index 2 posts the last and index 3 nothing.
 */
#include "Classes/Controller/QorInfoPressRouter.h"

#include <cstdint>

#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"

void QorInfoPressRouter::forward(const engine::EventCustom* event, const char* const* events,
                                 int count) {
    const intptr_t index = reinterpret_cast<intptr_t>(event->getUserData());
    if (index < 0 || index >= count) {
        return;
    }
    engine::Director::instance().getEventDispatcher().dispatchCustomEvent(events[index]);
}
