#include <benchmark/benchmark.h>

#include <memory>

#include "Classes/Game/AI/CEveluation.h"
#include "Classes/Game/AI/CMoveGenerator.h"
#include "Classes/Game/AI/CNegaScout_TT_HH.h"
#include "tests/ai/SamplePositions.h"

namespace {

// The positions: the empty board and about 10, 20, 40 and 60 stones, each on every size.
const int kStoneCounts[] = {0, 10, 20, 40, 60};
const int kGridNums[] = {13, 15, 17, 19};
const unsigned int kSeed = 20240611u;

void positionArgs(benchmark::internal::Benchmark* bench) {
    for (int n : kGridNums) {
        for (int stones : kStoneCounts) {
            bench->Args({n, stones});
        }
    }
}

// Counts the evaluations a search makes.
class CountingEveluation : public CEveluation {
public:
    int Eveluate(const QorBoard board, bool bIsWhiteTurn) override {
        ++calls;
        return CEveluation::Eveluate(board, bIsWhiteTurn);
    }

    long calls = 0;
};

// One engine for the whole run, as in the game: the tables are allocated once.
struct Engine {
    Engine() {
        search.SetSearchDepth(3);
        search.SetMoveGenerator(&generator);
        search.SetEveluator(&eveluation);
    }

    CountingEveluation eveluation;
    CMoveGenerator generator;
    CNegaScout_TT_HH search;
};

Engine& engineInstance() {
    static Engine* engine = new Engine();
    return *engine;
}

void BM_Eveluate(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const int stones = static_cast<int>(state.range(1));
    g_grid_num = n;
    QorBoard board;
    qor_test::makeSamplePosition(board, n, stones, kSeed);
    CEveluation eveluation;
    eveluation.Eveluate(board, false);  // builds the position values for n lines
    for (auto _ : state) {
        benchmark::DoNotOptimize(eveluation.Eveluate(board, true));
    }
}
BENCHMARK(BM_Eveluate)->Apply(positionArgs);

// A search as the game makes it: the table keeps what earlier searches stored, so each search
// is cleared first to measure a search of a position not seen before.
void BM_SearchAGoodMove(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const int stones = static_cast<int>(state.range(1));
    Engine& engine = engineInstance();
    engine.search.SetGridNum(n);
    QorBoard position;
    qor_test::makeSamplePosition(position, n, stones, kSeed);
    QorBoard board;
    long evaluations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine.search.ClearHashTable();
        std::memcpy(board, position, sizeof(board));
        engine.eveluation.calls = 0;
        state.ResumeTiming();
        engine.search.SearchAGoodMove(board, STONE_COLOR_BLACK);
        evaluations += engine.eveluation.calls;
    }
    state.counters["evaluations"] =
        benchmark::Counter(static_cast<double>(evaluations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SearchAGoodMove)->Apply(positionArgs)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
