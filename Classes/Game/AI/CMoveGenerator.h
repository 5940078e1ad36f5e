#pragma once

#include "Classes/Game/AI/SearchDefine.h"

// Builds the move lists of the search: every empty point, highest position value first.
class CMoveGenerator {
public:
    // The deepest search the lists allow.
    static const int MAX_PLY = 9;

    CMoveGenerator() = default;
    virtual ~CMoveGenerator() = default;

    // Fills the list of depth nPly with every empty point of board and answers its count; the
    // side is not used: every empty point is a move for either side.
    int CreatePossibleMove(const QorBoard board, int nPly, int nSide);

    // One list per depth, 0 to MAX_PLY, reused by every node of that depth.
    _stonemove m_MoveList[MAX_PLY + 1][MOVE_LIST_MAX];

protected:
    void AddMove(int x, int y, int nPly);
    // Stable sort of the list just built, highest position value first.
    void sortByPositionValue(_stonemove* list) const;

    int m_nMoveCount = 0;
};
