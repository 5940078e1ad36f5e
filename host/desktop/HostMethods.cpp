/*
 * Answers the game's calls to its Java static methods with C++ lambdas registered on the host
 * bridge under class, method and signature. They run later, when the game calls them, so
 * registerAll has to come before the game's first question.
 */
#include "HostMethods.h"

#include <sys/utsname.h>

#include "MobileIdStore.h"
#include "engine/platform/HostBridge.h"
#include "engine/scene/Director.h"

namespace {

const char* const kAppClass = "com.vemo.tarnel.Tarnel";
const char* const kActivityClass = "com/vemo/tarnel/TarnelActivity";
// The JNI signature of a method that takes no arguments and returns a String.
const char* const kStringResult = "()Ljava/lang/String;";

}  // namespace

std::string HostMethods::model() {
    struct utsname name;
    // When uname fails the struct holds nothing to read, so a fixed name is reported.
    if (uname(&name) != 0) {
        return "Linux desktop";
    }
    return std::string(name.sysname) + " " + name.machine;
}

void HostMethods::registerAll(const std::string& writableFolder) {
    engine::HostBridge& bridge = engine::HostBridge::instance();
    bridge.registerStaticStringMethod(kAppClass, "getChannel", kStringResult,
                                      [] { return std::string(channel()); });
    bridge.registerStaticStringMethod(kAppClass, "getVersion", kStringResult,
                                      [] { return std::string(QOR_DESKTOP_VERSION); });
    // The id is read (and made) once, on the game's first question.
    bridge.registerStaticStringMethod(kActivityClass, "getMobileID", kStringResult,
                                      [writableFolder, id = std::string()]() mutable {
                                          // The lambda owns its copies of the folder and the id,
                                          // which outlive registerAll; an empty id means it was
                                          // not loaded yet.
                                          if (id.empty()) {
                                              id = MobileIdStore::load(writableFolder);
                                          }
                                          return id;
                                      });
    bridge.registerStaticStringMethod(kActivityClass, "getModel", kStringResult,
                                      [] { return model(); });
    bridge.registerStaticVoidMethod(kActivityClass, "doExit", "()V",
                                    [] { engine::Director::instance().end(); });
}
