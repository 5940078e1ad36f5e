#pragma once

#include "engine/base/Log.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The steps the scenes' root layers share: keeping a newly made layer only once it is set up,
// and the background picture stretched over the window.
class QorLayerSetup {
public:
    // `layer` (made with new (std::nothrow)) once `setUp(layer)` succeeds, still holding its
    // creation reference; null with a log line when it was not made, and freed as well when
    // `setUp` fails.
    template <class T, class SetUp>
    static T* built(T* layer, SetUp setUp) {
        if (layer == nullptr) {
            engine::Log::write("主菜单创建失败，内存不足！");
            return nullptr;
        }
        if (!setUp(layer)) {
            engine::Log::write("主菜单创建失败！");
            layer->release();
            return nullptr;
        }
        return layer;
    }

    // Adds the picture file `picture` to `layer`, centred and stretched over the window; null
    // (nothing added) when the picture cannot be made.
    static engine::Sprite* addBackground(engine::Node* layer, const char* picture);
};
