/*
 * Builds the hall layer in one step that fails as a whole.
 */
#include "Classes/View/layer/QorOnlineHallLayer.h"

#include "Classes/View/layer/QorLayerSetup.h"
#include "engine/base/Create.h"

QorOnlineHallLayer* QorOnlineHallLayer::create() {
    return engine::createAutoreleased<QorOnlineHallLayer>(&QorOnlineHallLayer::initHall);
}

bool QorOnlineHallLayer::initHall() {
    // The base is set up first, and its failure skips the background; either failure makes
    // initHall false.
    return engine::Layer::init() && InitLayer();
}

bool QorOnlineHallLayer::InitLayer() {
    m_pBackground = QorLayerSetup::addBackground(this, "MainLayer.png");
    return m_pBackground != nullptr;
}
