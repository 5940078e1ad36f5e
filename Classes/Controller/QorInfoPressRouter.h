#pragma once

namespace engine {
class EventCustom;
}

// Turns a view's press event, whose user data is the pressed button's index, into the named
// event of that button (null user data). An index outside the table posts nothing.
class QorInfoPressRouter {
public:
    // Posts events[index] for the index carried in `event`, when 0 <= index < count.
    static void forward(const engine::EventCustom* event, const char* const* events, int count);
};
