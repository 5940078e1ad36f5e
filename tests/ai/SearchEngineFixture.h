#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "Classes/Game/AI/CEveluation.h"
#include "Classes/Game/AI/CMoveGenerator.h"
#include "Classes/Game/AI/CNegaScout_TT_HH.h"
#include "tests/ai/BoardText.h"

namespace qor_test {

// One engine wired as the game wires it: depth 3, its own move generator and evaluation.
class SearchEngineFixture : public ::testing::Test {
protected:
    SearchEngineFixture() {
        engine.SetSearchDepth(3);
        engine.SetMoveGenerator(&generator);
        engine.SetEveluator(&eveluation);
    }

    // Searches board on gridNum lines for black and answers the chosen move.
    _stonemove search(int gridNum) {
        engine.SetGridNum(gridNum);
        engine.SearchAGoodMove(board, STONE_COLOR_BLACK);
        return engine.getMoveResult();
    }

    _stonemove search(int gridNum, const std::vector<const char*>& rows) {
        setBoard(board, rows);
        return search(gridNum);
    }

    CEveluation eveluation;
    CMoveGenerator generator;
    CNegaScout_TT_HH engine;
    QorBoard board;
};

}  // namespace qor_test
