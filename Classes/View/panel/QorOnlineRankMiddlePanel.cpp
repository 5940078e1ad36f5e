/*
 * Supplies the shared middle bar with three titles and a press event; building and touch handling
 * stay in the base class.
 */
#include "Classes/View/panel/QorOnlineRankMiddlePanel.h"

#include "engine/base/Create.h"

QorOnlineRankMiddlePanel* QorOnlineRankMiddlePanel::create() {
    return engine::createAutoreleased<QorOnlineRankMiddlePanel>(&QorOnlineRankMiddlePanel::initBar);
}

QorOnlineRankMiddlePanel::QorOnlineRankMiddlePanel()
    : QorOnlineMiddleBarPanel("EVENT_CLICK_ONLINE_ROOM_RANKLIST",
                              {"积分排行", "战绩排行", "返回"}) {}
