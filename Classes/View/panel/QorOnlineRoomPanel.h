#pragma once

#include "Classes/View/panel/QorOnlineMiddleBarPanel.h"

// The hall's room bar: the ordinary room, the master room and the rankings. A press posts
// "EVENT_CLICK_ONLINE_ROOM_BUTTON" with the button's index.
class QorOnlineRoomPanel : public QorOnlineMiddleBarPanel {
public:
    // A new, autoreleased bar; null when its layout has no button container.
    static QorOnlineRoomPanel* create();

    QorOnlineRoomPanel();
};
