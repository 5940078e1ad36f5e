#pragma once

#include "Classes/Game/QorOnlineGameLink.h"

class RuvMsgController;

// The online client as the game flow sees it: the player's colour from the online data store
// and the player's own move sent through the message controller.
class RuvOnlineGameLink : public QorOnlineGameLink {
public:
    explicit RuvOnlineGameLink(RuvMsgController& controller) : m_controller(controller) {}

    int getMyColor() override;
    void sendMovePiece(const tagQorManualItem& move) override;

private:
    RuvMsgController& m_controller;
};
