/*
 * Holds a move record for each offline mode and passes it between the game and the local data
 * file. Nearly everything starts by mapping the current scene to a mode, so the scene type must be
 * set first. Saving or clearing a record also marks it as the one that answers for board size and
 * first player in other scenes.
 */
#include "Classes/Data/QorLocalDataIO.h"

#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Data/QorXmlUtil.h"

QorLocalDataIO* QorLocalDataIO::getInstance() {
    static QorLocalDataIO* sm_pInstance = new QorLocalDataIO();
    return sm_pInstance;
}

// Returning a pointer to member lets the const answeringMode and the non-const modeOfScene share
// one mapping, each applying it to its own this.
QorLocalDataIO::ModeRecord QorLocalDataIO::*QorLocalDataIO::recordOfScene() {
    switch (QorGlobalDefine::shared()->getGameSceneType()) {
        case SCENE_HUMAN_COMPUTER:
            return &QorLocalDataIO::m_HCRecord;
        case SCENE_HUMAN_HUMAN:
            return &QorLocalDataIO::m_HHRecord;
        default:
            return nullptr;
    }
}

QorLocalDataIO::ModeRecord* QorLocalDataIO::modeOfScene() {
    ModeRecord QorLocalDataIO::*member = recordOfScene();
    return member != nullptr ? &(this->*member) : nullptr;
}

const QorLocalDataIO::ModeRecord& QorLocalDataIO::answeringMode() const {
    ModeRecord QorLocalDataIO::*member = recordOfScene();
    if (member != nullptr) {
        return this->*member;
    }
    // Until a record has been saved or cleared, the record of the game against the computer
    // answers.
    return m_pCurrentRecord != nullptr ? *m_pCurrentRecord : m_HCRecord;
}

void QorLocalDataIO::saveManualToLocal(std::vector<tagQorManualItem*>* record,
                                       emGridNumType gridNumType, emFirstPlayer firstPlayer) {
    ModeRecord* mode = modeOfScene();
    if (mode == nullptr || record == nullptr) {
        return;
    }
    m_pCurrentRecord = mode;
    // Just the pointers are copied, so the items must live as long as the record uses them.
    // Passing the vector from getManualFromLocal is fine, as assigning a vector to itself keeps
    // its contents.
    mode->record = *record;
    mode->gridNumType = gridNumType;
    mode->firstPlayer = firstPlayer;
}

bool QorLocalDataIO::exportManual() {
    ModeRecord* mode = modeOfScene();
    if (mode != nullptr) {
        QorXmlUtil::getInstance()->writeChessManual(mode->name, &mode->record, mode->gridNumType,
                                                    mode->firstPlayer);
    }
    return true;
}

bool QorLocalDataIO::loadManual() {
    ModeRecord* mode = modeOfScene();
    if (mode == nullptr || mode->loaded) {
        return true;
    }
    std::vector<tagQorManualItem*> moves;
    // The moves go into a local list, so a failed read leaves the record in memory alone. The
    // loaded flag then stays false and a later call tries again.
    if (!QorXmlUtil::getInstance()->readChessManual(mode->name, moves, mode->gridNumType,
                                                    mode->firstPlayer)) {
        return true;
    }
    // fileItems takes ownership while the record gets plain pointers, so clearing or replacing the
    // record later does not free items that are still in use elsewhere.
    for (tagQorManualItem* item : moves) {
        mode->fileItems.emplace_back(item);
    }
    mode->record = moves;
    mode->loaded = true;
    return true;
}

void QorLocalDataIO::ClearManual() {
    ModeRecord* mode = modeOfScene();
    if (mode == nullptr) {
        return;
    }
    m_pCurrentRecord = mode;
    // This drops the pointers without deleting the items; board size and first player keep their
    // values.
    mode->record.clear();
}

std::vector<tagQorManualItem*>* QorLocalDataIO::getManualFromLocal() {
    ModeRecord* mode = modeOfScene();
    return mode != nullptr ? &mode->record : nullptr;
}

emGridNumType QorLocalDataIO::getManualGridNumFromLocal() const {
    return answeringMode().gridNumType;
}

emFirstPlayer QorLocalDataIO::getManualFirstFromLocal() const {
    return answeringMode().firstPlayer;
}
