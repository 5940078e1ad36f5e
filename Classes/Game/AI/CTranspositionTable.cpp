/*
 * Keeps search results in one table per side, found through Zobrist keys that follow the board
 * stone by stone. CalculateInitHashKey sets both running keys from a whole board, the make and
 * unmake steps toggle single stones, and LookUpHashTable and EnterHashTable act on whatever
 * position the running keys stand for. A search must therefore keep the keys in step with its
 * board before it probes or stores.
 */
#include "Classes/Game/AI/CTranspositionTable.h"

#include <cstdlib>

#include "engine/base/Clock.h"

CTranspositionTable::CTranspositionTable()
    : m_tableMemory(2 * sizeof(_hashentry) * TABLE_SIZE),
      m_pTT{static_cast<_hashentry*>(m_tableMemory.data()),
            static_cast<_hashentry*>(m_tableMemory.data()) + TABLE_SIZE} {
    srand48(static_cast<long>(engine::Clock::wallSeconds()));
    for (int colour = 0; colour < 2; ++colour) {
        for (int y = 0; y < GRID_NUM_MAX; ++y) {
            for (int x = 0; x < GRID_NUM_MAX; ++x) {
                m_nHashKey32[colour][y][x] = rand32();
                m_ulHashKey64[colour][y][x] = rand64();
            }
        }
    }
}

// lrand48 yields 31 bits, so shifted draws are XORed to fill the word: l2 and l3 reach bit 31,
// which l1 leaves zero.
uint32_t CTranspositionTable::rand32() {
    const uint32_t l1 = static_cast<uint32_t>(lrand48());
    const uint32_t l2 = static_cast<uint32_t>(lrand48());
    const uint32_t l3 = static_cast<uint32_t>(lrand48());
    return l1 ^ (l2 << 15) ^ (l3 << 30);
}

uint64_t CTranspositionTable::rand64() {
    const uint64_t l1 = static_cast<uint64_t>(lrand48());
    const uint64_t l2 = static_cast<uint64_t>(lrand48());
    const uint64_t l3 = static_cast<uint64_t>(lrand48());
    const uint64_t l4 = static_cast<uint64_t>(lrand48());
    const uint64_t l5 = static_cast<uint64_t>(lrand48());
    return l1 ^ (l2 << 15) ^ (l3 << 30) ^ (l4 << 45) ^ (l5 << 60);
}

void CTranspositionTable::ClearHashTable() {
    m_tableMemory.clear();
}

void CTranspositionTable::toggleStone(int colour, int x, int y) {
    m_HashKey32 ^= m_nHashKey32[colour][y][x];
    m_HashKey64 ^= m_ulHashKey64[colour][y][x];
}

void CTranspositionTable::CalculateInitHashKey(const QorBoard board) {
    m_HashKey32 = 0;
    m_HashKey64 = 0;
    const int n = g_grid_num;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            if (board[y][x] != STONE_EMPTY) {
                toggleStone(board[y][x], x, y);
            }
        }
    }
}

// The colour is read from the board, so the stone must be on its point during the call: after
// placing it, and before removing it.
void CTranspositionTable::Hash_MakeMove(const _stonemove* move, const QorBoard board) {
    const unsigned char stone = board[move->y][move->x];
    if (stone == STONE_COLOR_BLACK || stone == STONE_COLOR_WHITE) {
        toggleStone(stone, move->x, move->y);
    }
}

void CTranspositionTable::Hash_UnMakeMove(const _stonemove* move, const QorBoard board) {
    Hash_MakeMove(move, board);
}

int CTranspositionTable::LookUpHashTable(int alpha, int beta, int depth, int side) const {
    const _hashentry& entry = slot(side);
    if (entry.depth < depth || entry.checksum != m_HashKey64) {
        return HASH_MISS;
    }
    // With alpha 10 and beta 20, a lower bound of 25 is returned because it already cuts off,
    // while one of 15 is a miss.
    switch (entry.entry_type) {
        case ENTRY_EXACT:
            return entry.value;
        case ENTRY_LOWER_BOUND:
            return entry.value >= beta ? entry.value : HASH_MISS;
        case ENTRY_UPPER_BOUND:
            return entry.value <= alpha ? entry.value : HASH_MISS;
    }
    return HASH_MISS;
}

// Depths are not compared, so a shallow result can replace a deeper one.
void CTranspositionTable::EnterHashTable(ENTRY_TYPE type, short value, short depth, int side) {
    _hashentry& entry = slot(side);
    entry.checksum = m_HashKey64;
    entry.entry_type = type;
    entry.depth = depth;
    entry.value = value;
}
