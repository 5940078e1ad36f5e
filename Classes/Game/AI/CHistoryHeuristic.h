#pragma once

#include "Classes/Game/AI/SearchDefine.h"

// History heuristic for move ordering: a score per point that grows whenever a move there cuts
// off or proves best, and the stable merge sort that orders move lists by score.
class CHistoryHeuristic {
public:
    CHistoryHeuristic();
    virtual ~CHistoryHeuristic() = default;

    // Every entry back to its start value, 168430090 (each byte 10).
    void ResetHistoryTable();
    int GetHistoryScore(const _stonemove* move) const;
    // Adds 2 << depth to the entry of the move's point.
    void EnterHistoryScore(const _stonemove* move, int depth);

    // Stable bottom-up merge sort of the first n moves of list by score.
    static void MergeSort(_stonemove* list, int n, bool ascending);

protected:
    // Merges the sorted runs [l, m] and [m + 1, r] of source into target; runs already in
    // order are copied as they stand, which is what merging them gives.
    static void Merge(const _stonemove* source, _stonemove* target, int l, int m, int r);
    static void Merge_A(const _stonemove* source, _stonemove* target, int l, int m, int r);
    // Merges the runs of width s of source pairwise into target.
    static void copyRun(const _stonemove* source, _stonemove* target, int l, int r);
    static void MergePass(const _stonemove* source, _stonemove* target, int s, int n,
                          bool ascending);

    int m_HistoryTable[GRID_NUM_MAX][GRID_NUM_MAX];
    static _stonemove m_TargetBuff[MOVE_LIST_MAX];
};
