/*
 * Binds the shared strip controller to the own user record and places the strip in the window's
 * lower left corner; the public methods only forward to the base class.
 */
#include "Classes/Controller/QorGamePlayerInfoPanelController.h"

#include "Classes/Component/Http/QorNetDataManager.h"
#include "Classes/View/panel/QorGamePlayerInfoPanel.h"

namespace {

QorUserInfo* stripUser() {
    return QorNetDataManager::getInstance()->getMyUserInfo();
}

}  // namespace

QorGamePlayerInfoPanelController::QorGamePlayerInfoPanelController()
    : QorGameInfoPanelController(&stripUser) {
    // Creating the strip also fills it, so the listener added next has only later game starts to
    // handle.
    createGamePlayerInfoPanel();
    addEventListener();
}

QorGamePlayerInfoPanelController* QorGamePlayerInfoPanelController::create() {
    return new QorGamePlayerInfoPanelController();
}

void QorGamePlayerInfoPanelController::createGamePlayerInfoPanel() {
    createPanel(QorGamePlayerInfoPanel::create(), engine::Vec2(0, 0));
}

void QorGamePlayerInfoPanelController::destroyGamePlayerInfoPanel() {
    destroyPanel();
}

void QorGamePlayerInfoPanelController::updateMyInfo() {
    updateInfo();
}

void QorGamePlayerInfoPanelController::hideRead() {
    hideBubble();
}
