#pragma once

namespace engine {
class LayerColor;
class Node;
}  // namespace engine

class QorZorderLayer;

// The five full-screen layers of the running scene that panels, bars, dialogs and overlays are
// placed on: z 2 scene strips, z 3 pop-up panels, z 4 the loading overlay, z 5 dialogs and
// toasts; z 1 stays empty. The members never own their layers and are null while no layer of
// that z is in the running scene, so nothing is ever added to a layer that was freed.
class QorZorderLayerManager {
public:
    static QorZorderLayerManager* getInstance();

    // Makes the five layers anew on `root` and points the members at them.
    void resetZorderLayers(engine::Node* root);

    // Called by a layer of z `z` as it enters the running scene: it becomes the member of that z
    // (a main-menu layer shown again takes its place back this way).
    void onLayerEnter(QorZorderLayer* layer, int z);
    // Called by a layer as it leaves the running scene: its member is nulled unless it already
    // names a newer layer.
    void onLayerExit(QorZorderLayer* layer, int z);

    engine::LayerColor* m_pZorderLayer4 = nullptr;
    engine::LayerColor* m_pZorderLayer5 = nullptr;
    engine::LayerColor* m_pZorderLayer3 = nullptr;
    engine::LayerColor* m_pZorderLayer2 = nullptr;
    engine::LayerColor* m_pZorderLayer1 = nullptr;

private:
    QorZorderLayerManager() = default;
    // The member of z `z`; null for a z outside 1..5.
    engine::LayerColor** memberOf(int z);
};
