#include "Classes/Component/Http/QorNetDataManager.h"

#include <cstdlib>
#include <utility>

namespace {

// The analytics key of the released game; an installation may set its own.
const char* const kBuiltInUMKey = "5a1c3e7b9d2f4a6c8e0b1d3f";
const char* const kUMKeyVariable = "QOR_UMENG_KEY";

}  // namespace

QorNetDataManager* QorNetDataManager::getInstance() {
    static QorNetDataManager* sm_pInstance = new QorNetDataManager();
    return sm_pInstance;
}

QorNetDataManager::QorNetDataManager() {
    const char* key = std::getenv(kUMKeyVariable);
    m_strUMKey = (key != nullptr && *key != '\0') ? key : kBuiltInUMKey;
}

void QorNetDataManager::setChannelName(std::string channelName) {
    m_strChannelName = std::move(channelName);
}

void QorNetDataManager::setVersion(std::string version) {
    m_strVersion = std::move(version);
}
