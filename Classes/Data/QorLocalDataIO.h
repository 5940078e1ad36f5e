#pragma once

#include <memory>
#include <vector>

#include "Classes/Data/QorSettingTypes.h"
#include "Classes/Game/QorGameDefine.h"

// The unfinished game of each offline mode, held in memory during the run and written to the
// local data file when the player leaves the game. The mode is the current scene's: every
// operation does nothing outside the game against the computer and the two-player game.
// Main thread only.
class QorLocalDataIO {
public:
    static QorLocalDataIO* getInstance();

    // Replaces the current mode's record in memory (the items are shared, not copied).
    void saveManualToLocal(std::vector<tagQorManualItem*>* record, emGridNumType gridNumType,
                           emFirstPlayer firstPlayer);
    // Writes the current mode's record to the file.
    bool exportManual();
    // Reads the current mode's record from the file, once per run and mode.
    bool loadManual();
    // Empties the current mode's record in memory.
    void ClearManual();
    // The current mode's record, or null outside the offline games.
    std::vector<tagQorManualItem*>* getManualFromLocal();
    // The board size and first player of the current mode's record (of the record last worked
    // on outside the offline games).
    emGridNumType getManualGridNumFromLocal() const;
    emFirstPlayer getManualFirstFromLocal() const;

private:
    // One mode's record. Board size and first player are kept per mode so that playing one
    // mode never changes how the other resumes.
    struct ModeRecord {
        explicit ModeRecord(const char* recordName) : name(recordName) {}

        const char* name;
        std::vector<tagQorManualItem*> record;
        emGridNumType gridNumType = GRID_NUM_13;
        emFirstPlayer firstPlayer = FIRST_PLAYER_HUMAN;
        bool loaded = false;
        // The items read from the file; the record may point to them for the rest of the run.
        std::vector<std::unique_ptr<tagQorManualItem>> fileItems;
    };

    QorLocalDataIO() = default;
    // The member holding the current scene's mode, or null outside the offline games.
    static ModeRecord QorLocalDataIO::*recordOfScene();
    // The record of the current scene's mode, or null outside the offline games.
    ModeRecord* modeOfScene();
    // The record that the board size and first player are answered from.
    const ModeRecord& answeringMode() const;

    ModeRecord m_HCRecord = ModeRecord("CMD_HC");
    ModeRecord m_HHRecord = ModeRecord("CMD_HH");
    ModeRecord* m_pCurrentRecord = nullptr;
};
