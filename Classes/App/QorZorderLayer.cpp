/*
 * Reports a layer's entry and exit to the layer manager under the z stored at creation.
 */
#include "Classes/App/QorZorderLayer.h"

#include "Classes/App/QorZorderLayerManager.h"
#include "engine/base/Create.h"

QorZorderLayer* QorZorderLayer::create(int z) {
    return engine::createAutoreleased<QorZorderLayer>(&QorZorderLayer::initWithZ, z);
}

bool QorZorderLayer::initWithZ(int z) {
    m_nZ = z;
    // Alpha 0 keeps the grey invisible; the size is the design page, not the window.
    return initWithColor(engine::Color4B(77, 77, 77, 0), 640, 960);
}

void QorZorderLayer::onEnter() {
    engine::LayerColor::onEnter();
    QorZorderLayerManager::getInstance()->onLayerEnter(this, m_nZ);
}

void QorZorderLayer::onExit() {
    engine::LayerColor::onExit();
    QorZorderLayerManager::getInstance()->onLayerExit(this, m_nZ);
}
