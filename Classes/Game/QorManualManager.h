#pragma once

#include <deque>
#include <vector>

#include "Classes/Game/QorGameDefine.h"

// The record of the game in play: every stone on the board in the order it was placed.
class QorManualManager {
public:
    static QorManualManager* getInstance();

    // Appends a copy of item and answers the record's new size, the move's step number.
    int pushManualItem(tagQorManualItem* item);
    // Removes the newest item and answers it; null when the record is empty.
    tagQorManualItem* popManualItem();
    std::vector<tagQorManualItem*>* getManual() { return &m_vecManual; }
    // Empties the record; the items stay alive.
    void clearManual();

private:
    QorManualManager() = default;

    static QorManualManager* sm_pInstance;

    std::vector<tagQorManualItem*> m_vecManual;
    // Every item the record ever held. The saved-records holder shares the record's pointers
    // and may still point to an item after it left the record, so items live for the run.
    std::deque<tagQorManualItem> m_itemStore;
};
