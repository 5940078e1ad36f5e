#include "Classes/Data/QorSysUtil.h"

#include "engine/platform/HostBridge.h"

namespace {

const char* const kActivityClass = "com/vemo/tarnel/TarnelActivity";
const char* const kStringSignature = "()Ljava/lang/String;";

// The text of the host activity's static method, or `fallback` when the host has no such
// method or it gives no text.
std::string callHost(const char* method, const char* fallback) {
    std::string result;
    if (!engine::HostBridge::instance().callStaticStringMethod(kActivityClass, method,
                                                               kStringSignature, &result)) {
        return fallback;
    }
    return result;
}

}  // namespace

std::string QorSysUtil::GetMobileID() {
    return callHost("getMobileID", "mobile_id");
}

std::string QorSysUtil::GetMobileModel() {
    return callHost("getModel", "mobile_model");
}
