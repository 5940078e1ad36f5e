#pragma once

#include "Classes/Controller/QorGameInfoPanelController.h"

// Drives the opponent's strip, filled from the table's other seat.
class QorGameOppoInfoPanelController : public QorGameInfoPanelController {
public:
    // A new controller (not autoreleased; the caller owns it) with its strip shown and filled.
    static QorGameOppoInfoPanelController* create();

    void createGameOppoInfoPanel();
    void destroyGameOppoInfoPanel();
    // Refills nickname, score, both clocks and the flag from the records.
    void updateOppoInfo();
    // Hides the strip's bubble.
    void hideReady();

private:
    QorGameOppoInfoPanelController();
};
