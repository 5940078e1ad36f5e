/*
 * Configures the shared strip for the opponent: a constant look goes to the base constructor, and
 * create uses the inherited initPanel without adding behaviour.
 */
#include "Classes/View/panel/QorGameOppoInfoPanel.h"

#include "engine/base/Create.h"

namespace {

const QorGameInfoPanel::Look kLook = {
    "聊天",
    "EVENT_CLICK_ONLINE_MATCH_CHAT_BUTTON",
    "EVENT_CLICK_ONLINE_OPPO_MATCH_FLAG",
    "paopao_down",
    engine::Vec2(80, 55),
};

}  // namespace

QorGameOppoInfoPanel::QorGameOppoInfoPanel() : QorGameInfoPanel(kLook) {}

QorGameOppoInfoPanel* QorGameOppoInfoPanel::create() {
    return engine::createAutoreleased<QorGameOppoInfoPanel>(&QorGameOppoInfoPanel::initPanel);
}
