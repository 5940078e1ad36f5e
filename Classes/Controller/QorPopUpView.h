#pragma once

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"

// Shows a controller's view on a z-order layer and takes it off again. The controller keeps the
// view retained while it is shown, so a view whose scene has gone never leaves it a dangling
// pointer, and it removes the view from the layer it actually sits on (the layer manager may
// name a newer one by then). The slot is an engine::RefPtr, or a plain pointer that holds one
// reference while it is set.
class QorPopUpView {
public:
    // Puts `view` on `layer` and keeps it in `slot`; logs `what` and keeps `slot` empty when
    // either is missing.
    template <class Slot, class View>
    static void show(Slot& slot, View* view, engine::LayerColor* layer, const char* what) {
        if (view == nullptr || layer == nullptr) {
            engine::Log::format("%s not shown", what);
            return;
        }
        hold(slot, view);
        layer->addChild(view);
    }

    // Takes the view in `slot` off its layer, gives up the controller's reference and empties
    // the slot; harmless when it is empty.
    template <class Slot>
    static void remove(Slot& slot) {
        if (slot != nullptr) {
            slot->removeFromParentAndCleanup(true);
            letGo(slot);
        }
    }

private:
    template <class View>
    static void hold(engine::RefPtr<View>& slot, View* view) {
        slot = view;
    }
    template <class View>
    static void hold(View*& slot, View* view) {
        slot = view;
        slot->retain();
    }
    template <class View>
    static void letGo(engine::RefPtr<View>& slot) {
        slot.reset();
    }
    template <class View>
    static void letGo(View*& slot) {
        slot->release();
        slot = nullptr;
    }
};
