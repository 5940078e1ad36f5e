#pragma once

// How a scene controller ends one of the panel controllers it holds.
class QorControllerSlot {
public:
    // Destroys the controller in `slot`, lets it go and empties the slot; harmless when empty.
    // It is released through the pool, not at once: the press that closes it may still be
    // inside that controller's own handler, and a pending time-out keeps its own hold on it.
    template <class Controller>
    static void drop(Controller*& slot) {
        if (slot != nullptr) {
            slot->destroy();
            slot->autorelease();
            slot = nullptr;
        }
    }
};
