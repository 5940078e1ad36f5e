#pragma once

#include "engine/base/RefPtr.h"

// The root layer a scene controller makes once and keeps retained, so that each later call hands
// out the same layer and only the controller decides when it goes. The slot is an
// engine::RefPtr, or a plain pointer that holds one reference while it is set.
class QorRootLayer {
public:
    // Makes the layer in `slot` with its create() unless it is there already, and keeps it.
    template <class Layer>
    static void make(engine::RefPtr<Layer>& slot) {
        if (slot == nullptr) {
            slot = Layer::create();
        }
    }
    template <class Layer>
    static void make(Layer*& slot) {
        if (slot == nullptr) {
            slot = Layer::create();
            if (slot != nullptr) {
                slot->retain();
            }
        }
    }

    // Gives up the controller's hold on the layer in the plain pointer `slot` and empties it;
    // harmless when empty.
    template <class Layer>
    static void release(Layer*& slot) {
        if (slot != nullptr) {
            slot->release();
            slot = nullptr;
        }
    }
};
