/*
 * Keeps a score for each board point and sorts move lists by score. NegaScout copies the point
 * scores into its moves, sorts them and feeds cutoffs and improvements back into the table.
 * Sorting moves the list to and fro through one static buffer shared by all instances, so only one
 * sort may run at a time, on at most MOVE_LIST_MAX moves.
 */
#include "Classes/Game/AI/CHistoryHeuristic.h"

#include <cstring>

_stonemove CHistoryHeuristic::m_TargetBuff[MOVE_LIST_MAX];

CHistoryHeuristic::CHistoryHeuristic() {
    ResetHistoryTable();
}

void CHistoryHeuristic::ResetHistoryTable() {
    std::memset(m_HistoryTable, 10, sizeof(m_HistoryTable));
}

int CHistoryHeuristic::GetHistoryScore(const _stonemove* move) const {
    return m_HistoryTable[move->y][move->x];
}

void CHistoryHeuristic::EnterHistoryScore(const _stonemove* move, int depth) {
    // Deeper subtrees weigh more: depth 1 adds 4, depth 4 adds 32.
    m_HistoryTable[move->y][move->x] += 2 << depth;
}

void CHistoryHeuristic::MergeSort(_stonemove* list, int n, bool ascending) {
    // A list already in order is what the stable sort would give.
    int ordered = 1;
    while (ordered < n && (ascending ? list[ordered - 1].score <= list[ordered].score
                                     : list[ordered - 1].score >= list[ordered].score)) {
        ++ordered;
    }
    // Lists of no or one move also leave here.
    if (ordered >= n) {
        return;
    }
    int s = 1;
    // Passes run in pairs so that the result ends up in list. With n = 2 the first pass merges
    // into the buffer and the second only copies back.
    while (s < n) {
        MergePass(list, m_TargetBuff, s, n, ascending);
        s += s;
        MergePass(m_TargetBuff, list, s, n, ascending);
        s += s;
    }
}

void CHistoryHeuristic::MergePass(const _stonemove* source, _stonemove* target, int s, int n,
                                  bool ascending) {
    int i = 0;
    while (i <= n - 2 * s) {
        if (ascending) {
            Merge(source, target, i, i + s - 1, i + 2 * s - 1);
        } else {
            Merge_A(source, target, i, i + s - 1, i + 2 * s - 1);
        }
        i += 2 * s;
    }
    // The tail is a full run plus a shorter one, or a single run to copy. With n = 5 and s = 1,
    // cell 4 is copied alone.
    if (i + s < n) {
        if (ascending) {
            Merge(source, target, i, i + s - 1, n - 1);
        } else {
            Merge_A(source, target, i, i + s - 1, n - 1);
        }
    } else if (i < n) {
        copyRun(source, target, i, n - 1);
    }
}

void CHistoryHeuristic::copyRun(const _stonemove* source, _stonemove* target, int l, int r) {
    std::memcpy(target + l, source + l, sizeof(_stonemove) * (r - l + 1));
}

void CHistoryHeuristic::Merge(const _stonemove* source, _stonemove* target, int l, int m, int r) {
    int i = l;
    int j = m + 1;
    int k = l;
    while (i <= m && j <= r) {
        // The strict comparison takes the left run on equal scores, which keeps the sort stable.
        target[k++] = source[j].score < source[i].score ? source[j++] : source[i++];
    }
    while (i <= m) {
        target[k++] = source[i++];
    }
    while (j <= r) {
        target[k++] = source[j++];
    }
}

void CHistoryHeuristic::Merge_A(const _stonemove* source, _stonemove* target, int l, int m, int r) {
    int i = l;
    int j = m + 1;
    int k = l;
    // The right run's move goes first only when strictly better, so equal scores keep their
    // order.
    while (i <= m && j <= r) {
        target[k++] = source[j].score > source[i].score ? source[j++] : source[i++];
    }
    while (i <= m) {
        target[k++] = source[i++];
    }
    while (j <= r) {
        target[k++] = source[j++];
    }
}
