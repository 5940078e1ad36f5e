#include "Classes/View/layer/QorLoginLayer.h"

#include <new>

#include "Classes/App/QorWindowUtil.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace {
const char* const kBackground = "MainLayer.png";
}

QorLoginLayer* QorLoginLayer::create() {
    QorLoginLayer* layer = new (std::nothrow) QorLoginLayer();
    if (layer == nullptr) {
        engine::Log::write("主菜单创建失败，内存不足！");
        return nullptr;
    }
    if (!layer->init() || !layer->InitLayer()) {
        engine::Log::write("主菜单创建失败！");
        layer->release();
        return nullptr;
    }
    return layer;
}

bool QorLoginLayer::InitLayer() {
    m_pBackground = engine::Sprite::create(kBackground);
    if (m_pBackground == nullptr) {
        return false;
    }
    m_pBackground->setScale(QorWindowUtil::scale_x, QorWindowUtil::scale_y);
    m_pBackground->setPosition(engine::Vec2(QorWindowUtil::width / 2, QorWindowUtil::height / 2));
    addChild(m_pBackground);
    return true;
}

void QorLoginLayer::onEnter() {
    engine::Layer::onEnter();
}

void QorLoginLayer::onExit() {
    engine::Layer::onExit();
}
