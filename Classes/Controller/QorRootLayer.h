#pragma once

#include "engine/base/RefPtr.h"

// The root layer a scene controller makes once and keeps retained, so that each later call hands
// out the same layer and only the controller decides when it goes.
class QorRootLayer {
public:
    // Makes the layer in `slot` with its create() unless it is there already, and keeps it.
    template <class Layer>
    static void make(engine::RefPtr<Layer>& slot) {
        if (slot == nullptr) {
            slot = Layer::create();
        }
    }
};
