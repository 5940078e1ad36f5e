#pragma once

#include "Classes/View/layer/GameLayer.h"

// The root layer of the online table: the background and the shared board, without the title
// strip. The board ignores taps when the layer comes on stage; the game server's turn events
// switch it on.
class QorOnlineGameLayer : public GameLayer {
public:
    // A new, autoreleased layer; null (and a log line) when it cannot be made.
    static QorOnlineGameLayer* create();

    void onEnter() override;
    void onExit() override;
};
