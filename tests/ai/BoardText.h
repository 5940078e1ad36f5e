#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "Classes/Game/AI/SearchDefine.h"

namespace qor_test {

// Fills board from rows of text placed at its top-left corner: 'x' black, 'o' white, anything
// else empty; cells the rows do not reach are empty.
inline void setBoard(QorBoard board, const std::vector<const char*>& rows) {
    std::memset(board, STONE_EMPTY, sizeof(QorBoard));
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; row[x] != '\0'; ++x) {
            board[y][x] = row[x] == 'x' ? 0 : row[x] == 'o' ? 1 : STONE_EMPTY;
        }
        ++y;
    }
}

// A line of cells from text: 'x' black, 'o' white, anything else empty.
inline std::string lineCells(const std::string& text) {
    std::string cells;
    for (char c : text) {
        cells.push_back(static_cast<char>(c == 'x' ? 0 : c == 'o' ? 1 : STONE_EMPTY));
    }
    return cells;
}

}  // namespace qor_test
