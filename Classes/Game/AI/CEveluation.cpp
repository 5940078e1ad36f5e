/*
 * Turns a board into one score for the side to move. Eveluate lists the stones, sends them through
 * the line analyses, counts the codes left in the pattern record per colour and, unless someone
 * has five, lets score weigh the counts. Each direction method reduces its line to a start cell, a
 * step and an index for analyseCells, and analyseLine classifies the run there in a scratch line
 * record. That record, its marked range and the pattern tables are members overwritten by later
 * calls, so one instance can serve only one evaluation at a time.
 */
#include "Classes/Game/AI/CEveluation.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

CEveluation::CEveluation() {
    // The whole record must start cleared, because analyseLine clears only the range marked by the
    // previous analysis and that range starts out empty.
    std::memset(m_LineRecord, LINE_TO_ANALYSE, sizeof(m_LineRecord));
    setPosValue(15);
    m_nPosValueSize = 15;
}

// Each cell gets its distance to the nearest edge: with n = 15, x = 3 and y = 5 give min(3, 5, 11,
// 9) = 3, and the centre gives 7. Clearing the table first keeps a smaller board from leaving
// values of a larger one. The callers record n in m_nPosValueSize themselves.
void CEveluation::setPosValue(int n) {
    std::memset(PosValue, 0, sizeof(PosValue));
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            PosValue[y][x] = std::min({x, y, n - 1 - x, n - 1 - y});
        }
    }
    // Debug dump of the table, one row per line.
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            std::printf("%2d ", PosValue[y][x]);
        }
        std::printf("\n");
    }
}

int CEveluation::Eveluate(const QorBoard board, bool bIsWhiteTurn) {
    const int n = g_grid_num;
    if (n != m_nPosValueSize) {
        setPosValue(n);
        m_nPosValueSize = n;
    }
    std::memset(m_PatternCount, 0, sizeof(m_PatternCount));

    // The stones in scan order. Only their cells of the pattern record are ever read, so only
    // those are cleared; an analysis may mark any cell of its line.
    StoneList stones;
    stones.count = 0;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            if (board[y][x] != STONE_EMPTY) {
                stones.cells[stones.count++] = static_cast<short>(y * GRID_NUM_MAX + x);
                int* record = m_PatternRecord[y][x];
                record[0] = record[1] = record[2] = record[3] = LINE_TO_ANALYSE;
            }
        }
    }
    for (int i = 0; i < stones.count; ++i) {
        const int y = stones.cells[i] / GRID_NUM_MAX;
        const int x = stones.cells[i] % GRID_NUM_MAX;
        const int* record = m_PatternRecord[y][x];
        // A direction that an earlier stone's analysis has already coded or marked is skipped,
        // which saves classifying a run again from each of its stones.
        if (record[0] == LINE_TO_ANALYSE) {
            AnalysisHorizon(board, y, x);
        }
        if (record[1] == LINE_TO_ANALYSE) {
            AnalysisVertical(board, y, x);
        }
        if (record[2] == LINE_TO_ANALYSE) {
            AnalysisLeft(board, y, x);
        }
        if (record[3] == LINE_TO_ANALYSE) {
            AnalysisRight(board, y, x);
        }
    }

    // Counted once every analysis is done: a later analysis may overwrite an earlier code.
    for (int i = 0; i < stones.count; ++i) {
        const int y = stones.cells[i] / GRID_NUM_MAX;
        const int x = stones.cells[i] % GRID_NUM_MAX;
        int* counts = m_PatternCount[board[y][x]];
        for (int dir = 0; dir < 4; ++dir) {
            const int code = m_PatternRecord[y][x][dir];
            // LINE_TO_ANALYSE (0) and LINE_ANALYSED (255) fall outside this range. Merely marked
            // stones therefore add nothing, a run of four counts once through the one cell that
            // holds its code, and 255 never indexes past the 20 counters.
            if (code >= LINE_SLEEP_TWO && code <= LINE_FIVE) {
                ++counts[code];
            }
        }
    }

    // Fives are settled before score runs, so its tests need not consider them. The sign follows
    // the side to move: a black five is -9999 with white to move and 9999 with black to move.
    if (m_PatternCount[STONE_COLOR_BLACK][LINE_FIVE] > 0) {
        return bIsWhiteTurn ? -SCORE_FIVE : SCORE_FIVE;
    }
    if (m_PatternCount[STONE_COLOR_WHITE][LINE_FIVE] > 0) {
        return bIsWhiteTurn ? SCORE_FIVE : -SCORE_FIVE;
    }
    return score(board, stones, bIsWhiteTurn);
}

// The first test that holds decides, so the later ones rely on the earlier ones having failed;
// their order is part of the result.
int CEveluation::score(const QorBoard board, const StoneList& stones, bool bIsWhiteTurn) {
    // Two sleeping fours threaten two fives: as good as a live four.
    for (int colour : {STONE_COLOR_WHITE, STONE_COLOR_BLACK}) {
        // For example, T_TTT_T gets a sleeping four at each end of its middle run, so the count is
        // 2 and a live four is added.
        if (m_PatternCount[colour][LINE_SLEEP_FOUR] > 1) {
            ++m_PatternCount[colour][LINE_LIVE_FOUR];
        }
    }

    const int* own = m_PatternCount[bIsWhiteTurn ? STONE_COLOR_WHITE : STONE_COLOR_BLACK];
    const int* other = m_PatternCount[bIsWhiteTurn ? STONE_COLOR_BLACK : STONE_COLOR_WHITE];
    if (own[LINE_LIVE_FOUR] > 0) {
        return 9990;
    }
    if (own[LINE_SLEEP_FOUR] > 0) {
        return 9980;
    }
    // Reached only when the side to move has no four of its own to complete first.
    if (other[LINE_LIVE_FOUR] > 0) {
        return -9970;
    }
    // The sleeping four forces a block with the next stone, which leaves the live three free to
    // grow.
    if (other[LINE_SLEEP_FOUR] > 0 && other[LINE_LIVE_THREE] > 0) {
        return -9960;
    }
    // An own live three needs a further move before it wins, so it decides only while the other
    // side has no four to finish meanwhile.
    if (own[LINE_LIVE_THREE] > 0 && other[LINE_SLEEP_FOUR] == 0) {
        return 9950;
    }
    // One stone cannot stop two live threes, but an own three or four could answer with threats,
    // so the verdict requires that there are none.
    if (other[LINE_LIVE_THREE] > 1 && own[LINE_SLEEP_FOUR] == 0 && own[LINE_LIVE_THREE] == 0 &&
        own[LINE_SLEEP_THREE] == 0) {
        return -9940;
    }

    int ownValue = 0;
    int otherValue = 0;
    // Own live threes get this far only beside a sleeping four of the other colour; the 9950 test
    // has answered all other cases.
    if (own[LINE_LIVE_THREE] > 1) {
        ownValue += 2000;
    } else if (own[LINE_LIVE_THREE] == 1) {
        ownValue += 200;
    }
    if (other[LINE_LIVE_THREE] > 1) {
        otherValue += 500;
    } else if (other[LINE_LIVE_THREE] == 1) {
        otherValue += 100;
    }
    // One sleeping three, two live twos and one sleeping two weigh 10 + 8 + 1 = 19.
    ownValue += own[LINE_SLEEP_THREE] * 10 + own[LINE_LIVE_TWO] * 4 + own[LINE_SLEEP_TWO];
    otherValue += other[LINE_SLEEP_THREE] * 10 + other[LINE_LIVE_TWO] * 4 + other[LINE_SLEEP_TWO];

    const int ownColour = bIsWhiteTurn ? STONE_COLOR_WHITE : STONE_COLOR_BLACK;
    // Every stone adds its edge distance to its colour's sum. A lone own stone in the centre of a
    // 15-line board has no pattern and scores 7.
    for (int i = 0; i < stones.count; ++i) {
        const int y = stones.cells[i] / GRID_NUM_MAX;
        const int x = stones.cells[i] % GRID_NUM_MAX;
        if (board[y][x] == ownColour) {
            ownValue += PosValue[y][x];
        } else {
            otherValue += PosValue[y][x];
        }
    }
    return ownValue - otherValue;
}

int CEveluation::AnalysisHorizon(const QorBoard board, int y, int x) {
    return analyseCells(board, 0, y, 1, 0, g_grid_num, x, 0);
}

int CEveluation::AnalysisVertical(const QorBoard board, int y, int x) {
    return analyseCells(board, x, 0, 0, 1, g_grid_num, y, 1);
}

// The line starts where the diagonal enters the board at the top or left edge. With n = 15, y = 2
// and x = 5, it starts at column 3 of row 0, has 12 cells, and the stone is at index 2.
int CEveluation::AnalysisLeft(const QorBoard board, int y, int x) {
    const int n = g_grid_num;
    const int startX = y < x ? x - y : 0;
    const int startY = y < x ? 0 : y - x;
    const int length = n - std::max(startX, startY);
    return analyseCells(board, startX, startY, 1, 1, length, x - startX, 2);
}

// The line starts at its lowest x and runs towards smaller y. With n = 15, y = 10 and x = 8, the
// sum 18 exceeds 14, so it starts at column 4 of row 14, has min(11, 15) = 11 cells, and the stone
// is at index 4.
int CEveluation::AnalysisRight(const QorBoard board, int y, int x) {
    const int n = g_grid_num;
    const int startX = x + y > n - 1 ? x + y - (n - 1) : 0;
    const int startY = x + y > n - 1 ? n - 1 : x + y;
    const int length = std::min(n - startX, startY + 1);
    return analyseCells(board, startX, startY, 1, -1, length, x - startX, 3);
}

int CEveluation::analyseCells(const QorBoard board, int x0, int y0, int dx, int dy, int length,
                              int index, int dir) {
    // The line is read in place, a step of dy rows and dx columns per cell.
    const LineView line{&board[0][0] + y0 * GRID_NUM_MAX + x0, dy * GRID_NUM_MAX + dx};
    const int code = analyseLine(line, length, index);
    // The range can span a gap, as in T_TTT, whose empty cell still holds LINE_TO_ANALYSE and is
    // passed over.
    for (int k = m_nMarkFirst; k <= m_nMarkLast; ++k) {
        if (m_LineRecord[k] != LINE_TO_ANALYSE) {
            m_PatternRecord[y0 + k * dy][x0 + k * dx][dir] = m_LineRecord[k];
        }
    }
    return code;
}

// The widened range is what analyseCells copies and the next analysis clears, so a code may be
// written directly only to a cell inside it; elsewhere it would be lost and go stale.
void CEveluation::mark(int from, int to) {
    m_nMarkFirst = std::min(m_nMarkFirst, from);
    m_nMarkLast = std::max(m_nMarkLast, to);
    for (int k = from; k <= to; ++k) {
        m_LineRecord[k] = LINE_ANALYSED;
    }
}

// The record limits length to 30 cells, and index must name a stone.
int CEveluation::AnalysisLine(const unsigned char* line, int length, int index) {
    return analyseLine(LineView{line, 1}, length, index);
}

int CEveluation::analyseLine(const LineView& line, int length, int index) {
    // Only the cells that the previous analysis marked can be other than LINE_TO_ANALYSE.
    for (int k = m_nMarkFirst; k <= m_nMarkLast; ++k) {
        m_LineRecord[k] = LINE_TO_ANALYSE;
    }
    // First above last is the empty range, so the first mark sets both ends.
    m_nMarkFirst = length;
    m_nMarkLast = -1;
    // Short diagonals cannot hold a five. Marking all their cells keeps other stones on them from
    // asking for the same analysis.
    if (length < 5) {
        mark(0, length - 1);
        return LINE_ANALYSED;
    }
    const unsigned char own = line[index];
    const unsigned char other = own == STONE_COLOR_BLACK ? STONE_COLOR_WHITE : STONE_COLOR_BLACK;
    const int last = length - 1;

    int a = index;
    while (a > 0 && line[a - 1] == own) {
        --a;
    }
    int b = index;
    while (b < last && line[b + 1] == own) {
        ++b;
    }
    // The room is walked only as far as it takes to know that five cells fit: the exact ends
    // matter only when they do not.
    int roomLeft = a;
    // For a lone stone at cell 7 with empty surroundings, this stops at cell 3, five cells
    // counting the stone, and the walk to the right has nothing left to do.
    while (roomLeft > 0 && line[roomLeft - 1] != other && b - roomLeft < 4) {
        --roomLeft;
    }
    int roomRight = b;
    while (roomRight < last && line[roomRight + 1] != other && roomRight - roomLeft < 4) {
        ++roomRight;
    }
    // Fewer than five cells between the other colour and the edges: no five can be made here.
    if (roomRight - roomLeft < 4) {
        // Both walks were stopped by the other colour or an edge, so other own stones in this room
        // are just as confined and are marked along with the run.
        mark(roomLeft, roomRight);
        return LINE_ANALYSED;
    }

    // The run is marked before it is coded, since marking afterwards would overwrite the code.
    mark(a, b);
    const int runLength = b - a + 1;
    if (runLength >= 5) {
        m_LineRecord[index] = LINE_FIVE;
    } else if (runLength == 4) {
        analyseFour(line, a, b, last, index);
    } else if (runLength == 3) {
        analyseThree(line, a, b, last, index);
    } else if (runLength == 2) {
        analyseTwo(line, a, b, last, index);
    }
    // This answers for the cell at index only: a three may carry its code at a or b, and another
    // stone of it then gets LINE_ANALYSED.
    return m_LineRecord[index];
}

// The room check guarantees an empty neighbour on at least one side, so a code is set in every
// case: live with two finishing cells, sleeping with one.
void CEveluation::analyseFour(const LineView& line, int a, int b, int last, int index) {
    const bool leftOpen = a > 0 && line[a - 1] == STONE_EMPTY;
    if (b < last && line[b + 1] == STONE_EMPTY) {
        m_LineRecord[index] = leftOpen ? LINE_LIVE_FOUR : LINE_SLEEP_FOUR;
    } else if (leftOpen) {
        m_LineRecord[index] = LINE_SLEEP_FOUR;
    }
}

// A four found on the left is coded at cell a and the finding on the right at cell b, so one run
// can leave two codes.
void CEveluation::analyseThree(const LineView& line, int a, int b, int last, int index) {
    const unsigned char own = line[index];
    bool leftFree = false;
    if (a > 0) {
        if (line[a - 1] == STONE_EMPTY) {
            if (a > 1 && line[a - 2] == own) {
                // T_TTT
                m_LineRecord[a] = LINE_SLEEP_FOUR;
                // This also removes a code that the stone's own run left there. In TTT_TTT from
                // cell 0, the first run codes cell 2 as a sleeping four; the second codes cell 4
                // and resets cell 2, so the shared gap is not counted twice.
                mark(a - 2, a - 2);
            } else {
                leftFree = true;
            }
        }
        const bool rightClosed = b == last || line[b + 1] != STONE_EMPTY;
        if (line[a - 1] != STONE_EMPTY && line[a - 1] != own && rightClosed) {
            return;
        }
    }
    if (b < last && line[b + 1] == STONE_EMPTY) {
        if (b < last - 1 && line[b + 2] == own) {
            // TTT_T
            m_LineRecord[b] = LINE_SLEEP_FOUR;
            mark(b + 2, b + 2);
        } else {
            m_LineRecord[b] = leftFree ? LINE_LIVE_THREE : LINE_SLEEP_THREE;
        }
        return;
    }
    // The right end is closed here: a four through the left gap stands, otherwise an open left
    // side makes a sleeping three.
    if (m_LineRecord[a] == LINE_SLEEP_FOUR) {
        return;
    }
    if (leftFree) {
        m_LineRecord[index] = LINE_SLEEP_THREE;
    }
}

void CEveluation::analyseTwo(const LineView& line, int a, int b, int last, int index) {
    const unsigned char own = line[index];
    bool leftFree = false;
    // The test a > 2 keeps the reads of a - 2 and a - 3 on the line. A pair nearer the edge leaves
    // leftFree false and cannot become a live pattern.
    if (a > 2 && line[a - 1] == STONE_EMPTY) {
        if (line[a - 2] == own) {
            if (line[a - 3] == own) {
                // TT_TT
                mark(a - 3, a - 2);
                m_LineRecord[a] = LINE_SLEEP_FOUR;
            } else if (line[a - 3] == STONE_EMPTY) {
                // _T_TT
                mark(a - 2, a - 2);
                m_LineRecord[a] = LINE_SLEEP_THREE;
            }
        } else {
            leftFree = true;
        }
    }
    if (b < last && line[b + 1] == STONE_EMPTY) {
        // This bound keeps b + 3 on the line; a stone at b + 2 on the very last cell is not
        // treated as part of the group.
        if (b + 1 < last - 1 && line[b + 2] == own) {
            if (line[b + 3] == own) {
                // TT_TT
                mark(b + 2, b + 3);
                m_LineRecord[b] = LINE_SLEEP_FOUR;
            } else if (line[b + 3] == STONE_EMPTY) {
                // TT_T_
                mark(b + 2, b + 2);
                // With the left side free the shape is _TT_T_, open at both ends and therefore
                // live.
                m_LineRecord[b] = leftFree ? LINE_LIVE_THREE : LINE_SLEEP_THREE;
            }
            return;
        }
        if (m_LineRecord[a] == LINE_SLEEP_FOUR) {
            return;
        }
        // The left side gave _T_TT and the right neighbour is empty too, so _T_TT_ is open at both
        // ends and the code is raised.
        if (m_LineRecord[a] == LINE_SLEEP_THREE) {
            m_LineRecord[a] = LINE_LIVE_THREE;
            return;
        }
        m_LineRecord[index] = leftFree ? LINE_LIVE_TWO : LINE_SLEEP_TWO;
        return;
    }
    if (b < last && line[b + 1] != own) {
        // The right end is closed by the other colour.
        if (m_LineRecord[a] == LINE_SLEEP_FOUR) {
            return;
        }
        // A sleeping three already coded at a survives, because leftFree is false in that case.
        if (leftFree) {
            m_LineRecord[index] = LINE_SLEEP_TWO;
        }
    }
}
