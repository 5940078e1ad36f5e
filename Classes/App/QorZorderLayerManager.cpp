/*
 * Tracks the current layer for each z from 1 to 5, first when the set is made and again whenever a
 * layer enters or leaves the running scene.
 */
#include "Classes/App/QorZorderLayerManager.h"

#include "Classes/App/QorZorderLayer.h"
#include "engine/scene/Node.h"

QorZorderLayerManager* QorZorderLayerManager::getInstance() {
    static QorZorderLayerManager* sm_pInstance = new QorZorderLayerManager();
    return sm_pInstance;
}

void QorZorderLayerManager::resetZorderLayers(engine::Node* root) {
    if (root == nullptr) {
        return;
    }
    for (int z = 1; z <= 5; ++z) {
        // The member is set at creation, so the layer can be used before its root enters the
        // running scene.
        QorZorderLayer* layer = QorZorderLayer::create(z);
        *memberOf(z) = layer;
        root->addChild(layer, z);
    }
}

void QorZorderLayerManager::onLayerEnter(QorZorderLayer* layer, int z) {
    if (engine::LayerColor** member = memberOf(z)) {
        *member = layer;
    }
}

void QorZorderLayerManager::onLayerExit(QorZorderLayer* layer, int z) {
    engine::LayerColor** member = memberOf(z);
    // When a newer layer has already registered for this z, the late exit of the old one must not
    // clear its pointer.
    if (member != nullptr && *member == layer) {
        *member = nullptr;
    }
}

engine::LayerColor** QorZorderLayerManager::memberOf(int z) {
    switch (z) {
        case 1:
            return &m_pZorderLayer1;
        case 2:
            return &m_pZorderLayer2;
        case 3:
            return &m_pZorderLayer3;
        case 4:
            return &m_pZorderLayer4;
        case 5:
            return &m_pZorderLayer5;
        default:
            return nullptr;
    }
}
