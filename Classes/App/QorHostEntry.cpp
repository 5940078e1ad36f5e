// The two entry points the host calls into the game.

#include "Classes/App/QorAppLauncher.h"
#include "engine/base/HostEntry.h"
#include "engine/base/Log.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/HostBridge.h"

namespace {

// The interface version the game needs of its host (1.4).
const int kHostInterfaceVersion = 0x00010004;

}  // namespace

int engineHostLoad(void* hostHandle) {
    engine::HostBridge::instance().setHostHandle(hostHandle);
    engine::Analytics::instance().setUpForHost(hostHandle);
    return kHostInterfaceVersion;
}

void engineApplicationInit() {
    engine::Log::format("D/main: %s", __func__);
    // The engine keeps the application for the whole process.
    new QorAppLauncher();
}
