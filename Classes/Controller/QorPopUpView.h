#pragma once

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"

// Shows a controller's view on a z-order layer and takes it off again. The controller keeps the
// view retained while it is shown, so a view whose scene has gone never leaves it a dangling
// pointer, and it removes the view from the layer it actually sits on (the layer manager may
// name a newer one by then).
class QorPopUpView {
public:
    // Puts `view` on `layer` and keeps it in `slot`; logs `what` and keeps `slot` empty when
    // either is missing.
    template <class View>
    static void show(engine::RefPtr<View>& slot, View* view, engine::LayerColor* layer,
                     const char* what) {
        if (view == nullptr || layer == nullptr) {
            engine::Log::format("%s not shown", what);
            return;
        }
        slot = view;
        layer->addChild(view);
    }

    // Takes the view in `slot` off its layer, gives up the controller's reference and empties
    // the slot; harmless when it is empty.
    template <class View>
    static void remove(engine::RefPtr<View>& slot) {
        if (slot != nullptr) {
            slot->removeFromParentAndCleanup(true);
            slot.reset();
        }
    }
};
