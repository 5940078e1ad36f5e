/*
 * Reads the colour afresh from the data store on each call and hands moves on to the controller.
 */
#include "Classes/Component/Socket/RuvOnlineGameLink.h"

#include "Classes/Component/Http/QorNetDataManager.h"
#include "Classes/Component/Socket/RuvMsgController.h"

int RuvOnlineGameLink::getMyColor() {
    return QorNetDataManager::getInstance()->getMyUserInfo()->nColor;
}

void RuvOnlineGameLink::sendMovePiece(const tagQorManualItem& move) {
    // The controller takes a non-const pointer, so it gets a local copy that lives only for this
    // call.
    tagQorManualItem item = move;
    m_controller.sendMovePiece(&item);
}
