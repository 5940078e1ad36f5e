#pragma once

#include <cstdint>
#include <type_traits>

#include "Classes/Game/AI/CZeroedPages.h"
#include "Classes/Game/AI/SearchDefine.h"

// What a stored value is: the exact value, or a bound found by a cut-off.
enum ENTRY_TYPE {
    ENTRY_EXACT = 0,
    ENTRY_LOWER_BOUND = 1,
    ENTRY_UPPER_BOUND = 2,
};

// One slot of the table; a slot never written reads as all zero.
struct _hashentry {
    uint64_t checksum;
    ENTRY_TYPE entry_type;
    short depth;
    short value;
};
// The tables start as zeroed memory that no constructor runs over.
static_assert(std::is_trivial<_hashentry>::value, "a zeroed slot must be a valid entry");

// Transposition table with Zobrist keys: a 32-bit key picks the slot, a 64-bit key checks it.
// One table for nodes with black to move, one for white. The tables take memory only for the
// pages that slots are written to, so that a run that never searches does not pay for them.
class CTranspositionTable {
public:
    // Answered by a probe that finds nothing usable; lies outside every score.
    static const int HASH_MISS = 66666;
    static const uint32_t TABLE_SIZE = 1u << 20;

    // Maps both tables, zeroed, and draws the keys.
    CTranspositionTable();
    virtual ~CTranspositionTable() = default;

    // The two running keys of every stone of board.
    void CalculateInitHashKey(const QorBoard board);
    // XOR the keys of the stone at the move's point into the running keys (an empty point
    // changes nothing); the same step makes and unmakes.
    void Hash_MakeMove(const _stonemove* move, const QorBoard board);
    void Hash_UnMakeMove(const _stonemove* move, const QorBoard board);

    // The stored value of the current position for side when it is usable for this depth and
    // window; HASH_MISS otherwise.
    int LookUpHashTable(int alpha, int beta, int depth, int side) const;
    // Overwrites the slot of the current position for side.
    void EnterHashTable(ENTRY_TYPE type, short value, short depth, int side);
    // Empties both tables and gives their memory back until slots are written again.
    void ClearHashTable();

    static uint32_t rand32();
    static uint64_t rand64();

protected:
    void toggleStone(int colour, int x, int y);
    _hashentry& slot(int side) const { return m_pTT[side][m_HashKey32 & (TABLE_SIZE - 1)]; }

    uint32_t m_nHashKey32[2][GRID_NUM_MAX][GRID_NUM_MAX];
    uint64_t m_ulHashKey64[2][GRID_NUM_MAX][GRID_NUM_MAX];
    CZeroedPages m_tableMemory;
    _hashentry* m_pTT[2];
    uint32_t m_HashKey32 = 0;
    uint64_t m_HashKey64 = 0;
};
