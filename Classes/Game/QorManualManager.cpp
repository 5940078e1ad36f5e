/*
 * Keeps the game's moves as a list of pointers into a store that only grows, and exchanges that
 * list with the saved-records holder. Taking back or clearing shortens the list but leaves the
 * stored moves in place. A loaded record is checked against the board size in the settings at that
 * moment, which getLocalManualGridNumType sets to the saved one.
 */
#include "Classes/Game/QorManualManager.h"

#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Data/QorLocalDataIO.h"
#include "engine/base/Log.h"

QorManualManager* QorManualManager::sm_pInstance = nullptr;

QorManualManager* QorManualManager::getInstance() {
    if (sm_pInstance == nullptr) {
        sm_pInstance = new QorManualManager();
    }
    return sm_pInstance;
}

int QorManualManager::pushManualItem(tagQorManualItem* item) {
    // A deque keeps its elements in place when it grows at the end, so pointers handed out earlier
    // stay valid; a vector could move them.
    m_itemStore.push_back(*item);
    m_vecManual.push_back(&m_itemStore.back());
    return static_cast<int>(m_vecManual.size());
}

tagQorManualItem* QorManualManager::popManualItem() {
    if (m_vecManual.empty()) {
        return nullptr;
    }
    tagQorManualItem* item = m_vecManual.back();
    m_vecManual.pop_back();
    // The item still belongs to m_itemStore, so the caller must not delete it.
    return item;
}

void QorManualManager::clearManual() {
    m_vecManual.clear();
}

void QorManualManager::saveManualToLocal() {
    QorGlobalDefine* settings = QorGlobalDefine::shared();
    QorLocalDataIO::getInstance()->saveManualToLocal(&m_vecManual, settings->getGridNumType(),
                                                     settings->getFirstPlayer());
}

std::vector<tagQorManualItem*>* QorManualManager::getLocalManual() {
    QorLocalDataIO* localData = QorLocalDataIO::getInstance();
    std::vector<tagQorManualItem*>* record = localData->getManualFromLocal();
    // The game replays the record on the board size of the settings, which need not be the
    // size the record was played on.
    const int gridNum = QorGlobalDefine::shared()->getGridNumType();
    if (record != nullptr && !isValidManual(*record, gridNum)) {
        engine::Log::format(
            "QorManualManager: saved record of %zu moves does not fit %d lines; "
            "a new game starts",
            record->size(), gridNum);
        // Comes after the log line, which still needs the old move count.
        localData->ClearManual();
    }
    return record;
}

emFirstPlayer QorManualManager::getLocalManualFirstPlayer() {
    m_eFirstPlayer = QorLocalDataIO::getInstance()->getManualFirstFromLocal();
    QorGlobalDefine::shared()->setFirstPlayer(m_eFirstPlayer);
    return m_eFirstPlayer;
}

emGridNumType QorManualManager::getLocalManualGridNumType() {
    m_eGridNumType = QorLocalDataIO::getInstance()->getManualGridNumFromLocal();
    QorGlobalDefine::shared()->setGridNumType(m_eGridNumType);
    return m_eGridNumType;
}

bool QorManualManager::isValidManual(const std::vector<tagQorManualItem*>& record, int gridNum) {
    // Testing gridNum first keeps the indexes into taken within its 19 x 19 cells. On 13 lines, a
    // record of more than 169 moves is refused; an empty one passes.
    if (gridNum < 1 || gridNum > GRID_NUM_MAX ||
        record.size() > static_cast<size_t>(gridNum * gridNum)) {
        return false;
    }
    bool taken[GRID_NUM_MAX][GRID_NUM_MAX] = {};
    for (const tagQorManualItem* item : record) {
        // The order counts: null and range are ruled out before taken is indexed. A second stone
        // on the same point fails, but the order of colours is not tested.
        if (item == nullptr || item->nX < 0 || item->nX >= gridNum || item->nY < 0 ||
            item->nY >= gridNum ||
            (item->nColor != STONE_COLOR_BLACK && item->nColor != STONE_COLOR_WHITE) ||
            taken[item->nY][item->nX]) {
            return false;
        }
        taken[item->nY][item->nX] = true;
    }
    return true;
}
