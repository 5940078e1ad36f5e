#pragma once

#include "Classes/View/panel/QorOnlineMiddleBarPanel.h"

// The hall's rank bar, in the room bar's place: the score ranking, the record ranking and back.
// A press posts "EVENT_CLICK_ONLINE_ROOM_RANKLIST" with the button's index straight to the hall.
class QorOnlineRankMiddlePanel : public QorOnlineMiddleBarPanel {
public:
    // A new, autoreleased bar; null when its layout has no button container.
    static QorOnlineRankMiddlePanel* create();

    QorOnlineRankMiddlePanel();
};
