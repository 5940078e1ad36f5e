#pragma once

#include <cstring>
#include <initializer_list>

#include "Classes/Game/AI/SearchDefine.h"

namespace qor_test {

// Whether a stone of colour at (x, y) would make five or more in a row on n lines.
inline bool makesFive(const QorBoard board, int n, int x, int y, int colour) {
    const int directions[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    for (const auto& d : directions) {
        int run = 1;
        for (int sign : {1, -1}) {
            int cx = x + sign * d[0];
            int cy = y + sign * d[1];
            while (cx >= 0 && cx < n && cy >= 0 && cy < n && board[cy][cx] == colour) {
                ++run;
                cx += sign * d[0];
                cy += sign * d[1];
            }
        }
        if (run >= 5) {
            return true;
        }
    }
    return false;
}

// A fixed position of `stones` stones on n lines for the signature test and the benchmarks:
// black and white in turn, black first, on pseudo-random points of a square around the centre
// that grows with the number of stones, never making five. With an even count black is to
// move.
inline void makeSamplePosition(QorBoard board, int n, int stones, unsigned int seed) {
    std::memset(board, STONE_EMPTY, sizeof(QorBoard));
    const int centre = n / 2;
    int radius = 2 + stones / 8;
    if (radius > centre) {
        radius = centre;
    }
    const int side = 2 * radius + 1;
    unsigned int state = seed;
    int placed = 0;
    while (placed < stones) {
        state = state * 1103515245u + 12345u;
        const int x = centre - radius + static_cast<int>((state >> 8) % side);
        state = state * 1103515245u + 12345u;
        const int y = centre - radius + static_cast<int>((state >> 8) % side);
        const int colour = placed % 2;
        if (board[y][x] == STONE_EMPTY && !makesFive(board, n, x, y, colour)) {
            board[y][x] = static_cast<unsigned char>(colour);
            ++placed;
        }
    }
}

}  // namespace qor_test
