#pragma once

#include "Classes/Controller/QorGameInfoPanelController.h"

// Drives the player's own strip, filled from the own record.
class QorGamePlayerInfoPanelController : public QorGameInfoPanelController {
public:
    // A new controller (not autoreleased; the caller owns it) with its strip shown and filled.
    static QorGamePlayerInfoPanelController* create();

    void createGamePlayerInfoPanel();
    void destroyGamePlayerInfoPanel();
    // Refills nickname, score, both clocks and the flag from the records.
    void updateMyInfo();
    // Hides the strip's bubble.
    void hideRead();

private:
    QorGamePlayerInfoPanelController();
};
