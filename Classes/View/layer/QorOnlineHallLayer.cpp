#include "Classes/View/layer/QorOnlineHallLayer.h"

#include "Classes/App/QorWindowUtil.h"
#include "engine/base/Create.h"
#include "engine/scene/Sprite.h"

QorOnlineHallLayer* QorOnlineHallLayer::create() {
    return engine::createAutoreleased<QorOnlineHallLayer>(&QorOnlineHallLayer::initHall);
}

bool QorOnlineHallLayer::initHall() {
    return engine::Layer::init() && InitLayer();
}

bool QorOnlineHallLayer::InitLayer() {
    m_pBackground = engine::Sprite::create("MainLayer.png");
    if (m_pBackground == nullptr) {
        return false;
    }
    m_pBackground->setScale(QorWindowUtil::scale_x, QorWindowUtil::scale_y);
    m_pBackground->setPosition(engine::Vec2(QorWindowUtil::width / 2, QorWindowUtil::height / 2));
    addChild(m_pBackground);
    return true;
}
