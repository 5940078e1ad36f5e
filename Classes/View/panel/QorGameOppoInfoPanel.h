#pragma once

#include "Classes/View/panel/QorGameInfoPanel.h"

// The opponent's strip across the top of the table, with the chat button "聊天". Its button posts
// "EVENT_CLICK_ONLINE_MATCH_CHAT_BUTTON" and its flags "EVENT_CLICK_ONLINE_OPPO_MATCH_FLAG".
class QorGameOppoInfoPanel : public QorGameInfoPanel {
public:
    // A new, autoreleased strip; null when its layout has no container.
    static QorGameOppoInfoPanel* create();

    QorGameOppoInfoPanel();
};
