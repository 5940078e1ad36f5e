// The online settings file "qor-online.conf" of the writable folder, read for the account
// server's address and the analytics key when no environment variable sets them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Classes/Component/Http/QorNetSettings.h"
#include "fuzz/support/FuzzEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzEngine& engine = []() -> FuzzEngine& {
        unsetenv("QOR_ACCOUNT_URL");
        unsetenv("QOR_UMENG_KEY");
        return FuzzEngine::instance();
    }();
    engine.writeFile("qor-online.conf", data, size);
    QorNetSettings::accountServerUrl();
    QorNetSettings::analyticsKey();
    return 0;
}
