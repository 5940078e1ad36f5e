/*
 * Binds the shared strip controller to the table's opponent and places the strip at the window's
 * upper left; the public methods only forward to the base class.
 */
#include "Classes/Controller/QorGameOppoInfoPanelController.h"

#include "Classes/App/QorWindowUtil.h"
#include "Classes/Component/Http/QorNetDataManager.h"
#include "Classes/Component/Http/QorTableInfo.h"
#include "Classes/View/panel/QorGameOppoInfoPanel.h"

namespace {

// Goes through the table at each call, so a replaced opponent record is picked up.
QorUserInfo* stripUser() {
    return QorNetDataManager::getInstance()->getMyTableInfo()->pOppoInfo;
}

}  // namespace

QorGameOppoInfoPanelController::QorGameOppoInfoPanelController()
    : QorGameInfoPanelController(&stripUser) {
    createGameOppoInfoPanel();
    addEventListener();
}

QorGameOppoInfoPanelController* QorGameOppoInfoPanelController::create() {
    return new QorGameOppoInfoPanelController();
}

void QorGameOppoInfoPanelController::createGameOppoInfoPanel() {
    // The lower edge sits 90 scaled units below the window's top: height 720 and scale 0.5 give y
    // = 675.
    createPanel(QorGameOppoInfoPanel::create(),
                engine::Vec2(0, QorWindowUtil::height - 90 * QorWindowUtil::button_scale));
}

void QorGameOppoInfoPanelController::destroyGameOppoInfoPanel() {
    destroyPanel();
}

void QorGameOppoInfoPanelController::updateOppoInfo() {
    updateInfo();
}

void QorGameOppoInfoPanelController::hideReady() {
    hideBubble();
}
