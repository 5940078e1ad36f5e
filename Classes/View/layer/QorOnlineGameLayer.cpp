/*
 * Reuses the game layer's content for online play, but starts with the board's input switched off.
 */
#include "Classes/View/layer/QorOnlineGameLayer.h"

#include <new>

#include "Classes/Game/Board.h"
#include "Classes/View/layer/QorLayerSetup.h"

QorOnlineGameLayer* QorOnlineGameLayer::create() {
    QorOnlineGameLayer* layer =
        QorLayerSetup::built(new (std::nothrow) QorOnlineGameLayer(),
                             [](QorOnlineGameLayer* made) { return made->init(); });
    if (layer != nullptr) {
        // built leaves the creation reference in place; autorelease gives it up, so a parent must
        // retain the layer.
        layer->autorelease();
    }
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
