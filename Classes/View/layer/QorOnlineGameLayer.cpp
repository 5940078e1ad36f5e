#include "Classes/View/layer/QorOnlineGameLayer.h"

#include <new>

#include "Classes/Game/Board.h"
#include "engine/base/Log.h"

QorOnlineGameLayer* QorOnlineGameLayer::create() {
    QorOnlineGameLayer* layer = new (std::nothrow) QorOnlineGameLayer();
    if (layer == nullptr) {
        engine::Log::write("主菜单创建失败，内存不足！");
        return nullptr;
    }
    if (!layer->init()) {
        engine::Log::write("主菜单创建失败！");
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void QorOnlineGameLayer::onEnter() {
    GameLayer::onEnter();
    if (Board* board = Board::getInstance()) {
        board->enableBoardListener(false);
    }
}

void QorOnlineGameLayer::onExit() {
    GameLayer::onExit();
}
