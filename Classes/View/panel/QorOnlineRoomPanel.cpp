/*
 * Passes the middle-bar base its press event and three titles, and builds through the inherited
 * initBar.
 */
#include "Classes/View/panel/QorOnlineRoomPanel.h"

#include "engine/base/Create.h"

QorOnlineRoomPanel* QorOnlineRoomPanel::create() {
    return engine::createAutoreleased<QorOnlineRoomPanel>(&QorOnlineRoomPanel::initBar);
}

QorOnlineRoomPanel::QorOnlineRoomPanel()
    : QorOnlineMiddleBarPanel("EVENT_CLICK_ONLINE_ROOM_BUTTON", {"休闲区", "高手区", "排行榜"}) {}
