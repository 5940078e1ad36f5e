/*
 * Checks the pieces under the search one at a time, without running a search: the sorting of move
 * lists, the history scores, the move generator's ordering, and the transposition table's keys,
 * stored bounds and memory use. A derived class that only reads gives access to the table's
 * protected keys and storage. The board size lives in the global g_grid_num, so the generator and
 * table tests set it first instead of relying on the order in which tests run.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include "Classes/Game/AI/CEveluation.h"
#include "Classes/Game/AI/CHistoryHeuristic.h"
#include "Classes/Game/AI/CMoveGenerator.h"
#include "Classes/Game/AI/CTranspositionTable.h"
#include "tests/ai/BoardText.h"

namespace {

using qor_test::setBoard;

// Opens the protected parts of the table for the tests.
class ProbedTable : public CTranspositionTable {
public:
    uint64_t hash64() const { return m_HashKey64; }
    uint32_t hash32() const { return m_HashKey32; }

    // How many pages of both tables the system holds in memory now.
    size_t residentPages() const {
        return residentPagesOf(&m_pTT[0][0]) + residentPagesOf(&m_pTT[1][0]);
    }

private:
    static size_t residentPagesOf(const _hashentry* table) {
        const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
        // mincore needs a start on a page boundary, so the address is rounded down. The mask does
        // this for a page size that is a power of two: with 4096, 0x5010 becomes 0x5000.
        const uintptr_t begin = reinterpret_cast<uintptr_t>(table) & ~(page - 1);
        const uintptr_t end = reinterpret_cast<uintptr_t>(table + TABLE_SIZE);
        // One byte for each page touched, rounded up: 8193 bytes on 4096-byte pages need (8193 +
        // 4095) / 4096 = 3.
        std::vector<unsigned char> resident((end - begin + page - 1) / page);
        if (mincore(reinterpret_cast<void*>(begin), end - begin, resident.data()) != 0) {
            ADD_FAILURE() << "mincore failed";
            return 0;
        }
        size_t count = 0;
        for (unsigned char flags : resident) {
            // Only the lowest bit tells whether the page is resident.
            count += flags & 1;
        }
        return count;
    }
};

TEST(MergeSort, IsStableInBothDirections) {
    // Scores with ties; x records the original order.
    const int scores[] = {3, 1, 3, 2, 1, 3, 2, 5, 1};
    const int n = sizeof(scores) / sizeof(scores[0]);
    std::vector<_stonemove> list;
    for (int i = 0; i < n; ++i) {
        list.push_back(_stonemove{static_cast<unsigned char>(i), 0, scores[i]});
    }
    std::vector<_stonemove> descending = list;
    CHistoryHeuristic::MergeSort(descending.data(), n, false);
    std::vector<int> order;
    for (const _stonemove& move : descending) {
        order.push_back(move.x);
    }
    // Score 5 stands at index 7, the 3s at 0, 2, 5, the 2s at 3, 6 and the 1s at 1, 4, 8; ties
    // keep their input order.
    EXPECT_EQ(order, (std::vector<int>{7, 0, 2, 5, 3, 6, 1, 4, 8}));

    std::vector<_stonemove> ascending = list;
    CHistoryHeuristic::MergeSort(ascending.data(), n, true);
    order.clear();
    for (const _stonemove& move : ascending) {
        order.push_back(move.x);
    }
    // Not the reverse of the descending list: the groups of equal scores swap places, but within a
    // group the indices still rise.
    EXPECT_EQ(order, (std::vector<int>{1, 4, 8, 3, 6, 0, 2, 5, 7}));
}

TEST(History, StartsEqualAndGrowsByTwoShiftedByDepth) {
    CHistoryHeuristic history;
    const _stonemove move{4, 9, 0};
    EXPECT_EQ(history.GetHistoryScore(&move), 168430090);
    history.EnterHistoryScore(&move, 1);
    history.EnterHistoryScore(&move, 3);
    // Depth 1 adds 2 << 1 = 4 and depth 3 adds 2 << 3 = 16; the second entry adds to the first
    // instead of replacing it.
    EXPECT_EQ(history.GetHistoryScore(&move), 168430090 + 4 + 16);
    history.ResetHistoryTable();
    EXPECT_EQ(history.GetHistoryScore(&move), 168430090);
}

TEST(MoveGenerator, ListsEveryEmptyPointByPositionValueThenRowThenColumn) {
    g_grid_num = 13;
    CEveluation eveluation;
    QorBoard board;
    setBoard(board, {""});
    eveluation.setPosValue(13);
    board[6][6] = STONE_COLOR_WHITE;
    CMoveGenerator generator;
    const int count = generator.CreatePossibleMove(board, 2, STONE_COLOR_BLACK);
    // Fatal on a mismatch, because the checks below read entries that count only when the list was
    // filled.
    ASSERT_EQ(count, 13 * 13 - 1);
    const _stonemove* list = generator.m_MoveList[2];
    // The ring around the occupied centre, row by row, each row from the left.
    const int ring[][2] = {{5, 5}, {6, 5}, {7, 5}, {5, 6}, {7, 6}, {5, 7}, {6, 7}, {7, 7}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(list[i].x, ring[i][0]) << i;
        EXPECT_EQ(list[i].y, ring[i][1]) << i;
        EXPECT_EQ(list[i].score, 5) << i;
    }
    EXPECT_EQ(list[8].x, 4);
    EXPECT_EQ(list[8].y, 4);
    for (int i = 1; i < count; ++i) {
        EXPECT_GE(list[i - 1].score, list[i].score) << i;
    }
}

TEST(TranspositionTable, RunningKeysFollowTheStonesOnTheWholeLargestBoard) {
    g_grid_num = 19;
    ProbedTable table;
    QorBoard board;
    setBoard(board, {""});
    table.CalculateInitHashKey(board);
    EXPECT_EQ(table.hash64(), 0u);
    // A stone in the last row and column, made and unmade.
    board[18][17] = STONE_COLOR_WHITE;
    // A move holds x first while the board is indexed by row first, so {17, 18} names
    // board[18][17].
    const _stonemove move{17, 18, 0};
    table.Hash_MakeMove(&move, board);
    const uint64_t withStone64 = table.hash64();
    const uint32_t withStone32 = table.hash32();
    EXPECT_NE(withStone64, 0u);
    // A full recount from the board must give the same keys as the single step. It also leaves the
    // stone in the keys for the unmake below.
    table.CalculateInitHashKey(board);
    EXPECT_EQ(table.hash64(), withStone64);
    EXPECT_EQ(table.hash32(), withStone32);
    table.Hash_UnMakeMove(&move, board);
    EXPECT_EQ(table.hash64(), 0u);
    // An empty point changes nothing.
    const _stonemove empty{18, 18, 0};
    table.Hash_MakeMove(&empty, board);
    EXPECT_EQ(table.hash64(), 0u);
}

TEST(TranspositionTable, AnswersStoredValuesOnlyWhenUsable) {
    g_grid_num = 15;
    ProbedTable table;
    QorBoard board;
    setBoard(board, {"", "", "", "", "", "", "", ".......x"});
    table.CalculateInitHashKey(board);
    const int miss = CTranspositionTable::HASH_MISS;

    table.EnterHashTable(ENTRY_EXACT, 42, 1, 0);
    EXPECT_EQ(table.LookUpHashTable(-100, 100, 1, 0), 42);
    EXPECT_EQ(table.LookUpHashTable(-100, 100, 0, 0), 42);
    EXPECT_EQ(table.LookUpHashTable(-100, 100, 2, 0), miss) << "stored too shallow";
    EXPECT_EQ(table.LookUpHashTable(-100, 100, 1, 1), miss) << "the other side's table";

    table.EnterHashTable(ENTRY_LOWER_BOUND, 50, 1, 0);
    // A lower bound of 50 settles the search when beta is 50; with beta 51 the true value could
    // still lie inside the window.
    EXPECT_EQ(table.LookUpHashTable(-100, 50, 1, 0), 50);
    EXPECT_EQ(table.LookUpHashTable(-100, 51, 1, 0), miss);

    table.EnterHashTable(ENTRY_UPPER_BOUND, -5, 1, 0);
    // An upper bound of -5 settles it when alpha is -5; with alpha -6 the true value could be -5,
    // which is above alpha.
    EXPECT_EQ(table.LookUpHashTable(-5, 100, 1, 0), -5);
    EXPECT_EQ(table.LookUpHashTable(-6, 100, 1, 0), miss);

    // Another position that happens to share nothing reads a miss, and clearing forgets all.
    board[0][0] = STONE_COLOR_BLACK;
    const _stonemove corner{0, 0, 0};
    table.Hash_MakeMove(&corner, board);
    EXPECT_EQ(table.LookUpHashTable(-100, 100, 0, 0), miss);
    table.Hash_UnMakeMove(&corner, board);
    table.EnterHashTable(ENTRY_EXACT, 7, 0, 0);
    table.ClearHashTable();
    EXPECT_EQ(table.LookUpHashTable(-100, 100, 0, 0), miss);
}

// The tables start zeroed without being written, so a run that never searches (two players on
// one device) keeps them out of memory; clearing them brings no page in.
TEST(TranspositionTable, HoldsMemoryOnlyForThePagesItWrites) {
    g_grid_num = 15;
    ProbedTable table;
    EXPECT_EQ(table.residentPages(), 0u);
    table.ClearHashTable();  // as a change of board size before any search does
    EXPECT_EQ(table.residentPages(), 0u);

    QorBoard board;
    setBoard(board, {"", "", "", "", "", "", "", ".......x"});
    table.CalculateInitHashKey(board);
    table.EnterHashTable(ENTRY_EXACT, 42, 1, 0);
    const size_t used = table.residentPages();
    EXPECT_GE(used, 1u);
    table.ClearHashTable();
    // The check accepts a clear that overwrites the used pages as well as one that gives them
    // back, but not one that touches more.
    EXPECT_LE(table.residentPages(), used);
    const int miss = CTranspositionTable::HASH_MISS;
    EXPECT_EQ(table.LookUpHashTable(-100, 100, 1, 0), miss);
    table.EnterHashTable(ENTRY_EXACT, 43, 1, 0);
    EXPECT_EQ(table.LookUpHashTable(-100, 100, 1, 0), 43);
}

}  // namespace
