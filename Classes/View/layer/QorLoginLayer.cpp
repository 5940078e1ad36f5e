/*
 * Builds a layer that holds nothing but a background, with create handing the creation reference
 * to the caller.
 */
#include "Classes/View/layer/QorLoginLayer.h"

#include <new>

#include "Classes/View/layer/QorLayerSetup.h"

QorLoginLayer* QorLoginLayer::create() {
    return QorLayerSetup::built(new (std::nothrow) QorLoginLayer(), [](QorLoginLayer* layer) {
        return layer->init() && layer->InitLayer();
    });
}

bool QorLoginLayer::InitLayer() {
    m_pBackground = QorLayerSetup::addBackground(this, "MainLayer.png");
    // A false result makes built release the layer and create return null.
    return m_pBackground != nullptr;
}

void QorLoginLayer::onEnter() {
    engine::Layer::onEnter();
}

void QorLoginLayer::onExit() {
    engine::Layer::onExit();
}
