#pragma once

#include "Classes/View/panel/QorGameInfoPanel.h"

// The player's own strip across the bottom of the table, with the menu button "菜单". Its button
// posts "EVENT_CLICK_ONLINE_MATCH_MENU_BUTTON" and its flags
// "EVENT_CLICK_ONLINE_PLAYER_MATCH_FLAG".
class QorGamePlayerInfoPanel : public QorGameInfoPanel {
public:
    // A new, autoreleased strip; null when its layout has no container.
    static QorGamePlayerInfoPanel* create();

    QorGamePlayerInfoPanel();
};
