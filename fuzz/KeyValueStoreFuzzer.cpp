// The engine's key-value store file "UserDefault.xml" as a new run finds it: the hall's read
// and clear of "IsFromMainMenuLayer" and the guest login's read of its kept secret. A value the
// store wrote must read back as written.
#include <cstddef>
#include <cstdint>

#include "Classes/Component/Http/QorGuestSecret.h"
#include "engine/platform/UserDefault.h"
#include "fuzz/support/FuzzEngine.h"
#include "fuzz/support/FuzzFinding.h"

namespace {

const char* const kFromMainMenu = "IsFromMainMenuLayer";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzEngine& engine = FuzzEngine::instance();
    engine.writeFile("UserDefault.xml", data, size);
    engine::UserDefault::destroyInstance();
    engine::UserDefault& store = engine::UserDefault::instance();
    const bool fromMainMenu = store.getBoolForKey(kFromMainMenu);
    store.setBoolForKey(kFromMainMenu, !fromMainMenu);
    QorGuestSecret::get();

    engine::UserDefault::destroyInstance();
    if (engine::UserDefault::instance().getBoolForKey(kFromMainMenu, fromMainMenu) ==
        fromMainMenu) {
        FuzzFinding::report("key-value store", "a written value does not read back");
    }
    return 0;
}
