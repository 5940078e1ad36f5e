/*
 * Configures the shared strip for the player's own side; construction and set-up run through the
 * base class, and only the look differs.
 */
#include "Classes/View/panel/QorGamePlayerInfoPanel.h"

#include "engine/base/Create.h"

namespace {

const QorGameInfoPanel::Look kLook = {
    "菜单",
    "EVENT_CLICK_ONLINE_MATCH_MENU_BUTTON",
    "EVENT_CLICK_ONLINE_PLAYER_MATCH_FLAG",
    "paopao_up",
    engine::Vec2(81, 56),
};

}  // namespace

QorGamePlayerInfoPanel::QorGamePlayerInfoPanel() : QorGameInfoPanel(kLook) {}

QorGamePlayerInfoPanel* QorGamePlayerInfoPanel::create() {
    return engine::createAutoreleased<QorGamePlayerInfoPanel>(&QorGamePlayerInfoPanel::initPanel);
}
