#pragma once

#include <deque>
#include <vector>

#include "Classes/Data/QorSettingTypes.h"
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

    // Hands the record to the saved-records holder with the current scene's board size and
    // first player (memory only).
    void saveManualToLocal();
    // The saved record of the current scene, null outside the offline games. A record that
    // does not fit the board in the settings is emptied and logged: it starts a new game.
    std::vector<tagQorManualItem*>* getLocalManual();
    // The saved record's first player and board size, each kept here and written into the
    // settings.
    emFirstPlayer getLocalManualFirstPlayer();
    emGridNumType getLocalManualGridNumType();

    // Whether every move of record is a stone of a colour on a distinct point of a board of
    // gridNum lines.
    static bool isValidManual(const std::vector<tagQorManualItem*>& record, int gridNum);

private:
    QorManualManager() = default;

    static QorManualManager* sm_pInstance;

    std::vector<tagQorManualItem*> m_vecManual;
    emGridNumType m_eGridNumType = GRID_NUM_13;
    emFirstPlayer m_eFirstPlayer = FIRST_PLAYER_HUMAN;
    // Every item the record ever held. The saved-records holder shares the record's pointers
    // and may still point to an item after it left the record, so items live for the run.
    std::deque<tagQorManualItem> m_itemStore;
};
