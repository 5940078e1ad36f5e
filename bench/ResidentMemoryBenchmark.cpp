#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "Classes/App/QorAppLauncher.h"
#include "Classes/Game/QorGameEventDefine.h"
#include "engine/base/FileUtils.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/scene/Director.h"
#include "engine/testing/HeadlessApp.h"

namespace {

// The resident set of this process in kilobytes, from /proc; 0 when it cannot be read.
double residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

void post(const char* name, void* data = nullptr) {
    engine::Director::instance().getEventDispatcher().dispatchCustomEvent(name, data);
}

// Places the stone of the side to move at intersection (x, y), as a tap on the board does.
void place(int x, int y) {
    engine::Vec2 point(static_cast<float>(x), static_cast<float>(y));
    post(EVENT_BOARD_TOUCHENDED, &point);
}

// The game started headless on its own assets, its main menu measured; then a two-player game
// played to a five and left for the main menu again, and measured. Run once per process (the
// game's services live for the process) and in a build without sanitizers, whose shadow memory
// would swamp the figures. The counters are kilobytes.
void BM_ResidentMemoryAfterTwoPlayerGame(benchmark::State& state) {
    engine::testing::HeadlessApp app;
    engine::FileUtils::instance().setSearchPaths({std::string(QOR_SOURCE_DIR) + "/Resources"});
    auto* launcher = new QorAppLauncher();  // kept by the engine for the process
    app.launch(*launcher);
    app.advanceSeconds(1);
    const double menu = residentKilobytes();
    int results = 0;
    engine::EventDispatcher& dispatcher = engine::Director::instance().getEventDispatcher();
    engine::EventListenerCustom* resultListener = dispatcher.addCustomEventListener(
        EVENT_GAME_RESULT, [&results](engine::EventCustom*) { ++results; });
    for (auto _ : state) {
        post("EVENT_MAIN_MENU_HUMAN_HUMAN");
        app.advanceSeconds(1.6);
        for (int i = 0; i < 4; ++i) {
            place(i, 0);  // black
            place(i, 1);  // white
        }
        place(4, 0);  // black makes five
        app.advanceSeconds(1);
        post("EVENT_CLICK_RESULT_CONFIRM_MENU");
        post("EVENT_CLICK_HUMAN_COMPUTER_SCENE_BACK");
        app.advanceSeconds(1.6);
    }
    const double after = residentKilobytes();
    dispatcher.removeEventListener(resultListener);
    if (results != 1) {
        state.SkipWithError("the two-player game did not end with a five");
    }
    state.counters["menu_kB"] = menu;
    state.counters["after_game_kB"] = after;
    state.counters["growth_kB"] = after - menu;
}
BENCHMARK(BM_ResidentMemoryAfterTwoPlayerGame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
